#pragma once

#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "engine/assets/asset.h"

/// Plain values to bytes and back. Every target is little-endian.
namespace engine {

using Bytes = std::span<const std::byte>;

class MalformedData : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A 64-bit digest, for checksums and cache keys. `seed` chains one digest into the next.
std::uint64_t digestOf(Bytes bytes, std::uint64_t seed = 0);
inline std::uint64_t digestOf(std::string_view text, std::uint64_t seed = 0) {
    return digestOf(std::as_bytes(std::span(text.data(), text.size())), seed);
}

/// Whether a value is nothing but its bytes. (GLM's vectors are, though they do not count as trivially copyable.)
template <class T>
inline constexpr bool isPlain = std::is_standard_layout_v<T>&& std::is_trivially_destructible_v<T>;

class ByteWriter {
public:
    template <class T>
    void value(const T& value) {
        static_assert(isPlain<T>);
        raw({reinterpret_cast<const std::byte*>(&value), sizeof(T)});
    }
    void text(std::string_view text);
    void raw(Bytes bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    /// Stored as the changes in the elements' first bytes, then in their second, and so on, which compresses well.
    template <class T>
    void array(const std::vector<T>& elements) {
        static_assert(isPlain<T>);
        value(std::uint32_t(elements.size()));
        planes(reinterpret_cast<const std::byte*>(elements.data()), elements.size(), sizeof(T));
    }

    const BlobData& bytes() const { return bytes_; }
    BlobData take() { return std::move(bytes_); }

private:
    void planes(const std::byte* elements, std::size_t count, std::size_t size);

    BlobData bytes_;
};

/// Reads what a ByteWriter wrote. Throws MalformedData rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : rest_(bytes) {}

    template <class T>
    T value() {
        T read;
        std::memcpy(static_cast<void*>(&read), raw(sizeof(T)).data(), sizeof(T));
        return read;
    }
    std::string text();
    Bytes raw(std::uint64_t size);
    /// The length of a list whose entries take at least `leastBytesEach`.
    std::size_t count(std::size_t leastBytesEach);
    template <class T>
    std::vector<T> array() {
        std::vector<T> elements(count(sizeof(T)));
        planes(reinterpret_cast<std::byte*>(elements.data()), elements.size(), sizeof(T));
        return elements;
    }

    Bytes rest() const { return rest_; }

private:
    void planes(std::byte* elements, std::size_t count, std::size_t size);

    Bytes rest_;
};

inline void expectData(bool holds, const char* otherwise) {
    if (!holds) throw MalformedData(otherwise);
}

}  // namespace engine
