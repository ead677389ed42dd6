#pragma once

#include <map>

#include "bake/encoders.h"
#include "engine/assets/pack_format.h"

namespace tools {

/// Gathers assets and lays them out as a pack. The result does not depend on the order in which they came.
class PackWriter {
public:
    /// Runs the recipes of all declared assets that are not in the pack yet.
    void addDeclaredAssets();
    void addBlob(std::string name, engine::Bytes bytes);

    engine::BlobData finish() const;
    /// The number of assets of a kind, and the bytes that they take.
    std::pair<std::size_t, std::size_t> tally(engine::AssetKind kind) const;

private:
    struct Packed {
        engine::BlobData bytes;
        std::size_t fullSize = 0;
    };

    template <class Data>
    void addDeclared(engine::AssetKind kind, bool inThreads);

    std::map<std::pair<engine::AssetKind, std::string>, Packed> assets_;
};

}  // namespace tools
