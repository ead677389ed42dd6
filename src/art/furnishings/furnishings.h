#pragma once

#include "art/kit/mesh_builder.h"

/// The things that can be knocked over, and others that give the player away. Each stands on its origin and faces +z.
namespace art::furnishings {

Mesh tripodTable(const Paint& wood);
Mesh standardLamp(Color shadeColor);
Mesh tallCandlestick(const Paint& metal);
Mesh ladderBackChair();
Mesh coatStand();
Mesh plate();
Mesh grille();
Mesh teaChest();
Mesh bustOnPedestal();
Mesh milkCan();

Mesh mannequinBody();
/// Its origin is at the neck.
Mesh mannequinHead();
inline constexpr float mannequinNeck = 2.55f;

enum class Subject { parson, widow, child, moonlitChurch, deadTree, fruit };
/// A painting in its frame, with its origin in the middle.
Mesh framedPicture(Subject subject, Vec2 size);

Mesh longCaseClock();
/// Hangs from its origin.
Mesh pendulum();
inline const Vec3 pendulumPivot{0, 2.95f, 0.12f};

Mesh warpedBoards(Vec2 size);

}  // namespace art::furnishings
