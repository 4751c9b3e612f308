// Signed whole numbers wide enough to evaluate the geometric predicates without any rounding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qorv::terrain {

/// Lives on the stack, and costs only as much time as the value has digits.
class BigInteger {
public:
    /// value * 2^shift, for a shift from 0 to the span of a double's exponents.
    BigInteger(std::int64_t value, int shift);

    int sign() const { return size_ == 0 ? 0 : negative_ ? -1 : 1; }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return sum(a, b, b.negative_); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return sum(a, b, !b.negative_); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return product(a, b); }

private:
    using Digit = std::uint32_t;
    static constexpr int DIGIT_BITS = 32;

    /// Doubles span 2^-1074 to 2^1024, so a difference of two has at most 2,099 bits, or 66 digits. The
    /// predicates multiply four such differences and add a few of the products.
    static constexpr std::size_t CAPACITY = 4 * 66 + 4;

    BigInteger() {}  // zero; not "= default", under which BigInteger{} would clear every digit

    static BigInteger sum(const BigInteger& a, const BigInteger& b, bool b_negative);
    static BigInteger product(const BigInteger& a, const BigInteger& b);

    Digit digit(std::size_t place) const { return place < size_ ? digits_[place] : 0; }
    bool has_smaller_magnitude(const BigInteger& other) const;
    void drop_leading_zeros();

    std::array<Digit, CAPACITY> digits_;  ///< of the magnitude, the least first; only `size_` are set
    std::size_t size_ = 0;
    bool negative_ = false;
};

}  // namespace qorv::terrain
