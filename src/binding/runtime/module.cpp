#include "binding/runtime/module.hpp"

#include <exception>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::runtime {

void Module::import_all(const char* source) {
    const py::module_ from = import(source);
    const bool lists_its_names = py::hasattr(from, "__all__");
    for (const py::handle name : py::list(from.attr(lists_its_names ? "__all__" : "__dict__"))) {
        if (lists_its_names || !to_text(name).starts_with('_')) module_.attr(name) = from.attr(name);
    }
}

std::string Module::folder() const { return parent_folder(absolute_path(to_text(get("__file__")))); }

void Module::search_own_folder_first() const { import("sys").attr("path").attr("insert")(0, folder()); }

bool Module::is_program() const { return to_text(get("__name__")) == "__main__"; }

int detail::execute(PyObject* module, void (*body)(Module&)) noexcept {
    try {
        py::detail::get_internals();
        py::register_local_exception_translator([](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                set_python_error();
            }
        });
        Module created(py::reinterpret_borrow<py::module_>(module));
        body(created);
        return 0;
    } catch (...) {
        set_python_error();
        return -1;
    }
}

}  // namespace qorv::runtime
