/*
 * Computes digests and turns values into bytes and back. Reader and writer mirror each other, so a
 * change to the layout on one side needs the same change on the other.
 */
#include "engine/assets/bytes.h"

#include <utility>

#include "engine/core/random.h"

namespace engine {

std::uint64_t digestOf(Bytes bytes, std::uint64_t seed) {
    // The last word is padded with zeros; mixing in the size tells real trailing zeros from
    // padding.
    std::uint64_t digest = seed ^ bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min<std::size_t>(8, bytes.size() - at));
        digest = Random(digest ^ word).next();
    }
    return digest;
}

void ByteWriter::text(std::string_view text) {
    value(std::uint32_t(text.size()));
    raw(std::as_bytes(std::span(text.data(), text.size())));
}

void ByteWriter::planes(const std::byte* elements, std::size_t count, std::size_t size) {
    std::size_t to = bytes_.size();
    bytes_.resize(to + count * size);
    for (std::size_t plane = 0; plane < size; ++plane) {
        std::uint8_t previous = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto current = std::uint8_t(elements[i * size + plane]);
            // Differences wrap at 256: going from 250 to 4 stores 10, and the reader's 250 + 10
            // wraps back to 4.
            bytes_[to++] = std::byte(current - std::exchange(previous, current));
        }
    }
}

std::string ByteReader::text() {
    const Bytes letters = raw(count(1));
    return {reinterpret_cast<const char*>(letters.data()), letters.size()};
}

Bytes ByteReader::raw(std::uint64_t size) {
    // Compared at 64 bits, before the size is narrowed.
    expectData(size <= rest_.size(), "it ends too early");
    const Bytes taken = rest_.first(std::size_t(size));
    rest_ = rest_.subspan(taken.size());
    return taken;
}

std::size_t ByteReader::count(std::size_t leastBytesEach) {
    const auto length = value<std::uint32_t>();
    // Checked before the caller allocates. Dividing avoids an overflow: 100 bytes left allow at
    // most 12 entries of 8.
    expectData(length <= rest_.size() / leastBytesEach, "a list is longer than its data");
    return length;
}

void ByteReader::planes(std::byte* elements, std::size_t count, std::size_t size) {
    const std::byte* from = raw(count * size).data();
    for (std::size_t plane = 0; plane < size; ++plane) {
        // Restarts for each plane, as the writer's `previous` does.
        std::uint8_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) elements[i * size + plane] = std::byte(sum += std::uint8_t(*from++));
    }
}

}  // namespace engine
