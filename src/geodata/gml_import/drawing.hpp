// The land-register layers, and the features drawn on them.
#pragma once

#include <span>

#include "geodata/gml_import/command.hpp"

namespace qorv::gml_import {

struct Tally {
    int n_poly = 0;
    int n_pkt = 0;
    int refused = 0;
};

/// Creates the layers that are missing, then draws each ring and point moved by minus `base`.
Tally draw(std::span<const Entry> obiekty, Point base);

}  // namespace qorv::gml_import
