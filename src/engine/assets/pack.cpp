/*
 * Opens an asset pack, checks it from end to end and serves what is in it. Archive reads the
 * header, then the digest, then the table, and keeps the file open. For each kind of data a Source
 * makes itself the current AssetSource, and passes requests to Archive::load, which reads,
 * inflates and decodes. MalformedData from any of these steps becomes a PackError that names the
 * file.
 */
#include "engine/assets/pack.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <mutex>
#include <utility>

#include "engine/assets/pack_format.h"
#include "engine/core/heap.h"

namespace engine {
namespace {

/// The file, and where each asset lies in it.
class Archive {
public:
    explicit Archive(const std::filesystem::path& path) : path_(path.string()), file_(path, std::ios::binary) {
        if (!file_) refuse("is missing");
        orRefuse([&] {
            const auto header = ByteReader(read(0, sizeof(PackHeader))).value<PackHeader>();
            expectData(header.magic == PackHeader().magic, "it is no asset pack");
            // This throws PackError, which orRefuse does not catch, so the text is not wrapped in
            // "is damaged".
            if (header.version != PackHeader().version) refuse("belongs to another version of the game");
            // Must come before readTable: it sets the fileSize_ that read checks against, and
            // vouches for the table's bytes.
            verify(header);
            readTable(header);
        });
    }

    bool contains(AssetKind kind, std::string_view name) const { return tables_[std::size_t(kind)].contains(name); }

    template <class Decode>
    auto load(AssetKind kind, std::string_view name, Decode decode) {
        const auto& table = tables_[std::size_t(kind)];
        const auto found = table.find(name);
        if (found == table.end()) refuse("belongs to another version of the game");
        const PackEntry& entry = found->second;
        return orRefuse([&] { return decode(inflate(read(dataStart_ + entry.offset, entry.packedSize), entry.size)); });
    }

private:
    [[noreturn]] void refuse(std::string_view problem) const {
        throw PackError(fmt::format("The asset pack {} {}: build or install the game again.", path_, problem));
    }

    template <class Work>
    std::invoke_result_t<Work> orRefuse(Work work) const {
        try {
            return work();
        } catch (const MalformedData& fault) {
            refuse(fmt::format("is damaged ({})", fault.what()));
        }
    }

    // The bounds are checked before the memory is taken, so a wrong size in the table cannot ask
    // for more than the file holds. The lock keeps seek and read together when several threads
    // load at once.
    BlobData read(std::uint64_t offset, std::size_t size) {
        expectData(offset + size <= fileSize_, "it ends too early");
        BlobData bytes(size);
        const std::lock_guard turn(reading_);
        file_.seekg(std::streamoff(offset)).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
        expectData(bool(file_), "it ends too early");
        return bytes;
    }

    void verify(const PackHeader& header) {
        fileSize_ = std::uint64_t(file_.seekg(0, std::ios::end).tellg());
        expectData(fileSize_ == header.fileSize, "it has the wrong length");
        std::uint64_t digest = 0;
        // The last block may be shorter: 100000 bytes after the header are read as 65536 and
        // 34464.
        for (std::uint64_t at = sizeof header; at < fileSize_; at += packDigestBlock)
            digest = digestOf(read(at, std::size_t(std::min<std::uint64_t>(packDigestBlock, fileSize_ - at))), digest);
        expectData(digest == header.digest, "its checksum is wrong");
    }

    void readTable(const PackHeader& header) {
        const BlobData table = read(sizeof header, header.tableSize);
        dataStart_ = sizeof header + table.size();
        // Rows lie back to back without a count, so the loop runs until the table is used up. If a
        // name comes twice within a kind, the later row wins.
        for (ByteReader in(table); !in.rest().empty();) {
            const auto kind = std::size_t(in.value<AssetKind>());
            // The byte may hold any number, and it is about to be used as an index.
            expectData(kind < tables_.size(), "an asset is of no known kind");
            std::string name = in.text();
            tables_[kind][std::move(name)] = in.value<PackEntry>();
        }
    }

    std::string path_;
    std::ifstream file_;
    std::mutex reading_;
    // Starts at the header's size so that the header itself can pass the bounds check in read;
    // verify then puts in the real length.
    std::uint64_t fileSize_ = sizeof(PackHeader), dataStart_ = 0;
    // One map for each AssetKind, by its number, so the 4 must grow with that enum. The
    // transparent comparison lets a string_view be looked up without making a string.
    std::array<std::map<std::string, PackEntry, std::less<>>, 4> tables_;
};

/// Serves one kind of asset for as long as it lives.
template <class Data, AssetKind kind, auto decode>
class Source : public AssetSource<Data> {
public:
    // Remembers the source that was current and puts it back at the end, so sources must go in the
    // reverse order of their coming.
    Source(Archive& archive) : archive_(archive), previous_(std::exchange(AssetSource<Data>::current, this)) {}
    ~Source() override { AssetSource<Data>::current = previous_; }

    bool contains(std::string_view name) const override { return archive_.contains(kind, name); }
    Data load(std::string_view name) const override { return archive_.load(kind, name, decode); }

private:
    Archive& archive_;
    const AssetSource<Data>* previous_;
};

BlobData asItIs(BlobData bytes) { return bytes; }

}  // namespace

struct AssetPack::Contents {
    explicit Contents(const std::filesystem::path& file) : archive(file) {}

    // Must stay the first member: the sources refer to it, so it has to be built before them and
    // destroyed after them. If it throws, no source has been installed yet.
    Archive archive;
    Source<PictureData, AssetKind::picture, decodePicture> pictures{archive};
    Source<MeshData, AssetKind::mesh, decodeMesh> meshes{archive};
    Source<SoundData, AssetKind::sound, decodeSound> sounds{archive};
    Source<BlobData, AssetKind::blob, asItIs> blobs{archive};
};

AssetPack::AssetPack(const std::filesystem::path& file) : contents_(std::make_unique<Contents>(file)) {
    returnLargeBlocksAtOnce();
}
// Defined here because the unique_ptr needs the whole of Contents to delete it, and the header
// only declares it.
AssetPack::~AssetPack() = default;

}  // namespace engine
