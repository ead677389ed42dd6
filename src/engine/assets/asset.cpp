/*
 * Keeps one program-wide registry for each kind of asset and hands out small ids as handles.
 * Declaring stores a name and a recipe; the data is made or loaded when first asked for, and again
 * after a release.
 */
#include "engine/assets/asset.h"

#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/scene/world.h"

namespace engine {

namespace {

/// All assets of one kind. They belong to the program, not to a world or a scene.
template <class Data>
struct Registry {
    struct Entry {
        std::string name;
        typename Asset<Data>::Recipe recipe;
        std::optional<Data> data;
    };

    // Built on first use, so assets can be declared even while other globals are being
    // initialised.
    static Registry& instance() {
        static Registry registry;
        return registry;
    }

    // A deque does not move its entries as it grows at the end. The keys of `ids` and the
    // references that `data` returns depend on that.
    std::deque<Entry> entries;                                ///< By id - 1.
    std::unordered_map<std::string_view, std::uint32_t> ids;  ///< The keys point into the entries.
};

}  // namespace

Pixel toPixel(Color color) {
    const auto byte = [](float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

template <class Data>
Asset<Data> Asset<Data>::declare(std::string_view name, Recipe recipe) {
    if (const auto* source = AssetSource<Data>::current;
        source && !source->contains(name) && !name.starts_with(runTimePrefix))
        reportLoadFault(fmt::format("the asset pack has no \"{}\"", name));
    // The first declaration of a name wins, and a later recipe is dropped.
    if (const Asset known = named(name)) return known;

    auto& registry = Registry<Data>::instance();
    registry.entries.push_back({std::string(name), std::move(recipe), {}});
    // The key must view the entry's own copy of the name, as the caller's text may not last. The
    // size after the push is the id, so the first asset gets 1 and 0 stays free for none.
    registry.ids.emplace(registry.entries.back().name, std::uint32_t(registry.entries.size()));
    return named(name);
}

template <class Data>
Asset<Data> Asset<Data>::named(std::string_view name) {
    const auto& ids = Registry<Data>::instance().ids;
    Asset asset;
    if (const auto found = ids.find(name); found != ids.end()) asset.id_ = found->second;
    return asset;
}

template <class Data>
std::vector<Asset<Data>> Asset<Data>::all() {
    std::vector<Asset> assets(Registry<Data>::instance().entries.size());
    for (std::size_t i = 0; i < assets.size(); ++i) assets[i].id_ = std::uint32_t(i + 1);
    return assets;
}

template <class Data>
std::string_view Asset<Data>::name() const {
    return id_ ? Registry<Data>::instance().entries[id_ - 1].name : std::string_view();
}

template <class Data>
const Data& Asset<Data>::data() const {
    static const Data none;
    if (!id_) return none;
    auto& entry = Registry<Data>::instance().entries[id_ - 1];
    if (!entry.data) {
        // The pack goes first, then the recipe; with neither, the data is empty. The result is
        // kept, so this runs once until a release.
        const auto* source = AssetSource<Data>::current;
        if (source && source->contains(entry.name)) {
            entry.data = source->load(entry.name);
        } else {
            entry.data = entry.recipe ? entry.recipe() : none;
        }
    }
    return *entry.data;
}

template <class Data>
void Asset<Data>::releaseData() const {
    // References obtained from `data` end here.
    if (id_) Registry<Data>::instance().entries[id_ - 1].data.reset();
}

// The members are defined in this file, so a new kind of data needs its own line here to link.
template class Asset<PictureData>;
template class Asset<MeshData>;
template class Asset<SoundData>;
template class Asset<BlobData>;

}  // namespace engine
