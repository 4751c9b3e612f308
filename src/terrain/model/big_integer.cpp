/*
 * Does exact signed arithmetic on 32-bit digits, with the sign kept apart from the magnitude. Each
 * result is built at its widest size and then trimmed; sign() and the comparison of magnitudes
 * both rely on that trimming.
 */
#include "terrain/model/big_integer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qorv::terrain {

BigInteger::BigInteger(std::int64_t value, int shift)
    : size_(static_cast<std::size_t>(shift / DIGIT_BITS)), negative_(value < 0) {
    std::fill_n(digits_.begin(), size_, 0);
    const auto magnitude = static_cast<std::uint64_t>(std::abs(value));
    const int bits = shift % DIGIT_BITS;
    // The whole digits of the shift are zeros already, and the remaining bits move the value. For
    // 3 and shift 33, digit 0 is 0 and digit 1 is 3 << 1 = 6.
    digits_[size_++] = static_cast<Digit>(magnitude << bits);
    for (std::uint64_t rest = magnitude >> (DIGIT_BITS - bits); rest != 0; rest >>= DIGIT_BITS) {
        digits_[size_++] = static_cast<Digit>(rest);
    }
    drop_leading_zeros();
}

BigInteger BigInteger::sum(const BigInteger& a, const BigInteger& b, bool b_negative) {
    const bool b_leads = a.has_smaller_magnitude(b);
    const BigInteger& large = b_leads ? b : a;
    const BigInteger& small = b_leads ? a : b;
    const std::int64_t small_sign = a.negative_ == b_negative ? 1 : -1;

    BigInteger result;
    result.negative_ = b_leads ? b_negative : a.negative_;
    result.size_ = large.size_ + 1;
    std::int64_t carry = 0;  // -1 is a borrow
    for (std::size_t place = 0; place < result.size_; ++place) {
        // The larger magnitude leads, so no borrow is left at the end. For 2^32 - 1, place 0 gives
        // -1, stored as 2^32 - 1 with carry -1, and place 1 gives 1 - 0 - 1 = 0.
        carry += large.digit(place) + small_sign * small.digit(place);
        result.digits_[place] = static_cast<Digit>(carry);
        carry >>= DIGIT_BITS;
    }
    result.drop_leading_zeros();
    return result;
}

BigInteger BigInteger::product(const BigInteger& a, const BigInteger& b) {
    BigInteger result;
    result.negative_ = a.negative_ != b.negative_;
    result.size_ = a.size_ + b.size_;
    // Only these need clearing: each higher digit is first written as the final carry of a row.
    std::fill_n(result.digits_.begin(), b.size_, 0);
    for (std::size_t i = 0; i < a.size_; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size_; ++j) {
            // Cannot overflow: (2^32 - 1)^2 + 2 * (2^32 - 1) is exactly 2^64 - 1.
            carry += std::uint64_t{a.digits_[i]} * b.digits_[j] + result.digits_[i + j];
            result.digits_[i + j] = static_cast<Digit>(carry);
            carry >>= DIGIT_BITS;
        }
        result.digits_[i + b.size_] = static_cast<Digit>(carry);
    }
    result.drop_leading_zeros();
    return result;
}

bool BigInteger::has_smaller_magnitude(const BigInteger& other) const {
    if (size_ != other.size_) return size_ < other.size_;
    for (std::size_t place = size_; place-- > 0;) {
        if (digits_[place] != other.digits_[place]) return digits_[place] < other.digits_[place];
    }
    return false;
}

void BigInteger::drop_leading_zeros() {
    while (size_ > 0 && digits_[size_ - 1] == 0) --size_;
}

}  // namespace qorv::terrain
