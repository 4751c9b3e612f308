// Memory for arrays of many megabytes that are read all over, such as a mesh of a million points.
//
// Each page that a read lands on must be found in the page tables first; with the usual small pages, reads
// spread over such an array wait for that as much as for the data. Where the system offers large pages,
// the array is placed and marked for them.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qorv {

template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    constexpr LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < LARGE_PAGE) return std::allocator<T>().allocate(count);
        const std::size_t whole_pages = (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
        void* const memory = std::aligned_alloc(LARGE_PAGE, whole_pages);
        if (memory == nullptr) throw std::bad_alloc();
#if defined(__linux__)
        madvise(memory, whole_pages, MADV_HUGEPAGE);  // only advice: without it the array still works
#endif
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) noexcept {
        if (count * sizeof(T) < LARGE_PAGE) return std::allocator<T>().deallocate(memory, count);
        std::free(memory);
    }

    friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) = default;

private:
    static constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
};

template <class T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

}  // namespace qorv
