// The entry of an extension module, and the module as its body sees it.
#pragma once

#include <string>
#include <utility>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// Cheap to copy: a function that needs its module at call time captures it by value.
class Module {
public:
    explicit Module(py::module_ module) : module_(std::move(module)) {}

    /// Exports a function; `extras` are its named arguments, as in "base"_a = py::none().
    template <class Function, class... Extras>
    void def(const char* name, Function&& function, const Extras&... extras) {
        module_.def(name, std::forward<Function>(function), extras...);
    }

    template <class Value>
    void set(const char* name, Value&& value) {
        module_.attr(name) = std::forward<Value>(value);
    }

    /// An attribute as it is now: callers may have changed a public table or a setting.
    py::object get(const char* name) const { return module_.attr(name); }

    /// `from <source> import *`.
    void import_all(const char* source);

    /// The folder of the module's own file.
    std::string folder() const;

    /// Puts that folder at the front of the search path, for the suite's modules that lie beside this one.
    void search_own_folder_first() const;

    /// True when the module was started as a program and not imported.
    bool is_program() const;

private:
    py::module_ module_;
};

/// A function that needs its module at call time, such as one that reads the module's published tables, as
/// one that takes only the caller's arguments.
template <class Result, class... Arguments>
auto with_module(const Module& module, Result (*function)(const Module&, Arguments...)) {
    return [module, function](Arguments... arguments) { return function(module, arguments...); };
}

namespace detail {
int execute(PyObject* module, void (*body)(Module&)) noexcept;
}

}  // namespace qorv::runtime

/// Defines an extension module; the block that follows is its body. Initialisation is multi-phase, so the
/// body sees `__file__` and `__name__` and runs again at every fresh import.
#define QORV_MODULE(name, variable)                                                                          \
    static void qorv_module_body(::qorv::runtime::Module&);                                                  \
    static int qorv_module_execute(PyObject* created) {                                                      \
        return ::qorv::runtime::detail::execute(created, qorv_module_body);                                  \
    }                                                                                                        \
    extern "C" PYBIND11_EXPORT PyObject* PyInit_##name() {                                                   \
        static PyModuleDef_Slot slots[] = {{Py_mod_exec, reinterpret_cast<void*>(qorv_module_execute)}, {}}; \
        static PyModuleDef definition = {PyModuleDef_HEAD_INIT, #name, nullptr, 0, nullptr, slots};          \
        return PyModuleDef_Init(&definition);                                                                \
    }                                                                                                        \
    static void qorv_module_body(::qorv::runtime::Module& variable)
