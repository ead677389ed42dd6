/*
 * Defines the shared materials as small values that pair a surface picture with a tint and a
 * repeat, the length that one picture covers. Related materials start from one another or reuse a
 * picture under another tint and repeat. Most are brace lists that go by position, so the order of
 * Paint's fields matters here.
 */
#include "art/paints.h"

#include "art/surfaces/surfaces.h"

namespace art::paints {

// The other bare woods are this one with a new tint, so a change to the picture, repeat or grain
// reaches them all.
Paint oak() { return {.surface = surfaces::grain(), .tint = rgb(0x937553), .repeat = 1.7f, .grained = true}; }
Paint walnut() { return oak().tinted(rgb(0x654b39)); }
Paint mahogany() { return oak().tinted(rgb(0x6b3f33)); }
Paint pine() { return oak().tinted(rgb(0xb69b74)); }
Paint oldWood() { return oak().tinted(rgb(0x837a6e)); }
Paint paintedWood(Color color) {
    return {.surface = surfaces::wornPaint(), .tint = color, .repeat = 3, .grained = true};
}
Paint planks(Color color) { return {surfaces::planks(), color, 4}; }
// The repeat equals the row's height, so one picture fills it exactly.
Paint panelling(Color color) { return {surfaces::panelling(), color, panellingHeight}; }

// Steel, brass and copper are tinted from this, and follow its picture and repeat; rust and sheet
// iron don't.
Paint iron() { return {surfaces::mottle(), rgb(0x4a4b50), 1.5f}; }
Paint steel() { return iron().tinted(rgb(0xa2a8ae)); }
Paint rust() { return {surfaces::rust(), rgb(0xb9a090), 2}; }
Paint sheetIron(Color color) { return {surfaces::plates(), color, 2.1f}; }
Paint brass() { return iron().tinted(rgb(0xcfa650)); }
Paint copper() { return iron().tinted(rgb(0xc27848)); }
Paint enamel(Color color) { return {surfaces::wornPaint(), color, 2.5f}; }

Paint cloth(Color color) { return {surfaces::weave(), color, 1.2f}; }
Paint linen() { return cloth(rgb(0xd9d2bd)); }
Paint velvet(Color color) { return {surfaces::mottle(), color, 2}; }
// A small repeat makes small pads: 2.2 units of cloth hold four pictures.
Paint quilted(Color color) { return {surfaces::quilting(), color, 0.55f}; }
Paint ticking() { return {surfaces::ticking(), rgb(0xd2c9b2), 1.5f}; }
Paint sacking() { return {surfaces::weave(), rgb(0xa38c62), 2.4f}; }
Paint leather(Color color) { return {surfaces::mottle(), color, 1}; }
Paint rope() { return {surfaces::weave(), rgb(0xb39b6a), 1.6f}; }
Paint paper() { return {surfaces::mottle(), rgb(0xe6dbba), 3}; }

Paint china() { return plain(rgb(0xe2e0d6)); }
Paint darkGlass() { return plain(rgb(0x2a4234)); }
// No picture, and the only list here that sets a fourth field.
Paint wax() { return {{}, rgb(0xe8dcb8), 2, 0.35f}; }
Paint flame() { return glowing(rgb(0xffdf96)); }
Paint bone() { return {surfaces::mottle(), rgb(0xd8cfb2), 1}; }
Paint rubber() { return plain(rgb(0x28282a)); }
Paint soot() { return plain(rgb(0x0e0d0d)); }

// Shares plaster's picture, but at 2.5 instead of 5.5, so the marks come out less than half as
// large.
Paint stone(Color color) { return {surfaces::plaster(), color, 2.5f}; }
Paint rubble(Color color) { return {surfaces::rubble(), color, 3.6f}; }
Paint ashlar(Color color) { return {surfaces::ashlar(), color, 3.8f}; }
Paint brick(Color color) { return {surfaces::brick(), color, 3}; }
Paint plaster(Color color) { return {surfaces::plaster(), color, 5.5f}; }
Paint wallTiles(Color color) { return {surfaces::tiles(), color, 2.4f}; }
Paint slates() { return {surfaces::ashlar(), rgb(0x4e5662), 3}; }
Paint floorboards(Color color) { return {surfaces::planks(), color, 4.5f}; }
Paint parquet(Color color) { return {surfaces::parquet(), color, 3.6f}; }
Paint chequer(Color color) { return {surfaces::chequer(), color, 4}; }
Paint flagstones(Color color) { return {surfaces::flagstones(), color, 4.4f}; }
Paint gravel() { return {surfaces::gravel(), rgb(0x9a958a), 3.5f}; }
Paint earth() { return {surfaces::gravel(), rgb(0x6b5d4b), 2.2f}; }

Paint wallpaper(Pattern pattern, Color ground, Color figure) {
    // Both colours are drawn into the picture, so the tint keeps its default.
    return {surfaces::wallpaper(pattern, ground, figure), {}, 2.75f};
}

}  // namespace art::paints
