/*
 * Reads rings and points of one feature and gives them in drawing order, x before y. The
 * constructor settles once whether the axes are swapped and whether any dimension is declared; the
 * reading methods then rely on both. Coordinate lists pass through _pairs_swap, which drops
 * heights, and add_ring, which joins segments and discards unusable rings. Points take a shorter
 * path of their own.
 */
#include "geodata/gml/geometry.hpp"

#include <algorithm>

#include "common/number_text.hpp"
#include "geodata/gml_text.hpp"

namespace qorv::gml {

// Only the first srsName is consulted. If it gives no code, or one that is not positive, the
// default applies; an empty optional compares as less than 0.
Epsg epsg_in(xml::Element element, Epsg default_epsg) {
    const Epsg named = geodata::_epsg_from_srsname(element.first_attribute("srsName"));
    return named > 0 ? named : default_epsg;
}

GeometryReader::GeometryReader(xml::Element feature, Epsg epsg)
    : feature_(feature),
      swap_(epsg && std::ranges::count(EPSG_SWAP, *epsg) > 0),
      declares_dimension_(!feature.first_attribute("srsDimension").empty()) {}

// With 2180, the file's "500000 700000" becomes x = 700000, y = 500000.
Point GeometryReader::in_drawing_axes(double first, double second) const {
    return swap_ ? Point{second, first} : Point{first, second};
}

/// The nearest srsDimension within the feature decides.
bool GeometryReader::has_heights(xml::Element pos_list) const {
    if (!declares_dimension_) return false;
    // The climb ends at the feature at the latest, so pos_list must lie within it; otherwise the
    // parent of the root would be dereferenced. A feature without the attribute gives an empty
    // text, which is not 3, so the list is read as pairs.
    for (xml::Element element = pos_list;; element = *element.parent()) {
        const std::string_view dimension = element.attribute("srsDimension");
        if (!dimension.empty() || element == feature_) return parse_integer(dimension) == 3;
    }
}

Points GeometryReader::_pairs_swap(xml::Element pos_list) const {
    const std::vector<double> nums = geodata::_nums(pos_list.text());
    const std::size_t step = has_heights(pos_list) ? 3 : 2;
    Points points;
    points.reserve(nums.size() / step);
    for (std::size_t i = 0; i + step <= nums.size(); i += step)
        points.push_back(in_drawing_axes(nums[i], nums[i + 1]));
    return points;
}

/// A boundary may come in several segments, each starting where the last ended. Arcs become their chords.
void GeometryReader::add_ring(Rings& rings, xml::Element boundary, const xml::Name& pos_list) const {
    Points pts;
    for (const xml::Element list : boundary.find_all(pos_list)) {
        const Points segment = _pairs_swap(list);
        // The shared point is kept once: A B C followed by C D A gives A B C D A. The comparison
        // is exact, so ends that differ slightly both stay.
        const bool joins = !pts.empty() && !segment.empty() && segment.front() == pts.back();
        pts.insert(pts.end(), segment.begin() + (joins ? 1 : 0), segment.end());
    }
    // One coordinate that is not finite discards the whole ring, as leaving out the point alone
    // would change its shape.
    if (pts.size() < 3 || !std::ranges::all_of(pts, [](Point p) { return is_finite(p); })) return;
    rings.push_back({std::move(pts), boundary.local_name() == "interior"});
}

void GeometryReader::_rings_from_parent(Rings& rings, xml::Element parent) const {
    if (const auto exterior = parent.child(_g("exterior"))) add_ring(rings, *exterior, _g("posList"));
    for (const xml::Element interior : parent.children(_g("interior")))
        add_ring(rings, interior, _g("posList"));
}

Rings GeometryReader::_surface_rings(xml::Element geom) const {
    Rings rings;
    for (const xml::Name& kind : {_g("Polygon"), _g("PolygonPatch")}) {
        for (const xml::Element parent : geom.find_all(kind)) _rings_from_parent(rings, parent);
    }
    return rings;
}

// Only the first Point is tried; if it is unusable, later ones are not searched. A third number is
// ignored.
std::optional<Point> GeometryReader::_point_xy(xml::Element geom) const {
    const auto point = geom.find(_g("Point"));
    const auto pos = point ? point->child(_g("pos")) : std::nullopt;
    if (!pos) return std::nullopt;
    const std::vector<double> nums = geodata::_nums(pos->text());
    if (nums.size() < 2) return std::nullopt;
    const Point xy = in_drawing_axes(nums[0], nums[1]);
    return is_finite(xy) ? std::optional(xy) : std::nullopt;
}

Rings GeometryReader::_ms_rings() const {
    constexpr xml::Name boundaries[] = {{"exterior"}, {"interior"}};
    Rings rings;
    // Holds the last polygon that was read, not the last one seen. A skipped polygon does not
    // replace it, so a second one nested in the same outer polygon is recognised too.
    std::optional<xml::Element> previous;
    for (const xml::Element polygon : feature_.find_all({"Polygon"})) {
        // The boundaries of a polygon inside another have been read with the outer one's.
        if (previous && previous->encloses(polygon)) continue;
        for (const xml::Element boundary : polygon.find_all(boundaries))
            add_ring(rings, boundary, {"posList"});
        previous = polygon;
    }
    return rings;
}

}  // namespace qorv::gml
