/*
 * Draws pictures as functions from a uv position to a colour and puts them on thin cards. Shapes
 * are signed distances, negative inside; the smallest of several joins them, and coverage turns
 * the result into an amount of paint. The public functions pass such a picture to card, which
 * makes a texture of it and lays that on a box. In the pictures v runs upwards.
 */
#include "art/items/item_kit.h"
#include "art/items/items.h"
#include "art/kit/canvas.h"

namespace art::item {
namespace {

using Stroke = std::vector<Vec2>;

float toStroke(Vec2 p, const Stroke& stroke) {
    // A stroke with fewer than two points keeps this huge distance and so leaves no mark.
    float nearest = 1e9f;
    for (std::size_t i = 1; i < stroke.size(); ++i) nearest = std::min(nearest, toSegment(p, stroke[i - 1], stroke[i]));
    return nearest;
}

Color oldPaper(Vec2 uv) {
    // Zero in the middle and rising from 0.12 inside the border, so the paper browns towards its
    // edges; the noise adds stains.
    const float edge = glm::smoothstep(-0.12f, 0.02f, toBox(uv, Vec2(0.5f), Vec2(0.5f)));
    return blend(rgb(0xf3e8c8), rgb(0xb8985e), clamp01(edge * 0.6f + fractalNoise(uv, {4, 4}, 4, 81) * 0.4f - 0.12f));
}

Color codeNoteAt(Vec2 uv) {
    // Static, so the strokes are built once and not for each point of the picture.
    static const Stroke code[] = {
        {{0.24f, 0.2f}, {0.24f, 0.56f}, {0.11f, 0.32f}, {0.29f, 0.32f}},
        {{0.35f, 0.55f}, {0.49f, 0.56f}, {0.4f, 0.2f}},
        {{0.54f, 0.48f}, {0.6f, 0.56f}, {0.6f, 0.2f}},
        {{0.71f, 0.55f}, {0.86f, 0.56f}, {0.77f, 0.41f}, {0.87f, 0.35f}, {0.85f, 0.23f}, {0.71f, 0.21f}},
    };
    float ink = std::min(toBox(uv, {0.5f, 0.72f}, {0.075f, 0.06f}, 0.01f),
                         std::abs(toEllipse(uv, {0.5f, 0.8f}, {0.045f, 0.08f})) - 0.012f);
    for (const Stroke& digit : code) ink = std::min(ink, toStroke(uv, digit) - 0.02f);
    return blend(oldPaper(uv), rgb(0x8a1218), coverage(ink));
}

/// A child's drawing: the teddy belongs in the cradle.
Color messageAt(Vec2 uv) {
    // Shifting the position by up to 0.007 makes the lines waver as if drawn by hand. The paper is
    // sampled at the unshifted uv.
    const Vec2 p = uv + (smoothNoise(uv, {12, 12}, 82) - 0.5f) * 0.014f;
    // Folding x about 0.24 draws both halves at once: the ear at 0.065 appears at x = 0.175 and
    // 0.305.
    const Vec2 mirrored{std::abs(p.x - 0.24f), p.y};
    const float teddy = std::min({toCircle(mirrored, {0, 0.7f}, 0.075f), toCircle(mirrored, {0.065f, 0.78f}, 0.032f),
                                  toEllipse(mirrored, {0, 0.54f}, {0.08f, 0.11f}),
                                  toSegment(mirrored, {0.04f, 0.6f}, {0.13f, 0.54f}) - 0.025f,
                                  toSegment(mirrored, {0.04f, 0.47f}, {0.08f, 0.4f}) - 0.03f});
    static const Stroke lines[] = {
        {{0.4f, 0.72f}, {0.55f, 0.8f}, {0.68f, 0.76f}, {0.73f, 0.63f}},
        {{0.67f, 0.67f}, {0.73f, 0.63f}, {0.77f, 0.7f}},
        {{0.57f, 0.56f}, {0.62f, 0.43f}, {0.85f, 0.43f}, {0.9f, 0.63f}, {0.83f, 0.55f}, {0.57f, 0.56f}},
        {{0.58f, 0.39f}, {0.67f, 0.35f}, {0.8f, 0.35f}, {0.89f, 0.39f}}};
    float ink = 1;
    for (const Stroke& line : lines) ink = std::min(ink, toStroke(p, line) - 0.009f);
    for (const float row : {0.24f, 0.14f})
        if (std::abs(p.x - 0.5f) < 0.38f && smoothNoise({p.x, row}, {14, 9}, 83) > 0.28f)
            ink = std::min(ink, std::abs(p.y - row - 0.02f * std::sin(p.x * 150) * std::sin(p.x * 37)) - 0.009f);
    return blend(blend(oldPaper(uv), rgb(0x9a5a26), coverage(teddy)), rgb(0x2a2a4a), coverage(ink));
}

/// The parsonage at sunrise: the morning that the whole picture grants.
Color paintingAt(Vec2 uv) {
    const Vec2 p = uv + (Vec2(smoothNoise(uv, {40, 30}, 84), smoothNoise(uv, {40, 30}, 85)) - 0.5f) * 0.008f;
    Color color = blend(rgb(0xf7b45c), rgb(0x3f5f9c),
                        glm::smoothstep(0.35f, 1.0f, p.y + fractalNoise(p, {3, 10}, 3, 86) * 0.25f - 0.12f));
    // Paints over whatever is there, so the calls below must go from back to front: sun, hills,
    // path, house, then the tree.
    const auto lay = [&](float distance, unsigned paint) {
        color = blend(color, rgb(paint), coverage(distance, 0.004f));
    };
    lay(toEllipse(p, {0.8f, 0.56f}, {0.09f, 0.12f}), 0xfff0b8);
    lay(p.y - 0.44f - 0.05f * std::sin(p.x * 7), 0x6d7c58);
    lay(p.y - 0.3f - 0.04f * std::sin(p.x * 4 + 1), 0x3f5c38);
    lay(toPolygon(p, {{0.47f, 0.3f}, {0.53f, 0.3f}, {0.74f, -0.01f}, {0.48f, -0.01f}}), 0xcbb080);
    lay(toBox(p, {0.5f, 0.42f}, {0.17f, 0.13f}), 0xe8dcc0);
    lay(std::min(toPolygon(p, {{0.3f, 0.54f}, {0.7f, 0.54f}, {0.62f, 0.72f}, {0.38f, 0.72f}}),
                 toBox(p, {0.43f, 0.74f}, {0.018f, 0.05f})),
        0x8a3428);
    // Folded about x = 0.5, one box gives two windows, at 0.4 and 0.6.
    lay(toBox({std::abs(p.x - 0.5f), p.y}, {0.1f, 0.44f}, {0.028f, 0.045f}), 0xe0a030);
    lay(toBox(p, {0.5f, 0.37f}, {0.03f, 0.08f}), 0x40281c);
    lay(toSegment(p, {0.15f, 0.2f}, {0.16f, 0.6f}) - 0.018f, 0x33241a);
    lay(toEllipse(p, {0.16f, 0.66f}, {0.12f, 0.19f}) + (fractalNoise(p, {14, 14}, 2, 87) - 0.5f) * 0.09f, 0xb85c22);
    return shade(color, 0.88f + 0.18f * fractalNoise(uv, {24, 40}, 2, 88));
}

/// Something flat with a picture on its upper side.
Mesh card(std::string_view name, Vec2 size, float thickness, unsigned edge, Shader picture) {
    const Texture face = makeSurface(name, std::move(picture));
    return makeMesh(name, [&](MeshBuilder& mesh) {
        mesh.paint(finish::vivid(edge)).box({0, thickness / 2, 0}, {size.x, thickness, size.y});
        // Raised 0.004 above the box, since a panel in the plane of its top would flicker.
        mesh.group(lyingAt({0, thickness + 0.004f, 0}),
                   [&] { mesh.paint(finish::vivid(Paint{face})).panel(Vec3(0), size); });
    });
}

}  // namespace

Mesh codeNote() { return card("code note", {0.56f, 0.42f}, 0.02f, 0xd8c8a0, codeNoteAt); }
Mesh message() { return card("message", {0.56f, 0.6f}, 0.02f, 0xd8c8a0, messageAt); }

Mesh picturePiece(int quarter) {
    // Column and row of the quarter, with row 1 on top: 0 gives (0, 1), upper left, and 3 gives
    // (1, 0), lower right. The number must be 0 to 3.
    const Vec2 corner(quarter % 2, 1 - quarter / 2);
    // Halving maps a piece onto its quarter of one painting, so neighbours match at the seam: u =
    // 1 of piece 0 and u = 0 of piece 1 both become 0.5.
    return card(named("picture piece", quarter), picturePieceSize, 0.04f, 0xb89868,
                [corner](Vec2 uv) { return paintingAt((corner + uv) / 2.0f); });
}

}  // namespace art::item
