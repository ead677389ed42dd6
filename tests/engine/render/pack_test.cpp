/*
 * Writes a picture, a surface, a mesh and a sound into an asset pack and checks what comes back.
 * An opened pack is read through the current AssetSource of each data type. The fixture declares
 * its assets as members, so they exist before packOfEverything gathers what is declared. Two tests
 * then damage bytes, one in the finished file, where opening must refuse it, and one in the
 * encoded data, where the decoders stand alone.
 */
#include "engine/assets/pack.h"

#include <unistd.h>

#include "art/kit/canvas.h"
#include "art/kit/mesh_builder.h"
#include "bake/files.h"
#include "bake/light/scenery_baker.h"
#include "bake/pack_writer.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace {

using namespace engine;

class Pack : public WorldTest {
protected:
    ~Pack() override { std::filesystem::remove(file); }

    static BlobData packOfEverything() {
        tools::PackWriter writer;
        writer.addDeclaredAssets();
        return writer.finish();
    }
    std::string complaintAbout(const BlobData& bytes) const {
        tools::replaceFile(file, bytes);
        return complaint();
    }
    std::string complaint() const {
        try {
            // Opening does the checking, so the pack is dropped at once and an empty string means
            // that it was accepted.
            const AssetPack pack(file);
        } catch (const PackError& error) {
            return error.what();
        }
        return "";
    }

    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's file.
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) / fmt::format("{}.pack", getpid());
    Texture wall = art::makeSurface("pack wall", [](Vec2 uv) { return Color{uv.x, uv.y, 0.5f}; });
    Texture icon = art::makeTexture("pack icon", 5, 3, [](Vec2 uv) { return Color{uv.x, 0, 1, uv.y}; });
    Mesh crate = art::makeMesh("pack crate", [&](art::MeshBuilder& m) { m.paint({wall}).box({}, {1, 2, 3}, 0.1f); });
    Sound chime = Sound::declare("pack chime", [] {
        SoundData sound;
        for (int i = 0; i < 3001; ++i)
            sound.samples.push_back(std::int16_t(32000 * std::sin(i * 0.3) * std::exp(-i * 0.002)));
        return sound;
    });
};

TEST_F(Pack, GivesBackWhatWentIn) {
    tools::replaceFile(file, packOfEverything());
    const AssetPack pack(file);

    const auto& pictures = *AssetSource<PictureData>::current;
    // The small picture has 5 * 3 = 15 pixels and must return byte for byte, unlike the surface,
    // mesh and sound, which are compared with tolerances.
    EXPECT_EQ(std::memcmp(pictures.load("pack icon").pixels.data(), icon.data().pixels.data(), 15 * sizeof(Pixel)), 0);
    const Pixel corner = pictures.load("pack wall").pixels.at(250);
    EXPECT_LT(glm::distance(Vec3(corner.r, corner.g, corner.b), Vec3(250, 0, 128)), 6);

    const MeshData mesh = AssetSource<MeshData>::current->load("pack crate");
    EXPECT_EQ(mesh.indices, crate.data().indices);
    EXPECT_EQ(mesh.surfaces, crate.data().surfaces);
    EXPECT_LT(glm::distance(mesh.vertices.back().position, crate.data().vertices.back().position), 0.001f);

    const SoundData sound = AssetSource<SoundData>::current->load("pack chime");
    ASSERT_EQ(sound.samples.size(), chime.data().samples.size());
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        ASSERT_NEAR(sound.samples[i], chime.data().samples[i], 2 + 1000 * std::exp(-0.002 * double(i))) << i;
}

TEST_F(Pack, ABadFileIsRefusedInOnePlainLine) {
    // This has to come first: complaintAbout writes the file, after which it is no longer missing.
    EXPECT_NE(complaint().find("is missing: build or install"), std::string::npos);
    const BlobData good = packOfEverything();
    EXPECT_EQ(complaintAbout(good), "");
    // The cuts leave nothing, only the first 20 bytes, and all but the last byte.
    for (std::size_t length : {std::size_t(0), std::size_t(20), good.size() - 1})
        EXPECT_NE(complaintAbout({good.begin(), good.begin() + long(length)}).find("damaged"), std::string::npos)
            << length;
    // Each place must bring its own message, so the more specific checks have to speak before the
    // checksum, which a change in the middle of the file reaches.
    const std::pair<std::size_t, const char*> flips[] = {
        {0, "no asset pack"}, {8, "another version"}, {15, "damaged"}, {good.size() / 2, "checksum"}};
    for (const auto& [place, words] : flips) {
        BlobData bad = good;
        // Exclusive or with a non-zero value is sure to change the byte.
        bad[place] ^= std::byte(0x40);
        EXPECT_NE(complaintAbout(bad).find(words), std::string::npos) << place;
    }
}

TEST_F(Pack, DecodersSurviveDamageThatSlipsPastTheChecksum) {
    // The scenery decoder needs real input, so a scene with one fixed crate is loaded before the
    // bake.
    world.addScene("Test", [&] { Object::create("Crate").add<Renderer>(crate, Mobility::fixed); });
    world.load("Test");
    // The data is encoded directly, without the pack around it, so no checksum stands before the
    // decoders.
    const std::pair<BlobData, std::function<void(Bytes)>> decoders[] = {
        {tools::encode(icon.data()), decodePicture},
        {tools::encode(crate.data()), decodeMesh},
        {tools::encode(chime.data()), decodeSound},
        {encodeScenery(tools::bakeScenery(tools::draftLight)), decodeScenery}};
    Random random;
    for (const auto& [good, decode] : decoders) {
        int refused = 0;
        for (int round = 0; round < 300; ++round) {
            BlobData bad = good;
            // Odd rounds aim at the first bytes, where damage can upset the reading of all that
            // follows, and even rounds at the whole length. The new byte can equal the old one, so
            // a round may leave the data intact.
            bad[std::size_t(random.integer(0, round % 2 ? 40 : int(bad.size())))] = std::byte(random.next());
            // Rounds 0, 5, 10 and so on are cut short as well, 300 / 5 = 60 in all, which is the
            // least number of refusals expected.
            if (round % 5 == 0) bad.resize(std::size_t(random.integer(0, int(bad.size()))));
            try {
                decode(bad);
            } catch (const MalformedData&) {
                ++refused;
            }
        }
        EXPECT_GE(refused, 60) << "at least all that were cut short";
    }
}

}  // namespace
