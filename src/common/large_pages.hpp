// An allocator for the arrays of millions of items that a computation reads in no order that the cache could
// follow. On Linux such an array asks the system for pages of 2 MiB: the processor then finds an address in
// its table of recent pages 512 times as often, where with pages of 4 KiB nearly each read of a large array
// first looks the page up in memory. Where the system offers no such pages, or refuses them, the memory is
// the same memory in small pages.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qorv {

template <class Item>
class LargePageAllocator {
public:
    using value_type = Item;

    LargePageAllocator() = default;
    template <class Other>
    LargePageAllocator(const LargePageAllocator<Other>& /*unused*/) noexcept {}

    Item* allocate(std::size_t count) {
        if (count > std::allocator_traits<std::allocator<Item>>::max_size({}))
            throw std::bad_array_new_length();
#if defined(__linux__)
        if (const std::size_t bytes = count * sizeof(Item); large(bytes)) {
            void* memory = std::aligned_alloc(PAGE, rounded(bytes));
            if (memory == nullptr) throw std::bad_alloc();
            // Only advice: refused, it changes nothing.
            madvise(memory, rounded(bytes), MADV_HUGEPAGE);
            return static_cast<Item*>(memory);
        }
#endif
        return std::allocator<Item>().allocate(count);
    }

    void deallocate(Item* items, std::size_t count) noexcept {
        if (large(count * sizeof(Item)))
            std::free(items);
        else
            std::allocator<Item>().deallocate(items, count);
    }

    bool operator==(const LargePageAllocator& /*unused*/) const = default;

private:
    static constexpr std::size_t PAGE = std::size_t{2} << 20;

    /// Smaller arrays fit the table of small pages, and would waste most of a large one.
    static constexpr bool large(std::size_t bytes) {
#if defined(__linux__)
        return bytes >= 4 * PAGE;
#else
        (void)bytes;
        return false;
#endif
    }
    static constexpr std::size_t rounded(std::size_t bytes) { return (bytes + PAGE - 1) / PAGE * PAGE; }
};

/// An array that `LargePageAllocator` gives its memory.
template <class Item>
using LargeArray = std::vector<Item, LargePageAllocator<Item>>;

}  // namespace qorv
