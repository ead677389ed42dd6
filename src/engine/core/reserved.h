#pragma once

#include <vector>

namespace engine {

/// An empty list with room for so many entries: for members that must not have to grow in the middle of play.
template <class T>
std::vector<T> reserved(std::size_t room = 256) {
    std::vector<T> list;
    list.reserve(room);
    return list;
}

}  // namespace engine
