// Taking Python's sequences apart and building lists, for libraries that are handed long ones.
#pragma once

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "binding/runtime/python.hpp"
#include "common/errors.hpp"

namespace qorv::runtime {

/// `a, b, c = value`: exactly N members of any iterable. Raises as Python does.
template <std::size_t N>
std::array<py::object, N> unpack(py::handle value) {
    std::array<py::object, N> members;
    std::size_t count = 0;
    const auto take = [&](py::handle member) {
        if (count == N) throw ValueError(fmt::format("too many values to unpack (expected {})", N));
        members[count++] = py::reinterpret_borrow<py::object>(member);
    };
    if (PyTuple_CheckExact(value.ptr())) {  // the usual case, which needs no iterator object
        for (const py::handle member : py::reinterpret_borrow<py::tuple>(value)) take(member);
    } else {
        for (const py::handle member : value) take(member);
    }
    if (count < N)
        throw ValueError(fmt::format("not enough values to unpack (expected {}, got {})", N, count));
    return members;
}

/// `x, y = value`.
inline Point unpack_point(py::handle value) {
    const auto [x, y] = unpack<2>(value);
    return {real(x), real(y)};
}

/// What `read` makes of each member of an iterable.
template <class Read>
auto read_each(py::handle iterable, Read&& read) {
    std::vector<std::invoke_result_t<Read, py::handle>> values;
    values.reserve(py::len_hint(iterable));
    for (const py::handle member : iterable) values.push_back(read(member));
    return values;
}

/// A list of the Python objects that `make` gives for the members of a range.
template <class Range, class Make>
py::list list_of(const Range& range, Make&& make) {
    py::list list;
    for (const auto& member : range) list.append(make(member));
    return list;
}

}  // namespace qorv::runtime
