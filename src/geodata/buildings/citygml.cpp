#include "geodata/buildings/citygml.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/arithmetic.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"
#include "common/xml_reader.hpp"
#include "geodata/buildings/faces.hpp"

namespace qorv::buildings {
namespace {

/// The first of equals; empty without a face.
Points largest_in_plan(const std::vector<Face>& faces) {
    const auto largest =
        std::ranges::max_element(faces, {}, [](const Face& face) { return _area2d(face.plan); });
    return largest != faces.end() ? largest->plan : Points();
}

/// The first element with a text decides, even if that is no number.
std::optional<double> measured_height(xml::Element bldg) {
    for (const xml::Element height : bldg.find_all({"measuredHeight"})) {
        if (!height.text().empty()) return parse_number(height.text());
    }
    return std::nullopt;
}

Points level0_footprint(xml::Element bldg) {
    constexpr xml::Name outlines[] = {{"lod0FootPrint"}, {"lod0RoofEdge"}};
    const auto found = bldg.find_all(outlines);
    return found.empty() ? Points() : largest_in_plan(faces_below(found.front(), 2));
}

std::optional<Heights> heights_of(const std::vector<Face>& faces) {
    std::optional<Heights> all;
    for (const Face& face : faces) {
        if (!face.z) continue;
        if (!all) all = face.z;
        all->include(*face.z);
    }
    return all;
}

/// The largest level face at the bottom of the solid, or else the largest of all.
Points base_of(const std::vector<Face>& faces, const std::optional<Heights>& solid) {
    std::vector<Face> bases;
    std::ranges::copy_if(faces, std::back_inserter(bases), [&](const Face& face) {
        return face.z && face.z->range() < Z_EPS && face.z->low - solid->low < Z_EPS;
    });
    return largest_in_plan(bases.empty() ? faces : bases);
}

std::optional<Building> _footprint_and_height(xml::Element bldg) {
    std::vector<Face> faces = faces_below(bldg, 3);
    std::erase_if(faces, [](const Face& face) { return face.plan.size() < 3; });
    const auto solid = heights_of(faces);

    Points outline = level0_footprint(bldg);
    Points footprint = _dedup_closing(outline.size() >= 3 ? std::move(outline) : base_of(faces, solid));
    double height = measured_height(bldg).value_or(0.0);
    if (height <= 0.0 && solid) height = solid->range();

    // Faces at heights of opposite sign near the largest number span more than any number can hold.
    if (footprint.size() < 3 || height <= 0.0 || !std::isfinite(height)) return std::nullopt;
    return Building{std::move(footprint), round_to(height, 2)};
}

}  // namespace

Buildings parsuj_citygml_lod1(std::string_view xml_text) {
    const xml::Document document =
        is_utf8(xml_text) ? xml::read_decoded(xml_text) : xml::read_decoded(repair_utf8(xml_text));
    Buildings buildings;
    for (const xml::Element bldg : document.root().find_all({"Building"})) {
        if (auto building = _footprint_and_height(bldg)) buildings.push_back(std::move(*building));
    }
    return buildings;
}

std::vector<std::pair<Points, double>> as_obstacles(Buildings buildings) {
    std::vector<std::pair<Points, double>> obstacles;
    for (Building& building : buildings)
        obstacles.emplace_back(std::move(building.footprint), building.height);
    return obstacles;
}

}  // namespace qorv::buildings
