// GML geometry turned into drawing coordinates. Content that cannot be used is left out and raises nothing.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/xml.hpp"
#include "geodata/gml/record.hpp"

namespace qorv::gml {

inline constexpr std::string_view GML_NS = "http://www.opengis.net/gml/3.2";

/// The Polish national grids, whose files give the northing first.
inline constexpr std::array EPSG_SWAP = {2176, 2177, 2178, 2179, 2180};

constexpr xml::Name _g(std::string_view tag) { return {tag, GML_NS}; }

/// The system of the first srsName on the element or below it.
Epsg epsg_in(xml::Element element, Epsg default_epsg);

/// Reads the geometry of one feature, in the axis order of its system.
class GeometryReader {
public:
    GeometryReader(xml::Element feature, Epsg epsg);

    /// The rings of the GML 3.2 polygons below a geometry property, then those of its polygon patches.
    Rings _surface_rings(xml::Element geom) const;

    /// The first GML 3.2 point below a geometry property.
    std::optional<Point> _point_xy(xml::Element geom) const;

    /// The rings of the feature's polygons, whatever their namespace.
    Rings _ms_rings() const;

private:
    Point in_drawing_axes(double first, double second) const;
    bool has_heights(xml::Element pos_list) const;
    Points _pairs_swap(xml::Element pos_list) const;
    void add_ring(Rings& rings, xml::Element boundary, const xml::Name& pos_list) const;
    void _rings_from_parent(Rings& rings, xml::Element parent) const;

    xml::Element feature_;
    bool swap_;
    bool declares_dimension_;  ///< anywhere in the feature; most do not, which spares the search for it
};

}  // namespace qorv::gml
