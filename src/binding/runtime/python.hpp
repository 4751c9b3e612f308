// pybind11, and the conversions between the suite's values and Python's.
#pragma once

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "common/point.hpp"

namespace qorv {

namespace py = pybind11;
using namespace pybind11::literals;

namespace runtime {

/// Imports by name at every call, so that a module which is missing fails only its caller.
inline py::module_ import(const char* name) { return py::module_::import(name); }

/// bool(value).
bool truth(py::handle value);

/// A number as arithmetic takes it; raises TypeError for anything else, a text included.
double real(py::handle value);

/// float(value), which also reads a text.
double to_float(py::handle value);

/// int(value).
std::int64_t to_int(py::handle value);

/// operator.index(value): the integer that an int, or an object that stands for one, holds; raises TypeError
/// for anything else, a float included.
std::int64_t to_index(py::handle value);

/// dict(mapping) and list(sequence): new containers even where the value is one already, which pybind11's own
/// conversions would share with the caller.
py::dict dict_copy(py::handle mapping);
py::list list_copy(py::handle sequence);

/// str(value) and repr(value). What UTF-8 cannot hold is written as an escape.
std::string to_text(py::handle value);
std::string repr(py::handle value);

/// A text's UTF-8 without a copy, as Python keeps it beside the text. A lone surrogate, which UTF-8 cannot
/// hold, is written as an escape in `storage`, as to_text writes it.
std::string_view utf8_view(const py::str& text, std::string& storage);

std::string type_name(py::handle value);

/// sequence[index] for anything indexable; raises as Python does.
py::object item(py::handle sequence, py::ssize_t index);

/// mapping[key] for a text key; raises as Python does, KeyError where the key is missing.
py::object item(py::handle mapping, std::string_view key);

/// mapping.get(key) and mapping.get(key, fallback), for anything that has such a method.
template <class Key, class... Fallback>
py::object lookup(py::handle mapping, const Key& key, const Fallback&... fallback) {
    return mapping.attr("get")(key, fallback...);
}

/// `point[0], point[1]`, whatever follows them.
inline Point plan_point(py::handle point) { return {real(item(point, 0)), real(item(point, 1))}; }

/// A range converts to a list by itself; this gives a tuple, of its members or of a projection of them.
template <class Range, class Projection = std::identity>
py::tuple as_tuple(const Range& range, Projection projection = {}) {
    py::tuple tuple(std::size(range));
    std::size_t index = 0;
    for (const auto& member : range) tuple[index++] = py::cast(std::invoke(projection, member));
    return tuple;
}

/// A range of pairs as a dictionary in the range's order.
template <class Range>
py::dict as_dict(const Range& pairs) {
    py::dict dict;
    for (const auto& [key, value] : pairs) dict[py::cast(key)] = py::cast(value);
    return dict;
}

}  // namespace runtime
}  // namespace qorv

// A point goes out as a tuple and comes in as any sequence of numbers; further members are ignored.
namespace pybind11::detail {

template <>
struct type_caster<qorv::Point> {
    PYBIND11_TYPE_CASTER(qorv::Point, const_name("tuple[float, float]"));

    bool load(handle source, bool) {
        if (source.is_none()) return false;
        value = qorv::runtime::plan_point(source);
        return true;
    }

    static handle cast(qorv::Point p, return_value_policy, handle) {
        return pybind11::make_tuple(p.x, p.y).release();
    }
};

template <>
struct type_caster<qorv::Point3> {
    PYBIND11_TYPE_CASTER(qorv::Point3, const_name("tuple[float, float, float]"));

    bool load(handle source, bool) {
        using namespace qorv::runtime;
        if (source.is_none()) return false;
        const qorv::Point plan = plan_point(source);
        value = qorv::at_height(plan, real(item(source, 2)));
        return true;
    }

    static handle cast(qorv::Point3 p, return_value_policy, handle) {
        return pybind11::make_tuple(p.x, p.y, p.z).release();
    }
};

}  // namespace pybind11::detail
