#pragma once
// Replaces the global allocation functions of a test program with ones that count, so a test can
// prove that a steady frame allocates nothing. Include it in exactly one source file per test
// program: the replacements are program-wide definitions. Other files of the same program that read
// the count define TESSMARK_READ_ALLOCATION_COUNT_ONLY before including it.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace engine::test {
inline std::atomic<long> gAllocationCount{0};

// Heap allocations made so far by this program; tests compare two readings.
inline long AllocationCount() { return gAllocationCount.load(std::memory_order_relaxed); }
} // namespace engine::test

#ifndef TESSMARK_READ_ALLOCATION_COUNT_ONLY
void* operator new(std::size_t size) {
    engine::test::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
// Over-aligned types (a cache-line aligned record, say) come through the aligned forms.
void* operator new(std::size_t size, std::align_val_t align) {
    engine::test::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
    const std::size_t alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* memory = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#endif
