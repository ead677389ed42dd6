#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace engine {

/// Its text is one plain line that says what to do.
class PackError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// While it lives, assets come from this file and their recipes never run. Open it before the first scene is loaded.
class AssetPack {
public:
    /// Checks the whole file. Throws PackError if it is missing, cut short, damaged or of another version; so does
    /// reading an asset, should the file go bad later.
    explicit AssetPack(const std::filesystem::path& file);
    ~AssetPack();

private:
    struct Contents;
    std::unique_ptr<Contents> contents_;
};

}  // namespace engine
