// qorv_warstwy_std_core, which holds the suite's two standard sets of layers and creates them.
#pragma once

#include <cstddef>

#include "binding/host/database.hpp"
#include "binding/runtime/module.hpp"

namespace qorv::suite {

// For the body of a module that creates a set: it does not load without the names that it needs.
void require_short_set(runtime::Module& module);
void require_full_set(runtime::Module& module);

/// A value of that module which is only ever put into a text.
using Printable = py::object;

struct LayerCounts {
    Printable created;
    Printable present;
};

/// Creates the layers of the short set that the drawing lacks.
LayerCounts _utworz_short(const host::Database& database);
std::size_t short_set_size();

/// The whole flow of the full set: the choice of disciplines, the layers and the report.
void generate_full_set();

/// What the full set's messages begin with.
Printable full_set_tag();

}  // namespace qorv::suite
