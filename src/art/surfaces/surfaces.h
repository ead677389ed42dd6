/*
 * Declares one function per surface, each of which paints its texture point by point through
 * `makeSurface`; only `wallpaper` takes parameters, and it builds its name from them.
 */
#pragma once

#include "art/paints.h"

/// The tiling pictures behind the paints.
namespace art::surfaces {

Texture grain();
Texture planks();
Texture parquet();
Texture panelling();
Texture wornPaint();
Texture mottle();
Texture rust();
Texture plates();
Texture weave();
Texture ticking();
Texture quilting();

Texture plaster();
Texture rubble();
Texture ashlar();
Texture brick();
Texture tiles();
Texture chequer();
Texture flagstones();
Texture gravel();

Texture wallpaper(paints::Pattern pattern, Color ground, Color figure);

}  // namespace art::surfaces
