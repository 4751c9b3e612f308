// CGAL's straight skeleton, for the stand-in qorv_dach_core.py.
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

/// x, y, and how far the edges have moved inwards when they reach it.
using Node = std::tuple<double, double, double>;
using Bisectors = std::vector<std::pair<Node, Node>>;

/// Nothing when the ring is not simple and counter-clockwise, or CGAL gives up on it.
std::optional<Bisectors> bisectors(const std::vector<std::pair<double, double>>& ring) try {
    CGAL::Polygon_2<Kernel> polygon;
    for (const auto& [x, y] : ring) polygon.push_back({x, y});
    if (ring.size() < 3 || !polygon.is_simple() || !polygon.is_counterclockwise_oriented())
        return std::nullopt;

    const auto skeleton = CGAL::create_interior_straight_skeleton_2(polygon);
    if (!skeleton) return std::nullopt;

    const auto node = [](const auto& at) { return Node{at->point().x(), at->point().y(), at->time()}; };
    Bisectors found;
    for (auto edge = skeleton->halfedges_begin(); edge != skeleton->halfedges_end(); ++edge) {
        if (edge->is_bisector() && edge->id() < edge->opposite()->id()) {
            found.emplace_back(node(edge->opposite()->vertex()), node(edge->vertex()));
        }
    }
    return found;
} catch (const CGAL::Failure_exception&) {
    return std::nullopt;
}

}  // namespace

PYBIND11_MODULE(cgal_skeleton, module) {
    CGAL::set_warning_behaviour(CGAL::THROW_EXCEPTION);  // and not a page on standard error
    module.def("bisectors", bisectors);
}
