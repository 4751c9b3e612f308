#include "binding/host/variables.hpp"

#include <cmath>

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

template <class Value>
std::optional<Value> variable(const char* name, const char* view) {
    return runtime::or_nothing([&]() -> std::optional<Value> {
        const py::object buffer = api("resbuf")();
        if (!is_normal(api("qxedGetVar")(name, buffer))) return std::nullopt;
        return buffer.attr("resval").attr(view).cast<Value>();
    });
}

}  // namespace

std::optional<double> real_variable(const char* name) { return variable<double>(name, "rreal"); }
std::optional<int> integer_variable(const char* name) { return variable<int>(name, "rint"); }
std::optional<std::string> text_variable(const char* name) { return variable<std::string>(name, "rstring"); }

double text_height() {
    const double height = real_variable("TEXTSIZE").value_or(0.0);
    return height > 0.0 && std::isfinite(height) ? height : 2.5;
}

}  // namespace qorv::host
