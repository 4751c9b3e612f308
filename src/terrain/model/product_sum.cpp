#include "terrain/model/product_sum.hpp"

namespace qorv::terrain {

int ProductSum::sign() const {
    // From the lowest column up, each keeps a digit from 0 to 2^32 - 1 and passes the rest on; what passes
    // out of the top outweighs all the digits below it, which are never negative.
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
