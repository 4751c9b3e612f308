// The published tables, and the callers' lists and records, to and from the road library's own types.
#pragma once

#include <map>
#include <vector>

#include "binding/runtime/module.hpp"
#include "terrain/road/culverts.hpp"
#include "terrain/road/quantities.hpp"
#include "terrain/road/section.hpp"

namespace qorv::road {

void publish_tables(runtime::Module& module);

// These read the tables as they are at the call.

/// Raises KeyError for an unknown code.
RoadClass read_class(const runtime::Module& module, py::handle klasa);
std::map<double, GradeLimits> read_grade_limits(const runtime::Module& module);

/// The default pavement for None or an empty list.
std::vector<Layer> read_layers(const runtime::Module& module, py::handle warstwy);

/// The default wall of the kind for None.
double read_wall(const runtime::Module& module, const char* kind, py::handle scianka);

Stretch::Crossing read_culvert(py::handle przepust);

py::tuple to_python(const Section& section);
py::tuple to_python(const Band& band);
py::dict to_python(const BillItem& item);

/// The entries that both kinds of culvert end with.
py::dict to_python(const Culvert& culvert);

}  // namespace qorv::road
