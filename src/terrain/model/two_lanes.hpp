// Two doubles that go through the same operations together, in one register where the processor has such
// registers: two circle tests then cost little more than one. Each lane is rounded exactly as the same
// operation on a single double would be, so a sign found in lanes is the sign found one at a time.
#pragma once

#include <cmath>

#include "common/inlining.hpp"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace qorv::terrain::detail {

/// A plain double as a single lane, for the code written once for one test and for two.
inline double magnitude(double a) { return std::abs(a); }
/// 1 where `a` is greater than `b`; 0 for NaN.
inline unsigned greater(double a, double b) { return a > b ? 1u : 0u; }

/// The bits that `greater` sets where every lane is greater.
template <class Lanes>
inline constexpr unsigned ALL_LANES = 3;
template <>
inline constexpr unsigned ALL_LANES<double> = 1;

/// The lanes as two plain doubles, where the processor offers no pair of them.
class PlainLanes {
public:
    PlainLanes(double both) : first_(both), second_(both) {}
    PlainLanes(double first, double second) : first_(first), second_(second) {}

    friend PlainLanes operator+(PlainLanes a, PlainLanes b) {
        return {a.first_ + b.first_, a.second_ + b.second_};
    }
    friend PlainLanes operator-(PlainLanes a, PlainLanes b) {
        return {a.first_ - b.first_, a.second_ - b.second_};
    }
    friend PlainLanes operator*(PlainLanes a, PlainLanes b) {
        return {a.first_ * b.first_, a.second_ * b.second_};
    }
    /// Each lane without its sign.
    friend PlainLanes magnitude(PlainLanes a) { return {std::abs(a.first_), std::abs(a.second_)}; }
    /// Bit 0 where the first lane of `a` is greater than that of `b`, bit 1 for the second; neither for NaN.
    friend unsigned greater(PlainLanes a, PlainLanes b) {
        return (a.first_ > b.first_ ? 1u : 0u) | (a.second_ > b.second_ ? 2u : 0u);
    }

private:
    double first_, second_;
};

#if defined(__SSE2__) || defined(_M_X64)

/// The same in one of the processor's registers of two doubles, which every 64-bit x86 has.
class TwoLanes {
public:
    QORV_ALWAYS_INLINE TwoLanes(double both) : lanes_(_mm_set1_pd(both)) {}
    QORV_ALWAYS_INLINE TwoLanes(double first, double second) : lanes_(_mm_set_pd(second, first)) {}

    QORV_ALWAYS_INLINE friend TwoLanes operator+(TwoLanes a, TwoLanes b) {
        return _mm_add_pd(a.lanes_, b.lanes_);
    }
    QORV_ALWAYS_INLINE friend TwoLanes operator-(TwoLanes a, TwoLanes b) {
        return _mm_sub_pd(a.lanes_, b.lanes_);
    }
    QORV_ALWAYS_INLINE friend TwoLanes operator*(TwoLanes a, TwoLanes b) {
        return _mm_mul_pd(a.lanes_, b.lanes_);
    }
    QORV_ALWAYS_INLINE friend TwoLanes magnitude(TwoLanes a) {
        return _mm_andnot_pd(_mm_set1_pd(-0.0), a.lanes_);
    }
    QORV_ALWAYS_INLINE friend unsigned greater(TwoLanes a, TwoLanes b) {
        return static_cast<unsigned>(_mm_movemask_pd(_mm_cmpgt_pd(a.lanes_, b.lanes_)));
    }

private:
    QORV_ALWAYS_INLINE TwoLanes(__m128d lanes) : lanes_(lanes) {}
    __m128d lanes_;
};

#else

using TwoLanes = PlainLanes;

#endif

}  // namespace qorv::terrain::detail
