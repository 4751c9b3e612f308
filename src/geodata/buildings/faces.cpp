/*
 * Turns the coordinate text of each polygon into a plan outline and, for three-dimensional lists,
 * the span of its heights. The number of values per point is settled first: by the list's own
 * srsDimension, else by the count of numbers and the closing point, else by a fallback. face_of
 * then cuts the flat list into points of that size.
 */
#include "geodata/buildings/faces.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <span>

#include "common/errors.hpp"
#include "common/number_text.hpp"
#include "common/ring.hpp"
#include "geodata/gml_text.hpp"

namespace qorv::buildings {
namespace {

using Numbers = std::span<const double>;

bool coincide(double a, double b) { return std::abs(a - b) < 1e-6; }

bool closes(Numbers nums, std::size_t dimension) {
    return std::ranges::equal(nums.first(dimension), nums.last(dimension), coincide);
}

/// A ring ends where it began, which tells the dimension of most lists whose length fits both.
std::size_t guessed_dimension(Numbers nums, std::size_t fallback) {
    const bool pairs = nums.size() % 2 == 0;
    const bool triples = nums.size() % 3 == 0;
    // Ten numbers can only be five pairs and fifteen only five triples. Twelve fit both, so the
    // next line tests the closing point under each reading; a multiple of six that is not empty
    // has enough numbers for either test.
    if (pairs != triples) return triples ? 3 : 2;
    if (pairs && !nums.empty() && closes(nums, 2) != closes(nums, 3)) return closes(nums, 3) ? 3 : 2;
    return fallback;
}

std::optional<std::size_t> declared_dimension(xml::Element pos_list) {
    const std::string_view digits = pos_list.attribute("srsDimension");
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    // A number too large to parse becomes the maximum, so face_of finds no complete point and the
    // face stays empty. Values below 2 raise, as a point needs x and y.
    const std::int64_t dimension = parse_integer(digits).value_or(std::numeric_limits<std::int64_t>::max());
    if (dimension < 2) throw ValueError(fmt::format("Nieprawidlowy srsDimension: {}", digits));
    return static_cast<std::size_t>(dimension);
}

Face face_of(Numbers nums, std::size_t dimension) {
    Face face;
    face.plan.reserve(nums.size() / dimension);
    // An incomplete group at the end is dropped: seven numbers in threes give two points.
    for (; nums.size() >= dimension; nums = nums.subspan(dimension)) {
        face.plan.push_back({nums[0], nums[1]});
        if (!is_finite(face.plan.back())) return {};
        if (dimension == 2) continue;
        if (!std::isfinite(nums[2])) return {};
        const Heights level{nums[2], nums[2]};
        if (!face.z) face.z = level;
        face.z->include(level);
    }
    return face;
}

Face _ring_pts(xml::Element ring_elem, std::size_t dim_hint) {
    if (const auto pos_list = ring_elem.find({"posList"})) {
        const std::vector<double> nums = geodata::_nums(pos_list->text());
        return face_of(nums, declared_dimension(*pos_list).value_or(guessed_dimension(nums, dim_hint)));
    }
    std::vector<double> nums;
    for (const xml::Element pos : ring_elem.find_all({"pos"})) {
        for (const double number : geodata::_nums(pos.text())) nums.push_back(number);
    }
    // Separate pos elements ignore dim_hint: when the closing point does not decide, a count
    // divisible by three is read as triples.
    return face_of(nums, guessed_dimension(nums, nums.size() % 3 == 0 ? 3 : 2));
}

Face _exterior_ring(xml::Element poly_elem, std::size_t dim_hint) {
    return _ring_pts(poly_elem.child({"exterior"}).value_or(poly_elem), dim_hint);
}

}  // namespace

std::vector<Face> faces_below(xml::Element parent, std::size_t dim_hint) {
    std::vector<Face> faces;
    for (const xml::Element polygon : parent.find_all({"Polygon"}))
        faces.push_back(_exterior_ring(polygon, dim_hint));
    return faces;
}

double _area2d(const Points& pts) { return std::abs(signed_area(pts)); }

Points _dedup_closing(Points pts2d) {
    if (pts2d.size() >= 2 && coincide(pts2d.front().x, pts2d.back().x) &&
        coincide(pts2d.front().y, pts2d.back().y))
        pts2d.pop_back();
    return pts2d;
}

}  // namespace qorv::buildings
