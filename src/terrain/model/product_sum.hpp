// Sums of products of doubles, evaluated without any rounding whatever the magnitudes of the doubles.
//
// Products of two to four doubles of any size, from the smallest subnormal to the largest finite value, span
// more powers of two than any floating-point format: the sum is kept in fixed point instead, as 32-bit
// columns wide enough for every such product. Each product is added into the few columns that it covers, and
// carries are resolved once, when the sign is asked for: the cost grows with the number of products, not
// with the spread of their magnitudes.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace qorv::terrain {

/// The exact product of up to four finite doubles: a whole number times a power of two.
class Product {
public:
    Product() = default;  ///< zero
    explicit Product(double value);

    friend Product operator*(const Product& a, const Product& b);

private:
    friend class ProductSum;

    using Digit = std::uint32_t;
    static constexpr int DIGIT_BITS = 32;
    static constexpr int MOST_FACTORS = 4;
    /// A double's mantissa needs two digits.
    static constexpr std::size_t CAPACITY = 2 * MOST_FACTORS;

    std::array<Digit, CAPACITY> digits_;  ///< of the whole number, the least first; only `size_` are set
    std::size_t size_ = 0;                ///< none for zero: a zero factor costs nothing further
    int exponent_ = 0;                    ///< of the power of two
    int factors_ = 0;
    bool negative_ = false;
};

class ProductSum {
public:
    void add(const Product& product, bool subtract);

    int sign() const;

private:
    using Column = std::int64_t;

    /// The smallest double is 2^-1074, so no product has a lower power of two than four times that.
    static constexpr int LOWEST_POWER = Product::MOST_FACTORS * -1074;
    /// Every product of four lies below 2^4096; one more column takes what a shift moves out of the top one.
    static constexpr std::size_t COLUMNS = (4096 - LOWEST_POWER) / Product::DIGIT_BITS + 2;

    /// Each product adds less than 2^33 to a column, so a column holds millions of them before it could
    /// overflow; the predicates add fewer than a hundred.
    std::array<Column, COLUMNS> columns_{};
    std::size_t lowest_ = COLUMNS, highest_ = 0;  ///< the columns that products reached
};

// Inline: the predicates call these a few dozen times for each sign, mostly on products of two digits.

inline Product::Product(double value) : factors_(1) {
    constexpr int MANTISSA_BITS = 52;
    constexpr int EXPONENT_BIAS = 1075;  // of the whole mantissa, with its leading bit
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> MANTISSA_BITS & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << MANTISSA_BITS) - 1);
    if (biased != 0) mantissa |= std::uint64_t{1} << MANTISSA_BITS;  // a subnormal has no leading bit
    exponent_ = std::max(biased, 1) - EXPONENT_BIAS;
    negative_ = (bits >> 63) != 0;
    for (; mantissa != 0; mantissa >>= DIGIT_BITS) digits_[size_++] = static_cast<Digit>(mantissa);
}

inline Product operator*(const Product& a, const Product& b) {
    assert(a.factors_ + b.factors_ <= Product::MOST_FACTORS);
    Product product;
    product.factors_ = a.factors_ + b.factors_;
    product.negative_ = a.negative_ != b.negative_;
    product.exponent_ = a.exponent_ + b.exponent_;
    if (a.size_ == 0 || b.size_ == 0) return product;
    product.size_ = a.size_ + b.size_;
    std::fill_n(product.digits_.begin(), b.size_, 0);
    for (std::size_t i = 0; i < a.size_; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size_; ++j) {
            carry += std::uint64_t{a.digits_[i]} * b.digits_[j] + product.digits_[i + j];
            product.digits_[i + j] = static_cast<Product::Digit>(carry);
            carry >>= Product::DIGIT_BITS;
        }
        product.digits_[i + b.size_] = static_cast<Product::Digit>(carry);
    }
    if (product.digits_[product.size_ - 1] == 0) --product.size_;
    return product;
}

inline void ProductSum::add(const Product& product, bool subtract) {
    if (product.size_ == 0) return;
    const auto place = static_cast<std::size_t>(product.exponent_ - LOWEST_POWER);
    const std::size_t first = place / Product::DIGIT_BITS;
    const auto shift = static_cast<unsigned>(place % Product::DIGIT_BITS);
    const Column sign = product.negative_ != subtract ? -1 : 1;
    for (std::size_t i = 0; i < product.size_; ++i) {
        const std::uint64_t shifted = std::uint64_t{product.digits_[i]} << shift;
        columns_[first + i] += sign * static_cast<Column>(shifted & 0xFFFFFFFF);
        columns_[first + i + 1] += sign * static_cast<Column>(shifted >> Product::DIGIT_BITS);
    }
    lowest_ = std::min(lowest_, first);
    highest_ = std::max(highest_, first + product.size_ + 1);
}

}  // namespace qorv::terrain
