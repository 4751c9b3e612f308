// Guards: `try ... except Exception` for C++ and Python errors alike. An interrupt or a request to exit is
// never caught.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// An error that a guard caught, as the Python exception that it is or would become.
class Failure {
public:
    /// The error being handled. Rethrows it when it is no ordinary error.
    static Failure current();

    std::string type_name() const { return runtime::type_name(exception_); }
    std::string message() const { return to_text(exception_); }

    /// "<type>: <message>".
    std::string summary() const { return type_name() + ": " + message(); }

    /// isinstance() with a built-in exception: is("OSError").
    bool is(const char* builtin_type) const;

    [[noreturn]] void rethrow() const;

    const py::object& native() const { return exception_; }

private:
    explicit Failure(py::object exception) : exception_(std::move(exception)) {}

    py::object exception_;
};

/// Runs `work` and gives its error, if it raised one.
template <class Work>
[[nodiscard]] std::optional<Failure> attempt(Work&& work) {
    try {
        work();
        return std::nullopt;
    } catch (...) {
        return Failure::current();
    }
}

template <class Work>
void ignore_errors(Work&& work) {
    static_cast<void>(attempt(work));
}

/// The result of `work`, or `fallback` when it raises.
template <class Work, class Result = std::invoke_result_t<Work>>
Result or_else(Work&& work, std::type_identity_t<Result> fallback) {
    ignore_errors([&] { fallback = work(); });
    return fallback;
}

/// The result of `work`, or nothing when it raises. An optional result is not wrapped a second time.
template <class Work>
auto or_nothing(Work&& work) {
    decltype(std::optional(work())) result;
    ignore_errors([&] { result = work(); });
    return result;
}

/// For destructors, which can let nothing through.
template <class Work>
void clean_up(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
    }
}

/// Makes the C++ exception being handled Python's current error.
void set_python_error() noexcept;

}  // namespace qorv::runtime
