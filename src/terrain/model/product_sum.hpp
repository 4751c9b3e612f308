// Sums of products of doubles, evaluated without any rounding whatever the magnitudes of the doubles.
//
// Products of two to four doubles of any size, from the smallest subnormal to the largest finite value, span
// more powers of two than any floating-point format: the sum is kept in fixed point instead, as 32-bit
// columns wide enough for every such product. Each product is added into the few columns that it covers, and
// carries are resolved once, when the sign is asked for: the cost grows with the number of products, not
// with the spread of their magnitudes.
#pragma once

#include <array>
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

}  // namespace qorv::terrain
