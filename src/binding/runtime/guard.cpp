/*
 * Translates errors between C++ and Python. set_python_error rethrows the exception being handled
 * to find its type and makes it Python's current error, and Failure::current takes that error back
 * as an object to keep. Both must therefore be called from within a catch block.
 */
#include "binding/runtime/guard.hpp"

#include <exception>

#include "common/errors.hpp"
#include "common/xml_reader.hpp"

namespace qorv::runtime {
namespace {

void set_parse_error(const xml::ParseError& error) noexcept {
    try {
        const py::object type = import("xml.etree.ElementTree").attr("ParseError");
        const py::object exception = type(error.what());
        exception.attr("code") = error.code;
        exception.attr("position") = py::make_tuple(error.line, error.column);
        PyErr_SetObject(type.ptr(), exception.ptr());
    } catch (...) {
        // Now handles whatever failed above, so that error becomes the current one in place of the
        // parse error.
        set_python_error();
    }
}

}  // namespace

Failure Failure::current() {
    set_python_error();
    // Takes the error out of the interpreter, so none stays pending while the Failure is held.
    const py::error_already_set error;
    // KeyboardInterrupt and SystemExit do not derive from Exception, so they leave here.
    if (!error.matches(PyExc_Exception)) throw error;
    // Stored on the exception itself, since only the exception is kept and rethrow() passes no
    // traceback.
    if (error.trace()) PyException_SetTraceback(error.value().ptr(), error.trace().ptr());
    return Failure(error.value());
}

bool Failure::is(const char* builtin_type) const {
    return py::isinstance(exception_, import("builtins").attr(builtin_type));
}

void Failure::rethrow() const {
    PyErr_SetObject(py::type::handle_of(exception_).ptr(), exception_.ptr());
    throw py::error_already_set();
}

void set_python_error() noexcept {
    try {
        throw;
    } catch (const py::error_already_set& error) {
        // Not restore(), which an error that passes two guards would call twice.
        PyErr_Restore(error.type().inc_ref().ptr(), error.value().inc_ref().ptr(),
                      error.trace().inc_ref().ptr());
    } catch (const Error& error) {
        // A type name that is no builtin falls back to RuntimeError.
        PyObject* const type = PyDict_GetItemString(PyEval_GetBuiltins(), error.type_name());
        PyErr_SetString(type != nullptr ? type : PyExc_RuntimeError, error.what());
    } catch (const xml::ParseError& error) {
        set_parse_error(error);
    } catch (...) {
        py::detail::translate_exception(std::current_exception());
    }
}

}  // namespace qorv::runtime
