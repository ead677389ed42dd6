#pragma once

#include <cstddef>

namespace engine {

/// Where a cell lies in a grid that is stored row by row.
constexpr std::size_t gridIndex(int x, int y, int width) {
    return std::size_t(y) * std::size_t(width) + std::size_t(x);
}

}  // namespace engine
