#include "common/large_pages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace qorv {
namespace {

struct alignas(32) Wide {
    std::array<std::uint32_t, 8> values;
};

// Arrays on either side of the size from which large pages are asked for (8 MiB), and one of 6.4 MB grown
// across it and shrunk back: each keeps its items and its alignment, and the memory of each goes back the way
// it came, which the sanitized build checks.
TEST(LargePages, ArraysOfEverySizeKeepTheirItems) {
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{1000}, std::size_t{200'000}, std::size_t{1'000'000}}) {
        LargeArray<Wide> items(count);
        for (std::size_t i = 0; i < count; ++i) items[i].values.fill(static_cast<std::uint32_t>(i));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(items.data()) % alignof(Wide), 0u);
        items.resize(2 * count);
        items.resize(count / 2 + 1);
        items.shrink_to_fit();
        std::uint64_t sum = 0;
        for (const Wide& item : items) sum += item.values[7];
        const std::uint64_t kept = count / 2 + 1;
        EXPECT_EQ(sum, kept * (kept - 1) / 2) << count;
    }
}

}  // namespace
}  // namespace qorv
