// QORV_GML: a land-register file drawn into model space.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/point.hpp"

namespace qorv::gml_import {

/// An area has rings, holes among them; a boundary point has none.
struct Entry {
    std::string warstwa;
    std::vector<Points> rings;
    std::optional<Point> punkt;
};

/// What the command needs of the parser's result.
struct Register {
    std::vector<Entry> obiekty;
    std::string epsg;  ///< only shown
};

using Parser = std::function<Register(std::string_view path)>;

void gml_cmd(const Parser& parse_gml);

}  // namespace qorv::gml_import
