/*
 * Feeds arbitrary bytes to the pack reader and to the decoders of single formats, looking for any
 * outcome other than a normal return or the two exceptions caught at the end. The first byte picks
 * the reader and the rest is its input. Pack input is resealed and written to a file in memory
 * before it is opened. If the run is given a corpus folder, valid samples of each format are first
 * written there as starting points.
 */
#include "engine/assets/pack.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fstream>

#include "bake/pack_writer.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/scenery.h"

namespace {

using namespace engine;

/// An input's first byte chooses the reader, since few changes would get past the compression to the inner ones.
enum class Reader : std::uint8_t { pack, picture, mesh, sound, scenery, navigation, count };

constexpr std::string_view assetName = "sample";

/// With the right length and checksum, as a pack that was damaged on purpose would have them.
BlobData sealed(Bytes bytes) {
    auto header = ByteReader(bytes).value<PackHeader>();
    header.fileSize = bytes.size();
    // The digest is chained: it starts from zero, and each block is hashed with the result of the
    // block before it, so the blocks must be taken in order. The last block may be shorter than
    // the others.
    header.digest = 0;
    for (std::size_t at = sizeof header; at < bytes.size(); at += packDigestBlock)
        header.digest = digestOf(bytes.subspan(at, std::min(packDigestBlock, bytes.size() - at)), header.digest);
    ByteWriter out;
    out.value(header);
    out.raw(bytes.subspan(sizeof header));
    return out.take();
}

void write(const std::filesystem::path& file, Bytes bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The contains check skips a type that has no sample in the pack, since a mutated pack may well
// have lost it.
template <class... Data>
void loadSamples() {
    ((AssetSource<Data>::current->contains(assetName) ? void(AssetSource<Data>::current->load(assetName)) : void()),
     ...);
}

void readPack(Bytes bytes) {
    // The memory file is made on the first call and serves all later inputs, so no call leaks a
    // descriptor. Opening it for output truncates it, so a short input keeps no tail of a longer
    // one.
    static const std::string file = "/proc/self/fd/" + std::to_string(memfd_create("pack", 0));
    write(file, sealed(bytes));
    const AssetPack pack(file);
    loadSamples<PictureData, MeshData, SoundData, BlobData>();
}

void writeSeeds(const std::filesystem::path& folder) {
    const PictureData small{2, 2, std::vector<Pixel>(4)};
    const PictureData large{256, 256, std::vector<Pixel>(256 * 256, {90, 60, 30, 255})};
    const MeshData mesh{std::vector<Vertex>(3), {0, 1, 2}, {Texture()}};
    const SoundData sound{22050, std::vector<std::int16_t>(100, 999)};
    // The samples share one name, because loadSamples asks each asset type for that name only.
    // They must be declared before addDeclaredAssets collects them.
    Texture::declare(assetName, [=] { return small; });
    Mesh::declare(assetName, [=] { return mesh; });
    Sound::declare(assetName, [=] { return sound; });
    tools::PackWriter writer;
    writer.addDeclaredAssets();
    writer.addBlob(std::string(assetName), BlobData(20));

    int count = 0;
    auto seed = [&](Reader reader, BlobData bytes) {
        // Puts the reader's number in front, where LLVMFuzzerTestOneInput takes it off again.
        bytes.insert(bytes.begin(), std::byte(reader));
        write(folder / std::to_string(count++), bytes);
    };
    seed(Reader::pack, writer.finish());
    seed(Reader::picture, tools::encode(small));
    seed(Reader::picture, tools::encode(large));
    seed(Reader::mesh, tools::encode(mesh));
    seed(Reader::sound, tools::encode(sound));
    seed(Reader::scenery, encodeScenery({}));
    seed(Reader::navigation, NavMesh{{{.cornerCount = 3, .triangleCount = 1}}, {{}}}.toBytes());
}

}  // namespace

/// The last argument is the corpus.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // Without arguments the last one is the program itself, and a single input file is no folder
    // either, so neither case writes seeds.
    if (const char* last = (*arguments)[*count - 1]; std::filesystem::is_directory(last)) writeSeeds(last);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::byte* data, std::size_t size) {
    if (size == 0) return 0;
    const Bytes bytes(data + 1, size - 1);
    try {
        // The remainder maps every byte to a reader: 8 % 6 is 2, a mesh. A remainder of 5,
        // navigation, goes to the default branch.
        switch (Reader(int(data[0]) % int(Reader::count))) {
            case Reader::pack: readPack(bytes); break;
            case Reader::picture: decodePicture(bytes); break;
            case Reader::mesh: decodeMesh(bytes); break;
            case Reader::sound: decodeSound(bytes); break;
            case Reader::scenery: decodeScenery(bytes); break;
            default: NavMesh::fromBytes({bytes.begin(), bytes.end()}).nearest(Vec3(0));
        }
    } catch (const PackError&) {
    } catch (const MalformedData&) {
    }
    return 0;
}
