/*
 * Reads system variables through a result buffer that is released after each read. Every typed
 * reader passes `variable` a function that takes its kind of value out of the buffer, and a bad
 * status or an error on the way becomes nothing.
 */
#include "binding/host/variables.hpp"

#include <cmath>

#include "binding/host/api.hpp"
#include "binding/host/result_chain.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

// `read` runs while the chain still owns the buffer, so it must return a value that does not
// depend on it.
template <class Value, class Read>
std::optional<Value> variable(const char* name, Read read) {
    return runtime::or_nothing([&]() -> std::optional<Value> {
        const Chain chain{api("resbuf")()};
        if (!is_normal(api("qxedGetVar")(name, chain.first))) return std::nullopt;
        return read(chain.first);
    });
}

template <class Value>
Value viewed(const py::object& buffer, const char* view) {
    return buffer.attr("resval").attr(view).cast<Value>();
}

/// The text need not be in the first buffer of the chain.
std::optional<std::string> first_text(py::object buffer) {
    for (; !buffer.is_none(); buffer = py::getattr(buffer, "rbnext", py::none())) {
        // Guarded for each buffer, so that one without a readable text is passed over and the walk
        // goes on.
        const auto text = runtime::or_nothing([&] { return viewed<std::string>(buffer, "rstring"); });
        if (text && !text->empty()) return text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> real_variable(const char* name) {
    return variable<double>(name, [](const py::object& buffer) { return viewed<double>(buffer, "rreal"); });
}
std::optional<int> integer_variable(const char* name) {
    return variable<int>(name, [](const py::object& buffer) { return viewed<int>(buffer, "rint"); });
}
std::optional<std::string> text_variable(const char* name) { return variable<std::string>(name, first_text); }

double text_height() {
    const double height = real_variable("TEXTSIZE").value_or(0.0);
    // An unreadable height arrives as 0.0 and gives 2.5, as -1 does. NaN fails the first
    // comparison, and infinity needs the second.
    return height > 0.0 && std::isfinite(height) ? height : 2.5;
}

}  // namespace qorv::host
