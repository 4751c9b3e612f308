#include "terrain/model/product_sum.hpp"

#include <algorithm>
#include <bit>
#include <cassert>

namespace qorv::terrain {

Product::Product(double value) : factors_(1) {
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

Product operator*(const Product& a, const Product& b) {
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

void ProductSum::add(const Product& product, bool subtract) {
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

int ProductSum::sign() const {
    // From the lowest column up, each keeps a digit from 0 to 2^32 - 1 and passes the rest on; what passes out
    // of the top outweighs all the digits below it, which are never negative.
    Column carry = 0;
    bool digits = false;
    for (std::size_t column = lowest_; column < highest_; ++column) {
        const Column value = columns_[column] + carry;
        digits |= (value & 0xFFFFFFFF) != 0;
        carry = value >> Product::DIGIT_BITS;
    }
    return carry != 0 ? (carry > 0 ? 1 : -1) : digits ? 1 : 0;
}

}  // namespace qorv::terrain
