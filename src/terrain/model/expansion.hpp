// Sums of doubles that hold a sum, product or difference of doubles without any rounding.
//
// An expansion keeps its value as a few doubles of increasing magnitude whose bits do not overlap, so the
// last one alone gives the sign. Rounding errors are not lost but carried along as the smaller parts: the
// error of a sum or product of two doubles is itself a double, and can be found in a few operations. The
// arithmetic is exact while no part overflows and none has bits below the smallest subnormal; the caller
// keeps the inputs in a range where that holds.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace qorv::terrain {

/// The rounded sum and what the rounding left out, for any two doubles.
inline std::pair<double, double> two_sum(double a, double b) {
    const double sum = a + b;
    const double b_part = sum - a;
    const double a_part = sum - b_part;
    return {sum, (a - a_part) + (b - b_part)};
}

/// Whether a - b is a double, so that rounding it loses nothing.
inline bool subtracts_exactly(double a, double b) { return two_sum(a, -b).second == 0.0; }

class Expansion {
public:
    Expansion() = default;
    // Only the parts that are set are copied.
    Expansion(const Expansion& other);
    Expansion& operator=(const Expansion& other);

    /// a * b exactly.
    static Expansion product(double a, double b);

    int sign() const { return size_ == 0 ? 0 : parts_[size_ - 1] > 0.0 ? 1 : -1; }

    friend Expansion operator+(const Expansion& a, const Expansion& b);
    friend Expansion operator-(const Expansion& a, const Expansion& b);
    friend Expansion operator*(const Expansion& a, const Expansion& b);

private:
    /// Enough for the circle test: products of four doubles, twelve of them summed.
    static constexpr std::size_t CAPACITY = 128;

    void add(double value);
    void add(const Expansion& other);
    Expansion times(double factor) const;

    std::array<double, CAPACITY> parts_;  ///< the smallest first; only `size_` are set, and none is zero
    std::size_t size_ = 0;
};

}  // namespace qorv::terrain
