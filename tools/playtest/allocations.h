#pragma once

#include <cstdint>

namespace playtest {

/// How often this thread has called operator new.
std::uint64_t allocationCount();

}  // namespace playtest
