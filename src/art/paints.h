#pragma once

#include "art/kit/mesh_builder.h"

/// The materials that the whole house shares. Their pictures are nearly colourless, so `tinted` gives any of them
/// another colour.
namespace art::paints {

// Wood.
Paint oak();
Paint walnut();    ///< Dark and polished: the good furniture.
Paint mahogany();  ///< Dark red.
Paint pine();      ///< Pale and bare: kitchen, crates, benches.
Paint oldWood();   ///< Grey and weathered.
Paint paintedWood(Color color = rgb(0xcfc8b2));
Paint planks(Color color = rgb(0x857058));  ///< Upright boards with gaps between them.
Paint panelling(Color color);               ///< One row of raised panels, `panellingHeight` high.
inline constexpr float panellingHeight = 1.6f;

// Metal.
Paint iron();
Paint steel();
Paint rust();
Paint sheetIron(Color color);  ///< Riveted plates.
Paint brass();
Paint copper();
Paint enamel(Color color = rgb(0xdcd8c6));  ///< Chipped paint on metal: fridge, bath, car.

// Soft things.
Paint cloth(Color color);
Paint linen();
Paint velvet(Color color = rgb(0x682b30));
Paint quilted(Color color);
Paint ticking();  ///< A mattress's stripes.
Paint sacking();
Paint leather(Color color = rgb(0x5e3a26));
Paint rope();
Paint paper();

// Small things.
Paint china();
Paint darkGlass();  ///< Opaque: bottles, dials.
Paint wax();
Paint flame();
Paint bone();
Paint rubber();
Paint soot();  ///< The black of holes and hearths.

// Masonry and ground.
Paint stone(Color color = rgb(0x8d8b84));  ///< One piece, without joints.
Paint rubble(Color color = rgb(0x8f8a7e));
Paint ashlar(Color color = rgb(0x8d8b84));
Paint brick(Color color = rgb(0x8f5d4c));
Paint plaster(Color color = rgb(0xc4bca8));
Paint wallTiles(Color color = rgb(0xc5d0c8));
Paint slates();
Paint floorboards(Color color = rgb(0x896e53));
Paint parquet(Color color = rgb(0x8e6b4a));
Paint chequer(Color color = rgb(0xc9c0aa));
Paint flagstones(Color color = rgb(0x85827a));
Paint gravel();
Paint earth();

enum class Pattern { stripes, damask, sprigs, trellis, stars, ferns };
Paint wallpaper(Pattern pattern, Color ground, Color figure);

}  // namespace art::paints
