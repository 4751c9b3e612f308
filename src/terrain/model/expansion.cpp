#include "terrain/model/expansion.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace qorv::terrain {
namespace {

/// A double as two halves of 26 bits or fewer each, whose products with another such half are exact.
std::pair<double, double> halves(double a) {
    constexpr double splitter = 0x1p27 + 1.0;
    const double c = splitter * a;
    const double high = c - (c - a);
    return {high, a - high};
}

/// The rounded product and its error. The build forbids fused multiply-add, so the error is found from
/// halves.
std::pair<double, double> two_product(double a, double b) {
    const double product = a * b;
    const auto [a_high, a_low] = halves(a);
    const auto [b_high, b_low] = halves(b);
    const double error = product - a_high * b_high - a_low * b_high - a_high * b_low;
    return {product, a_low * b_low - error};
}

}  // namespace

Expansion::Expansion(const Expansion& other) : size_(other.size_) {
    std::copy_n(other.parts_.begin(), size_, parts_.begin());
}

Expansion& Expansion::operator=(const Expansion& other) {
    size_ = other.size_;
    std::copy_n(other.parts_.begin(), size_, parts_.begin());
    return *this;
}

Expansion Expansion::product(double a, double b) {
    const auto [value, error] = two_product(a, b);
    Expansion result;
    result.add(error);
    result.add(value);
    return result;
}

/// Passes `value` up through the parts; each sum leaves its error behind as a part.
void Expansion::add(double value) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const auto [sum, error] = two_sum(value, parts_[i]);
        value = sum;
        if (error != 0.0) parts_[kept++] = error;
    }
    if (value != 0.0) parts_[kept++] = value;
    size_ = kept;
}

/// Each part's product is added to the carried sum, smallest first.
Expansion Expansion::times(double factor) const {
    Expansion result;
    if (size_ == 0 || factor == 0.0) return result;
    auto [carried, error] = two_product(parts_[0], factor);
    const auto keep = [&result](double part) {
        if (part != 0.0) result.parts_[result.size_++] = part;
    };
    keep(error);
    for (std::size_t i = 1; i < size_; ++i) {
        const auto [high, low] = two_product(parts_[i], factor);
        const auto [sum, sum_error] = two_sum(carried, low);
        keep(sum_error);
        std::tie(carried, error) = two_sum(high, sum);
        keep(error);
    }
    keep(carried);
    return result;
}

void Expansion::add(const Expansion& other) {
    for (std::size_t i = 0; i < other.size_; ++i) add(other.parts_[i]);
}

Expansion operator+(const Expansion& a, const Expansion& b) {
    const bool b_longer = b.size_ > a.size_;
    Expansion sum = b_longer ? b : a;
    sum.add(b_longer ? a : b);
    return sum;
}

Expansion operator-(const Expansion& a, const Expansion& b) {
    Expansion difference = a;
    for (std::size_t i = 0; i < b.size_; ++i) difference.add(-b.parts_[i]);
    return difference;
}

Expansion operator*(const Expansion& a, const Expansion& b) {
    Expansion product;
    for (std::size_t i = 0; i < a.size_; ++i) product.add(b.times(a.parts_[i]));
    return product;
}

}  // namespace qorv::terrain
