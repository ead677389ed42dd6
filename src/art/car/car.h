#pragma once

#include "art/mechanisms/cabinets.h"

/// An old two-door saloon. Its origin is on the ground in its middle; it faces +z and is driven from the left.
namespace art::car {

inline constexpr float halfLength = 3.7f, halfWidth = 1.5f, waist = 1.62f;
inline const Vec3 driversEye{-0.58f, 2.16f, -0.5f};

// Where the separate pieces belong. A lid's origin is on its hinge.
inline const Vec3 bonnetHinge{0, 1.6f, 1.25f}, bootHinge{0, 1.6f, -1.95f};
inline constexpr float bonnetLength = 2.15f, bootLength = 1.45f, lidWidth = 1.76f;
inline const Vec3 doorMiddle{1.43f, 1.08f, 0.22f}, doorSize{1.82f, 1.06f, 0.14f};
inline const Vec3 rearBumperMiddle{0, 0.68f, -3.58f};
inline const Vec3 filler{-1.5f, 1.3f, -2.95f};
inline const Vec3 bootFloor{0, 0.98f, -2.6f};
inline const Vec3 blockTop{-0.08f, 1.17f, 2.3f}, batteryTray{0.56f, 1.0f, 2.7f}, plugSocket{-0.6f, 1.12f, 2.6f};
/// Faces the seats.
inline const Pose gloveBoxPose = at({0.62f, 1.14f, 0.92f}, 180);
Hollow gloveBox();

Paint coachwork();
Paint chrome();

/// With the cabin and the engine bay, and without the pieces below.
Mesh body();
Mesh glass();
Mesh bonnet();
Mesh bootLid();
/// Its outside faces +z.
Mesh passengerDoor();
Mesh rearBumper();
Mesh fillerCap();
Mesh gloveBoxLid();

/// The gasket on which the cylinder head sits, with the heads of its bolts, which stand at `boltPlace`.
Mesh headFlange();
Vec3 boltPlace(int bolt);
Mesh looseBolt();
Mesh looseCable();

void addCabin(MeshBuilder& mesh);
void addEngineBay(MeshBuilder& mesh);

}  // namespace art::car
