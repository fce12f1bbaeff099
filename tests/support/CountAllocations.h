#pragma once
// Counts the heap allocations of a test program, so a test can prove that a steady frame allocates
// nothing. It replaces malloc, calloc and realloc (free too, to keep the pair), so allocations made
// inside libraries (SDL's renderer, the C++ runtime) are counted as well as operator new, which
// goes through malloc. Include it in exactly one source file per test program: the replacements
// are program-wide definitions. Other files of the same program that read the count define
// TESSMARK_READ_ALLOCATION_COUNT_ONLY before including it.
// Under AddressSanitizer the sanitizer owns malloc and a second definition would take its memory
// away from it: there only operator new is counted, and CountsMallocCalls() says so, for tests
// whose point is an allocation inside a library to skip with that reason.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TESSMARK_COUNTS_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSMARK_COUNTS_MALLOC 0
#endif
#endif
#ifndef TESSMARK_COUNTS_MALLOC
#define TESSMARK_COUNTS_MALLOC 1
#endif

namespace engine::test {
inline std::atomic<long> gAllocationCount{0};

// Heap allocations made so far by this program; tests compare two readings.
inline long AllocationCount() { return gAllocationCount.load(std::memory_order_relaxed); }

// Whether allocations inside libraries are counted too (not under AddressSanitizer).
constexpr bool CountsMallocCalls() { return TESSMARK_COUNTS_MALLOC != 0; }
} // namespace engine::test

#ifndef TESSMARK_READ_ALLOCATION_COUNT_ONLY
#if TESSMARK_COUNTS_MALLOC
// glibc's own allocator under its exported names: the replacements count, then hand over to it.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* memory, std::size_t size) noexcept;
void __libc_free(void* memory) noexcept;

void* malloc(std::size_t size) noexcept {
    engine::test::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    engine::test::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
    engine::test::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(memory, size);
}
void free(void* memory) noexcept { __libc_free(memory); }
}

void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
#else
void* operator new(std::size_t size) {
    engine::test::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
#endif

// The no-throw forms too (std::stable_sort asks for its buffer with one): a replaced delete must
// only ever free what a replaced new allocated.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif
