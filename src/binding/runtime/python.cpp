#include "binding/runtime/python.hpp"

namespace qorv::runtime {
namespace {

/// Takes over the new reference that a call of the C interface returned, or raises its error.
py::object owned(PyObject* result) {
    if (result == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(result);
}

/// The value of a Python int, which must fit 64 bits.
std::int64_t int64_of(const py::object& integer) {
    const std::int64_t result = PyLong_AsLongLong(integer.ptr());
    if (result == -1 && PyErr_Occurred()) throw py::error_already_set();
    return result;
}

std::string utf8(const py::object& text) {
    return py::bytes(owned(PyUnicode_AsEncodedString(text.ptr(), "utf-8", "backslashreplace")));
}

}  // namespace

bool truth(py::handle value) {
    const int result = PyObject_IsTrue(value.ptr());
    if (result < 0) throw py::error_already_set();
    return result != 0;
}

double real(py::handle value) {
    const double result = PyFloat_AsDouble(value.ptr());
    if (result == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return result;
}

double to_float(py::handle value) { return real(owned(PyNumber_Float(value.ptr()))); }

std::int64_t to_int(py::handle value) { return int64_of(owned(PyNumber_Long(value.ptr()))); }

std::int64_t to_index(py::handle value) { return int64_of(owned(PyNumber_Index(value.ptr()))); }

py::dict dict_copy(py::handle mapping) {
    py::dict copy;
    if (PyDict_Merge(copy.ptr(), mapping.ptr(), 1) != 0) throw py::error_already_set();
    return copy;
}

py::list list_copy(py::handle sequence) { return owned(PySequence_List(sequence.ptr())).cast<py::list>(); }

std::string to_text(py::handle value) { return utf8(owned(PyObject_Str(value.ptr()))); }

std::string repr(py::handle value) { return utf8(owned(PyObject_Repr(value.ptr()))); }

std::string_view utf8_view(const py::str& text, std::string& storage) {
    Py_ssize_t size = 0;
    if (const char* const bytes = PyUnicode_AsUTF8AndSize(text.ptr(), &size)) {
        return {bytes, static_cast<std::size_t>(size)};
    }
    PyErr_Clear();
    storage = utf8(text);
    return storage;
}

std::string type_name(py::handle value) { return to_text(py::type::handle_of(value).attr("__name__")); }

py::object item(py::handle sequence, py::ssize_t index) {
    return owned(PySequence_GetItem(sequence.ptr(), index));
}

py::object item(py::handle mapping, std::string_view key) {
    return owned(PyObject_GetItem(mapping.ptr(), py::str(key.data(), key.size()).ptr()));
}

}  // namespace qorv::runtime
