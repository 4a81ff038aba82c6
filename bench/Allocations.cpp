/*
 * Routes global new and delete through malloc, aligned_alloc and free while keeping a running byte
 * total and its high mark. Allocations go through Take or TakeAligned, releases through Give. Both
 * sides measure a block with malloc_usable_size, so it takes off what it added, allocator padding
 * included.
 */
#include "bench/Allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread; the counters need no ordering, only no torn values.
std::size_t live = 0;
std::size_t peak = 0;

void* Take(std::size_t size) {
    // malloc(0) may return null, which would read as a failure below; asking for one byte avoids
    // that.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    live += malloc_usable_size(p);
    if (live > peak) peak = live;
    return p;
}

void* TakeAligned(std::size_t size, std::align_val_t alignment) {
    // The size is rounded up to a multiple of the alignment, a power of two: 100 bytes at 64 give
    // 163 with the low six bits cleared, 128.
    void* p = std::aligned_alloc(
        static_cast<std::size_t>(alignment),
        (size + static_cast<std::size_t>(alignment) - 1) & ~(static_cast<std::size_t>(alignment) - 1));
    if (p == nullptr) throw std::bad_alloc();
    live += malloc_usable_size(p);
    if (live > peak) peak = live;
    return p;
}

void Give(void* p) noexcept {
    if (p == nullptr) return;
    // Read before free, while the block still exists.
    live -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

namespace Allocations {

std::size_t Live() {
    return live;
}

void ResetPeak() {
    peak = live;
}

std::size_t Peak() {
    return peak;
}

}  // namespace Allocations

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so a failed Take becomes
    // null here.
    try {
        return Take(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Take(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return TakeAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return TakeAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    Give(p);
}
void operator delete[](void* p) noexcept {
    Give(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Give(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Give(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Give(p);
}
