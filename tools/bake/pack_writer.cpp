/*
 * Collects encoded, deflated assets in a map sorted by kind and name, and lays them out as header,
 * table and data. Assets are added first, either from the declared ones or as ready blobs, and
 * finish then reads the map without changing it. The sorted map is what makes the layout
 * independent of the order of adding.
 */
#include "bake/pack_writer.h"

#include "bake/parallel.h"

namespace tools {

using namespace engine;

template <class Data>
void PackWriter::addDeclared(AssetKind kind, bool inThreads) {
    std::vector<std::pair<Asset<Data>, Packed*>> fresh;
    for (const Asset<Data>& asset : Asset<Data>::all()) {
        if (asset.name().starts_with(runTimePrefix)) continue;
        // Pointers into a std::map stay valid while others are inserted, so `fresh` may keep the
        // address of the slot until the workers fill it.
        const auto [slot, isNew] = assets_.try_emplace({kind, std::string(asset.name())});
        if (!isNew) continue;
        fresh.emplace_back(asset, &slot->second);
        // Blobs and meshes have data() called here first, one by one on the calling thread, before
        // the workers start.
        if (!inThreads) asset.data();
    }
    // Each call fills only its own slot and leaves the map's structure alone, so no lock is
    // needed.
    inParallel(fresh.size(), 1, [&](std::size_t i) {
        const BlobData bytes = encode(fresh[i].first.data());
        *fresh[i].second = {deflate(bytes), bytes.size()};
    });
}

void PackWriter::addDeclaredAssets() {
    // The recipes of blobs and meshes may read the scene and declare other assets.
    addDeclared<BlobData>(AssetKind::blob, false);
    addDeclared<MeshData>(AssetKind::mesh, false);
    // Pictures and sounds come last, so that those declared by the recipes above are taken in too.
    addDeclared<PictureData>(AssetKind::picture, true);
    addDeclared<SoundData>(AssetKind::sound, true);
}

void PackWriter::addBlob(std::string name, Bytes bytes) {
    // Replaces a blob of the same name, whereas addDeclared keeps what is there.
    assets_[{AssetKind::blob, std::move(name)}] = {deflate(bytes), bytes.size()};
}

BlobData PackWriter::finish() const {
    ByteWriter body;
    // Offsets count from the start of the data, not of the file: packed sizes of 100 and 40 give
    // offsets 0 and 100. The data must therefore follow in the same order as the table.
    std::uint32_t offset = 0;
    for (const auto& [key, packed] : assets_) {
        body.value(key.first);
        body.text(key.second);
        body.value(PackEntry{offset, std::uint32_t(packed.bytes.size()), std::uint32_t(packed.fullSize)});
        offset += std::uint32_t(packed.bytes.size());
    }
    PackHeader header;
    // Taken before the data is appended, while the body holds nothing but the table.
    header.tableSize = std::uint32_t(body.bytes().size());
    for (const auto& asset : assets_) body.raw(asset.second.bytes);

    const Bytes bytes = body.bytes();
    header.fileSize = sizeof header + bytes.size();
    // Each block's digest is fed into the next. The result covers the table and the data but not
    // the header, which holds it.
    for (std::size_t at = 0; at < bytes.size(); at += packDigestBlock)
        header.digest = digestOf(bytes.subspan(at, std::min(packDigestBlock, bytes.size() - at)), header.digest);
    ByteWriter file;
    file.value(header);
    file.raw(bytes);
    return file.take();
}

std::pair<std::size_t, std::size_t> PackWriter::tally(AssetKind kind) const {
    std::size_t count = 0, bytes = 0;
    for (const auto& [key, packed] : assets_) {
        if (key.first != kind) continue;
        ++count;
        bytes += packed.bytes.size();
    }
    return {count, bytes};
}

}  // namespace tools
