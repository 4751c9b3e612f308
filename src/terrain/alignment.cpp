#include "terrain/alignment.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"

namespace qorv::terrain {

void require_coordinate(double value) {
    if (!std::isfinite(value)) throw ValueError("wspolrzedne musza byc skonczone");
}

void require_coordinates(Point p) {
    require_coordinate(p.x);
    require_coordinate(p.y);
}

std::vector<double> running_sums(double first, double last, double step) {
    std::vector<double> sums;
    sums.reserve(checked_count((last - first) / step, MAX_SAMPLES) + 1);
    for (double sum = first; sum <= last; sum += step) {
        // A step too small to change the sum escapes the estimate above.
        checked_count(static_cast<double>(sums.size()), MAX_SAMPLES);
        sums.push_back(sum);
    }
    return sums;
}

Alignment::Alignment(Points vertices) : vertices_(std::move(vertices)) {
    std::ranges::for_each(vertices_, require_coordinates);
    for (std::size_t i = 1; i < vertices_.size(); ++i) {
        chainages_.push_back(chainages_.back() + distance(vertices_[i - 1], vertices_[i]));
    }
    require_coordinate(length());
}

Alignment::Place Alignment::at(double chainage) const {
    const auto reached = std::ranges::partition_point(
        chainages_, [&](double at_vertex) { return at_vertex < chainage || at_vertex == 0.0; });
    const auto end = static_cast<std::size_t>(reached - chainages_.begin());
    const Point from = vertices_[end - 1], to = vertices_[end];
    const double t = (chainage - chainages_[end - 1]) / (chainages_[end] - chainages_[end - 1]);
    return {between(from, to, t), (to - from) / distance(from, to)};
}

}  // namespace qorv::terrain
