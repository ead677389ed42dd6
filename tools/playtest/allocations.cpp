#include "playtest/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t count = 0;
}

std::uint64_t playtest::allocationCount() { return count; }

// The sanitizer's own operators know more about misuse, and nobody measures under it.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++count;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#endif
