/*
 * Models and paints Morvid's head: the porcelain mask and its picture, the eyes, the teeth and the
 * hair. `halfWidth` gives the outline and `relief` the depth, and `onMask` joins them to the frame
 * of the head, so that eyes and teeth sit on the same surface as the sheet. paintMask uses the
 * same outline, eye and mouth as the model, and modelHead lays the picture on straight from the
 * front, so a change to one of those moves paint and shape together.
 */
#include "art/figures/morvid_figure.h"
#include "art/figures/tailoring.h"
#include "art/kit/canvas.h"

// The mask is drawn and modelled in one frame: x across the face and y up it, both in units, from between the eyes.
namespace art {
namespace {

constexpr float maskSpan = 0.8f;  ///< What its picture covers, each way.
constexpr float maskTop = 0.27f, maskChin = -0.45f;
// Halfway between maskTop and maskChin. The mask is 0.72 tall, so a picture of 0.8 leaves 0.04 to
// spare above and below.
const Vec2 pictureMiddle{0, -0.09f};
const Vec2 eye{0.098f, 0};

// A soft spot that is 1 at the centre, 0.37 at one radius and 0.02 at two. With a centre that has
// the y of `p` itself it depends on x alone, which is how the runs, the lips and the streaks get
// their columns.
float bump(Vec2 p, Vec2 center, Vec2 radii) {
    const Vec2 d = (p - center) / radii;
    return std::exp(-glm::dot(d, d));
}

float halfWidth(float y) {
    // The mask is widest at y = -0.04, and each half has its own reach and roundness. The divisors
    // go slightly past the top and the chin, so the ends stay open: the half width is 0.071 at the
    // top and 0.023 at the chin. Further out `up` passes 1 and the power of a negative number
    // gives NaN, so y has to stay within the mask.
    const float up = y > -0.04f ? (y + 0.04f) / (maskTop + 0.05f) : (y + 0.04f) / (maskChin + 0.035f);
    return 0.228f * std::pow(1 - up * up, y > -0.04f ? 0.42f : 0.62f);
}

/// How far the mask stands in front of the point between the eyes.
float relief(Vec2 p) {
    const Vec2 folded{std::abs(p.x), p.y};
    // `across` stops at 1 because a point beyond the outline would soon make the root in `dome`
    // negative.
    const float across = std::min(folded.x / halfWidth(p.y), 1.0f), up = (p.y + 0.08f) / 0.38f;
    // About 0 between the eyes and falling back by some 0.16 at the sides, so the other numbers
    // can be read as heights over the face.
    const float dome = 0.2f * std::sqrt(1 - 0.97f * across * across) * std::sqrt(1.05f - 0.85f * up * up) - 0.2f;
    // The one bump that is subtracted makes the sockets. Brows and cheeks use the folded x and so
    // come in pairs, while the nose and the chin lie on the middle line and need none of that.
    return dome - 0.05f * bump(folded, eye, {0.062f, 0.05f}) + 0.016f * bump(folded, {0.09f, 0.075f}, {0.09f, 0.03f}) +
           0.024f * bump(folded, {0.135f, -0.115f}, {0.055f, 0.045f}) + 0.05f * bump(p, {0, -0.125f}, {0.03f, 0.04f}) +
           0.022f * bump(p, {0, -0.05f}, {0.022f, 0.07f}) + 0.03f * bump(p, {0, -0.39f}, {0.05f, 0.05f});
}

// `proud` goes straight forward along z and not along the slope of the surface, so near the sides
// it lifts a point by less than its number.
Vec3 onMask(Vec2 p, float proud = 0) { return morvidFaceInHead + Vec3(p, relief(p) + proud); }

/// The line of her grin.
float mouthY(float x) { return -0.262f + 3.4f * x * x; }

// Neighbouring points of a list are joined. Branches begin at a point of another crack, such as
// (0.012, 0.2), so moving that point means changing it in both lists.
float toCracks(Vec2 p) {
    static const std::vector<std::vector<Vec2>> cracks = {
        {{-0.02f, 0.28f}, {0.012f, 0.2f}, {-0.012f, 0.15f}, {0.04f, 0.11f}, {0.05f, 0.075f}, {0.085f, 0.04f}},
        {{0.012f, 0.2f}, {0.07f, 0.19f}, {0.1f, 0.215f}},
        {{-0.012f, 0.15f}, {-0.06f, 0.135f}, {-0.08f, 0.15f}},
        {{0.12f, -0.03f}, {0.135f, -0.08f}, {0.11f, -0.115f}, {0.125f, -0.17f}},
        {{0.135f, -0.08f}, {0.18f, -0.075f}, {0.22f, -0.1f}},
        {{0.02f, -0.31f}, {-0.005f, -0.35f}, {0.015f, -0.39f}, {-0.01f, -0.45f}},
        {{-0.23f, 0.05f}, {-0.18f, 0.03f}, {-0.16f, 0.01f}}};
    float nearest = 1;
    for (const auto& crack : cracks)
        for (std::size_t i = 1; i < crack.size(); ++i)
            nearest = std::min(nearest, toSegment(p, crack[i - 1], crack[i]));
    return nearest;
}

/// A piece has broken out of her cheek, and shows what grins behind the painted smile.
float toBreak(Vec2 p) {
    // Only on her left or right as the points say, never mirrored: x stays positive. The point at
    // 0.24 is outside the outline, which is about 0.218 wide there, so the break runs off the edge
    // of the mask.
    static const std::vector<Vec2> edge = {{0.005f, -0.255f}, {0.03f, -0.21f},   {0.06f, -0.205f}, {0.085f, -0.165f},
                                           {0.125f, -0.168f}, {0.16f, -0.13f},   {0.24f, -0.15f},  {0.2f, -0.3f},
                                           {0.12f, -0.305f},  {0.085f, -0.335f}, {0.05f, -0.305f}, {0.02f, -0.312f}};
    return toPolygon(p, edge);
}

Color paintMask(Vec2 uv) {
    // Turns a place in the picture into one on the mask; modelHead does the reverse. For example,
    // v = 0.6125 gives 0.1125 * 0.8 - 0.09 = 0, the height of the eyes.
    const Vec2 p = (uv - 0.5f) * maskSpan + pictureMiddle, folded{std::abs(p.x), p.y};
    const Color black = rgb(0x060405), ink = rgb(0x241a18);
    Color color = blend(rgb(0xeee6d6), rgb(0xa89c84), 0.7f * glm::smoothstep(0.45f, 0.85f, fractalNoise(uv, {6, 5})));
    // Each call paints over the earlier ones, so the order of the lines is the order of the
    // layers. Amounts may exceed 1: with 1.3 * bump the middle of a spot is solid, wherever the
    // bump is above 0.77.
    const auto lay = [&](Color paint, float amount) { color = blend(color, paint, clamp01(amount)); };

    lay(rgb(0x8a7f6c), 0.3f * coverage(cellNoise(uv, 15, 3).toEdge - 0.015f, 0.03f));
    // The height is held within the mask, since the picture is larger and `halfWidth` gives NaN
    // outside.
    lay(rgb(0x4b4640), 0.8f * glm::smoothstep(0.62f, 1.05f, folded.x / halfWidth(glm::clamp(p.y, maskChin, maskTop))));
    lay(rgb(0x6a6058), 0.55f * bump(folded, {0.14f, -0.2f}, {0.05f, 0.06f}));
    lay(rgb(0xb4524c), 0.6f * bump(folded, {0.132f, -0.118f}, {0.04f, 0.034f}));
    lay(rgb(0x6a6058), 0.5f * bump(folded, {0.036f, -0.09f}, {0.013f, 0.06f}));
    lay(ink, 1.3f * bump(folded, {0.017f, -0.158f}, {0.012f, 0.008f}));

    // Hollow eyes that have run, under brows as thin as a doll's.
    const float run = smoothNoise({uv.x, 0}, {70, 1}, 5), below = std::max(-p.y, 0.0f);
    // The noise is read along x alone, so a column of the picture has one length and the stains
    // run straight down. Below the middle of an eye a noise of 0.5 gives 0.03 + 0.06 = 0.09, and
    // one of 1 gives 0.27.
    lay(ink, coverage(below - 0.03f - 0.24f * run * run * bump(folded, {eye.x, p.y}, {0.04f, 1}), 0.05f) *
                 float(p.y < 0) * 1.1f * bump(folded, {eye.x, p.y}, {0.042f, 1}));
    lay(rgb(0x33262a), 1.25f * bump(folded, eye, {0.078f, 0.066f}));
    // Shears the eye so that its outer corner is higher: 0.06 out from the middle it has risen by
    // 0.018.
    const Vec2 slanted{folded.x, p.y - 0.3f * (folded.x - eye.x)};
    lay(black, coverage(toEllipse(slanted, eye, {0.06f, 0.041f}), 0.007f));
    const float brow = 0.118f - 7 * (folded.x - 0.125f) * (folded.x - 0.125f);
    lay(ink, coverage(std::abs(p.y - brow) - 0.003f, 0.003f) * coverage(std::abs(folded.x - 0.11f) - 0.065f, 0.02f));

    const float lips = 0.021f * bump(folded, {0.016f, p.y}, {0.042f, 1});
    lay(rgb(0x74121a), coverage(std::abs(p.y - mouthY(p.x)) - lips + 0.002f, 0.003f));
    lay(black, coverage(std::abs(p.y - mouthY(p.x)) - 0.0035f, 0.003f) * coverage(folded.x - 0.14f, 0.03f));

    lay(ink, coverage(toCracks(p) - 0.0022f, 0.003f));
    // First the rim, 0.007 wider than the hole, then the dark inside on top of it. The other way
    // round the rim would cover the hole. Both come after the mouth, so the painted grin stops at
    // the break.
    lay(rgb(0x7d705e), coverage(toBreak(p) - 0.007f, 0.003f));
    lay(rgb(0x160708), coverage(toBreak(p), 0.003f));
    return color;
}

/// Mostly black, with a few grey locks.
Paint lockPaint(float noise) { return plain(blend(rgb(0x1c1a1a), rgb(0x6e6b64), noise * noise * noise)); }

MeshData modelHead(Texture picture) {
    MeshBuilder mesh;
    // She is met in the dark, where the mask is the first thing to show.
    mesh.paint({picture, {}, 1, 0.42f});
    constexpr int rowCount = 22, columnCount = 16;
    std::vector<MeshBuilder::Points3> rows(rowCount + 1);
    for (int row = 0; row <= rowCount; ++row) {
        const float y = blend(maskChin, maskTop, float(row) / rowCount);
        for (int column = 0; column <= columnCount; ++column) {
            // Even steps of angle, scaled to go from -1 to 1, set the columns closer together at
            // the sides, where the mask curves away most: the step is 0.16 in the middle and 0.07
            // at the edge.
            const float across = std::sin((float(column) / columnCount - 0.5f) * 2.4f) / std::sin(1.2f);
            rows[std::size_t(row)].push_back(onMask({across * halfWidth(y), y}));
        }
    }
    mesh.sheet(rows);

    mesh.paint(lockPaint(0)).ellipsoid({0, 0.13f, 0.03f}, {0.235f, 0.3f, 0.215f}, 10);
    mesh.paint(plain(rgb(0x4a433c))).ellipsoid({0, -0.12f, 0.08f}, {0.13f, 0.2f, 0.12f}, 6);

    MeshData data = mesh.finish();
    // Nobody sees the inside of the mask, which is the sheet's second side.
    const auto inside = data.indices.begin() + 6 * rowCount * columnCount;
    data.indices.erase(inside, inside + 6 * rowCount * columnCount);
    // Surface 0 is the first paint, the picture. Its vertices get their place in it from their x
    // and y, so the drawing isn't stretched by the uneven columns; hair and neck keep their own.
    for (Vertex& vertex : data.vertices)
        if (vertex.surface == 0)
            vertex.uv = (Vec2(vertex.position - morvidFaceInHead) - pictureMiddle) / maskSpan + 0.5f;
    return data;
}

}  // namespace

Mesh morvidHead() {
    const Texture picture = makeSurface("morvid mask", paintMask);
    // The picture is copied into the lambda, so the shape can be made after this function has
    // returned.
    return Mesh::declare("morvid head", [picture] { return modelHead(picture); });
}

Mesh morvidEyes() {
    return makeMesh("morvid eyes", [](MeshBuilder& mesh) {
        for (const float sign : {-1.0f, 1.0f}) {
            const Vec2 middle{sign * eye.x * 0.97f, 0.002f};
            // White, so that the colour of the Renderer decides the glow. The pupil is set further
            // out and ends at 0.0305, in front of the eyeball's 0.026.
            mesh.paint(glowing(rgb(0xffffff))).ellipsoid(onMask(middle, 0.012f), {0.023f, 0.023f, 0.014f}, 10);
            mesh.paint(glowing(rgb(0x000000))).sphere(onMask(middle, 0.023f), 0.0075f, 6);
        }
    });
}

Mesh morvidTeeth() {
    return makeMesh("morvid teeth", [](MeshBuilder& mesh) {
        for (int i = 0; i < 6; ++i) {
            // The teeth are on one side only, at x from 0.034 to 0.147, behind the break in the
            // cheek. They meet a little below the painted grin and follow its curve.
            const float x = 0.034f + 0.0225f * float(i), bite = mouthY(x) - 0.012f - 0.1f * x;
            for (const float up : {-1.0f, 1.0f}) {
                // The length differs between the upper and the lower tooth, but `lean` doesn't use
                // `up`, so the two tips of a pair still meet.
                const float length = 0.036f + 0.016f * hashNoise(i, int(up)), lean = 0.008f * (hashNoise(i, 7) - 0.5f);
                mesh.paint(glowing(blend(rgb(0xcbbd92), rgb(0x85744c), hashNoise(i, 3, int(up))), 0.3f));
                mesh.cone(onMask({x + up * 0.004f, bite + up * length}, -0.002f), onMask({x + lean, bite}, 0.006f),
                          0.0125f, 0.006f, 5);
            }
        }
    });
}

Mesh morvidHair() {
    return makeMesh("morvid hair", [](MeshBuilder& mesh) {
        constexpr int locks = 11;
        const Vec3 crown{0, 0.13f, 0.07f};
        for (const float sign : {-1.0f, 1.0f}) {
            for (int i = 0; i < locks; ++i) {
                // From the parting and over the skull: first beside the mask, last down the nape.
                const float round = blend(0.85f, 3.05f, float(i) / (locks - 1));
                // Angles are measured from the front: 0.85 is beside the mask and 3.05 nearly at
                // the middle of the back. Dividing by locks - 1 makes the last lock reach that
                // end.
                const Vec3 out{sign * std::sin(round), 0, std::cos(round)};
                const float length = 0.4f + 0.25f * hashNoise(i, int(sign), 1);
                mesh.paint(lockPaint(hashNoise(i, int(sign), 5)));
                mesh.tube({crown + Vec3(0, 0.3f - 0.06f * out.z * out.z, out.z * 0.2f),
                           crown + out * Vec3(0.15f, 0, 0.24f) + Vec3(0, 0.23f, 0),
                           crown + out * 0.245f + Vec3(0, 0.04f, 0), crown + out * 0.25f - Vec3(0, length, 0)},
                          0.066f, 3, 0.008f);
            }
        }
    });
}

Mesh morvidTresses(float sign) {
    return makeMesh(named("morvid tresses", sign), [&](MeshBuilder& mesh) {
        for (int i = 0; i < 9; ++i) {
            const auto noise = [&](int seed) { return hashNoise(i, int(sign), seed); };
            // The origin is the temple, where addMorvidShape puts this mesh. The nine roots go
            // back from z = 0.1 to -0.124. A separate seed for each property keeps them
            // independent, and the same on every run.
            const Vec3 root{0, 0, 0.1f - 0.028f * float(i)}, out{sign * (0.03f + 0.04f * noise(2)), 0, 0};
            // The 0.3 in place of 0.5 lets the tips stray forward more than back, from -0.036 to
            // 0.084. Further up the lock takes 0.4 of it the other way, which gives it a wave.
            const Vec3 stray{0.1f * (noise(3) - 0.5f), 0, 0.12f * (noise(4) - 0.3f)};
            const Vec3 fall = axis::down * (0.85f + 0.55f * noise(1));
            mesh.paint(lockPaint(noise(6)));
            mesh.tube(
                {root, root + out + fall * 0.25f, root + out * 0.3f - stray * 0.4f + fall * 0.65f, root + stray + fall},
                0.04f, 3, 0.004f);
        }
    });
}

}  // namespace art
