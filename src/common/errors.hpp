// Errors that plain C++ raises. Each names the Python type that it becomes at the module's edge, because
// callers catch by that type and the commands print its name.
#pragma once

#include <stdexcept>
#include <string>

namespace qorv {

class Error : public std::runtime_error {
public:
    /// The name of a built-in Python exception.
    const char* type_name() const noexcept { return type_name_; }

protected:
    Error(const char* type_name, const std::string& message)
        : std::runtime_error(message), type_name_(type_name) {}

private:
    const char* type_name_;
};

struct AssertionError : Error {
    explicit AssertionError(const std::string& message) : Error("AssertionError", message) {}
};

struct IndexError : Error {
    explicit IndexError(const std::string& message = "list index out of range")
        : Error("IndexError", message) {}
};

struct KeyError : Error {
    explicit KeyError(const std::string& key) : Error("KeyError", key) {}
};

struct MemoryError : Error {
    explicit MemoryError(const std::string& message) : Error("MemoryError", message) {}
};

struct OverflowError : Error {
    explicit OverflowError(const std::string& message) : Error("OverflowError", message) {}
};

struct RuntimeError : Error {
    explicit RuntimeError(const std::string& message) : Error("RuntimeError", message) {}
};

struct TypeError : Error {
    explicit TypeError(const std::string& message) : Error("TypeError", message) {}
};

struct ValueError : Error {
    explicit ValueError(const std::string& message) : Error("ValueError", message) {}
};

struct ZeroDivisionError : Error {
    ZeroDivisionError() : Error("ZeroDivisionError", "float division by zero") {}
};

}  // namespace qorv
