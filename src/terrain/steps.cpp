#include "terrain/steps.hpp"

#include <algorithm>
#include <cmath>

#include "common/arithmetic.hpp"

namespace qorv::terrain {

std::size_t division_count(double steps) {
    const double count = std::max(steps, 1.0);
    // Infinity cannot become an integer, as in Python. A finite count is refused for its size before it could
    // be too large for one.
    return checked_count(std::isinf(count) ? static_cast<double>(to_integer(count)) : count, MAX_DIVISIONS);
}

std::vector<double> running_sums(double first, double last, double step, std::size_t limit) {
    std::vector<double> sums;
    sums.reserve(checked_count((last - first) / step, limit) + 1);
    for (double sum = first; sum <= last; sum += step) {
        // A step too small to change the sum escapes the estimate above.
        checked_count(static_cast<double>(sums.size()), limit);
        sums.push_back(sum);
    }
    return sums;
}

}  // namespace qorv::terrain
