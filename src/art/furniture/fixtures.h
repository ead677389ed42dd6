#pragma once

#include "art/paints.h"

/// The furniture and clutter that never moves. Every piece stands on its origin and faces +z.
namespace art::fixtures {

// Tables and the like. Their tops are flat, at the given height.
Mesh table(Vec3 size, const Paint& wood);
Mesh workTable(Vec3 size, const Paint& wood);
Mesh desk(Vec3 size);
Mesh squarePiano(Vec3 size);
Mesh altar(Vec3 size);
Mesh tomb(Vec3 size);
Mesh cot(Vec3 size);

// Seats.
Mesh chair(const Paint& wood, const Paint& seat);
Mesh rockingChair();
Mesh sofa(float width, const Paint& cover);  ///< A narrow one is an armchair.
Mesh settle(float width, const Paint& wood);
Mesh bench(Vec3 size, const Paint& wood);
Mesh stool();

// Storage.
enum class Goods { books, jars, tins, linen, bolts, bottles, skulls, plates };
Mesh shelves(Vec3 size, const Paint& wood, Goods goods);
Mesh wallShelf(float width, Goods goods);
Mesh crate(Vec3 size);
Mesh trunk(Vec3 size, const Paint& cover);
Mesh barrel(const Paint& staves);
Mesh cask();
Mesh sacks();
Mesh woodpile(Vec2 size);
Mesh heap(float radius, const Paint& stuff);
Mesh dustSheet(Vec3 size);  ///< Something tall-backed, under a sheet.

// Fires.
Mesh fireplace();
Mesh tiledStove();
Mesh kitchenRange();
Mesh boiler();
Mesh saunaStove();
Mesh washCopper();
Mesh chimneyStack(float height);

// Washing and work.
Mesh bathtub();
Mesh lavatory();
Mesh sink();
Mesh mangle();
Mesh washingLine(float length);  ///< Hangs from its origin.
Mesh panRack();                  ///< Hangs from its origin.
Mesh sewingMachine();
Mesh spinningWheel();
Mesh toolBoard();
Mesh grindstone();
Mesh choppingBlock();
Mesh tyres();
Mesh ladder();
Mesh bucket();
Mesh broom();

// Ironwork and timber.
Mesh bars(Vec2 size);
Mesh shackles();
Mesh hoist(float drop);  ///< Hangs from its origin.
Mesh pipe(const MeshBuilder::Points3& path, float radius);
Mesh pitProps(Vec2 size);
Mesh boardScreen(Vec2 size);
Mesh gate();

// Lights. Each has its flame at the height given beside it.
Mesh candle();
Mesh candleCluster();
inline constexpr float candleFlame = 0.62f;
Mesh candelabrum();
Mesh oilLamp();
inline constexpr float lampFlame = 0.95f;
Mesh sconce();
Mesh wallLantern();
Mesh grating();  ///< Set into a ceiling, with the night above it.
// These hang from their origin, with the light `drop` below it.
Mesh chandelier(float drop);
Mesh pendant(float drop, const Paint& shade);
Mesh hangingLantern(float drop);

// Ornaments and toys.
Mesh papers();
Mesh bottles();
Mesh jugAndBasin();
Mesh deadFlowers();
Mesh placeSetting();
Mesh bones();
Mesh globe();
Mesh birdcage();
Mesh rockingHorse();
Mesh dollsHouse();
Mesh toyBlocks();
Mesh cocoon(float drop);  ///< Hangs from its origin.

// On walls and floors.
enum class Subject { parson, widow, child, moor, church, sampler, scribble, mirror };
Mesh framed(Subject subject, Vec2 size);
Mesh cross(float height);
Mesh antlers();
Mesh coatHooks();
enum class Weave { medallion, runner, roses, rag };
Mesh rug(Weave weave, Vec2 size, Color tint = {});
/// Where the paper has come off a wall, and the plaster after it.
Mesh peeling(int seed);
Mesh fallenPlaster(int seed);

/// Half-transparent pictures, to be laid over other things.
enum class Mark { cobweb, damp, puddle, blood, scratches, hands, tally, leaves };
Texture mark(Mark mark);

// Out of doors.
Mesh bareTree(float height, int seed);
Mesh weeds(int seed);
Mesh gravestone(int seed);
Mesh handcart();

}  // namespace art::fixtures
