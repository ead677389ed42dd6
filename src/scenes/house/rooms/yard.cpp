/*
 * Builds two walled places under the open sky and the parts of the house that show above their
 * walls. Both take the same finish, coping and weeds, the last two laid along the walls that the
 * shell works out from the plan. The shell's lining stops at gardenWallHeight, so the house fronts
 * begin there and carry on upwards. Coping and fronts are written in the plan's own coordinates
 * and therefore added at the origin.
 */
#include <algorithm>

#include "art/building/exterior.h"
#include "art/building/windows.h"
#include "art/kit/canvas.h"
#include "engine/render/renderer.h"
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

namespace {

// The top of the main boarded walls on both fronts. The slate roofs start 0.3 below it, so that
// they overlap the boards.
constexpr float eavesHeight = 14.6f;

// The sky shape makes the shell build no ceiling, stop the walls at gardenWallHeight and glaze
// their windows from outside.
shell::Finish walledIn() {
    return {.walls = rubble(rgb(0x99988f)),
            .floor = gravel().tinted(rgb(0x8c8880)),
            .shape = Ceiling::sky,
            .trim = stone(rgb(0xafaca2)),
            .mouldings = false};
}

void addCoping(Decor& room, const plan::Room& plot) {
    room.put(
        Vec3(0), art::makeMesh(art::named("coping", plot.name), [&](art::MeshBuilder& m) {
            m.paint(ashlar(rgb(0xa7a59d)));
            float height = 0.3f;  // Each length is a little higher than the last, so that their corners do not flicker.
            for (const shell::Wall& wall : shell::wallsOf(plot))
                m.group(wall.pose, [&] {
                    // The four lengths come out 0.32, 0.34, 0.36 and 0.38 high, going north, east,
                    // south and west.
                    m.box({0, shell::gardenWallHeight + 0.1f, -0.03f}, {wall.length, height += 0.02f, 0.36f}, 0.06f);
                });
        }));
}

/// The upper storeys and roofs, as they rise over the yard's north wall.
void addSouthFront(Decor& room) {
    const art::Paint boards = planks(rgb(0x8d5e51));
    // wallAt collects the plan's openings that lie in this plane, so the boards, frames and sashes
    // below match the real doors and windows.
    const shell::Wall front = shell::wallAt(at({0, 0, plan::yard.northZ()}, plan::south), 36.5f, 18);
    const shell::Wall gable = shell::wallAt(front.pose, 9, 18);
    room.put(
        Vec3(0), art::makeMesh("south front", [&](art::MeshBuilder& m) {
            shell::coverWall(m.paint(boards), front, shell::gardenWallHeight, eavesHeight);
            shell::coverWall(m, gable, eavesHeight, 18);
            shell::frameHoles(m.paint(paintedWood()), front, plan::upperY, 18);
            // The uprights at 4.5 edge the gable, which is 9 wide, and rise to 18; those at 18.2
            // edge the main wall and stop at the eaves.
            for (float x : {-18.2f, -4.5f, 4.5f, 18.2f})
                m.boxBetween({x - 0.25f, shell::gardenWallHeight, -0.36f},
                             {x + 0.25f, std::abs(x) < 5 ? 18 : eavesHeight, -0.2f});
            m.box({0, plan::atticY, -0.25f}, {36.4f, 0.35f, 0.16f});
            for (float side : {-1.0f, 1.0f}) {
                m.paint(boards).boxBetween({side * 4.4f, eavesHeight, -0.2f}, {side * 4.5f, 18, 5});
                // Each slope is 14.4 wide about x = 11.7, so it runs from the gable's side at 4.5
                // out to 18.9, past the corner upright.
                m.paint(slates()).beam({side * 11.7f, eavesHeight - 0.3f, -1}, {side * 11.7f, 22, 9}, {14.4f, 0.25f});
                m.paint(brick()).box({side * 10, 21.5f, 6}, {1.8f, 5, 1.6f}).box({side * 10, 24, 6}, {2.2f, 0.4f, 2});
            }
        }));
    shell::glazeFromOutside(room.root, front, plan::upperY, 18);
    room.put({0, 18, 4.25f}, art::gabledRoof({9, 4, 9}, boards));
}

/// The back of the house, as it shows from the lane, with the hoist shaft as a tower beside it.
void addNorthFront(Decor& room) {
    const float z = plan::lane.southZ() - 0.1f, from = plan::cellarY + shell::gardenWallHeight;
    const float west = -29, tower = plan::hoistShaft.fromX - 0.4f, towerEast = plan::hoistShaft.toX + 0.4f;
    const float towerZ = plan::hoistShaft.toZ + 0.4f, towerTop = 21;
    // These are not the real windows, which lie behind the front: they stand where the light for those passes through.
    std::vector<Vec3> windows;
    for (float x : {-25.0f, -19.0f, -13.2f})
        for (float y : {5.3f, 11.3f}) windows.emplace_back(x, y, z);
    const Mesh front = art::makeMesh("north front", [&](art::MeshBuilder& m) {
        // Takes its points as (x, z), left before right as seen from the side that shows; swapping
        // them would turn the face round.
        const auto upright = [&](Vec2 left, Vec2 right, float top) {
            m.face({{left.x, from, left.y}, {right.x, from, right.y}, {right.x, top, right.y}, {left.x, top, left.y}});
        };
        m.paint(planks(rgb(0x8a5c4e)));
        upright({west, z}, {tower, z}, eavesHeight);
        m.paint(brick());
        // The tower's side starts 2 behind the front, as far back as the roof goes, so that it
        // closes the end of the slope.
        upright({tower, z - 2}, {tower, towerZ}, towerTop);
        upright({tower, towerZ}, {towerEast, towerZ}, towerTop);
        m.paint(slates()).face({{west, eavesHeight - 0.3f, z + 0.8f},
                                {tower, eavesHeight - 0.3f, z + 0.8f},
                                {tower, 20, z - 2},
                                {west, 20, z - 2}});
        m.paint(paintedWood());
        for (Vec3 window : windows) m.box(window, {Vec2(plan::windowSize) + 0.5f, 0.1f});
    });
    // The light for the real windows has to pass through this front, so it must not cast a shadow.
    shell::addFixed(room.root, front).get<Renderer>()->castsShadow = false;
    // Only the window at x = -25, y = 5.3, whose sum is -19.7, passes false to roomView; the next
    // lowest sum is -13.7.
    for (Vec3 window : windows)
        room.put(window + Vec3(0, 0, 0.3f),
                 art::sash(Vec2(plan::windowSize), art::roomView(window.x + window.y > -14)));
}

void addWoodshedRoof(Decor& room) {
    // It clears the highest point of the shed's inside.
    const Vec3 size{12.7f, 3.4f, 13.7f};
    room.put(plan::woodshed.middle(shell::gardenWallHeight + 0.1f), art::gabledRoof(size, planks(rgb(0x8d5e51))));
}

void addWeeds(Decor& room, const plan::Room& plot) {
    int seed = 0;
    for (const shell::Wall& wall : shell::wallsOf(plot)) {
        for (float along = 0.8f - wall.length / 2; along < wall.length / 2;
             along += 1.1f + 2 * art::hashNoise(++seed, 1)) {
            // The gaps are grown by 0.8, so a doorway with its sill at 0 starts at -0.8 and keeps
            // weeds away, while a window with its sill at 1.5 starts at 0.7 and lets them grow
            // beneath it.
            const auto blocks = [&](const shell::Patch& gap) {
                return gap.min.y < 0 && along > gap.min.x && along < gap.max.x;
            };
            const std::vector<shell::Patch> gaps = wall.gaps(0.8f);
            if (std::none_of(gaps.begin(), gaps.end(), blocks))
                room.put(wall.pose * at({along, 0, 0.35f}), weeds(seed % 4));
        }
    }
}

}  // namespace

void yard(Decor& room) {
    room.line(walledIn());
    addCoping(room, plan::yard);
    addSouthFront(room);
    addWoodshedRoof(room);
    addWeeds(room, plan::yard);

    room.stand(plan::yardBench, bench(plan::yardBench.size, oldWood()));
    room.hang(room.west(-6.5f), gate());
    room.stand({plan::yard.point(-13.4f, -15.4f), 0, {1.1f, 5, 1.1f}}, bareTree(13, 1));
    room.against(room.east(-4.6f), handcart());
    // The gravestones use up 0 to 3 and the trees go on from 4, which gives them the variants 2,
    // 3, 2, 3, 2.
    int seed = 0;
    for (float x : {5.4f, 12.4f, -8.0f, -10.2f}) room.stand(room.floor(x, -17), gravestone(seed++));
    for (Vec2 beyond : {Vec2(-20, -11), Vec2(-6, -22), Vec2(7, -23), Vec2(-21, -2), Vec2(19, -3.5f)})
        room.put(room.floor(beyond.x, beyond.y, beyond.x * 30), bareTree(16, 2 + seed++ % 2));

    room.lantern(room.north(12, 3.2f));
    room.lantern(room.north(-5.6f, 3.2f));
    room.lantern(room.east(-13.7f, 3.2f));
    room.lantern(room.west(-10.6f, 3.2f));
    room.candles(plan::yard.point(6.2f, -16.2f));
    room.candles(plan::yard.point(-8.9f, -16.3f));
    room.markFloor(-12.6f, -14.6f, Mark::leaves, 6);
    room.markFloor(6, -9, Mark::leaves, 5);
    room.markFloor(-13, -3.4f, Mark::leaves, 4.6f);
    room.markFloor(-2.6f, -7, Mark::puddle, 5);
}

void lane(Decor& room) {
    room.line(walledIn());
    addCoping(room, plan::lane);
    addNorthFront(room);
    addWeeds(room, plan::lane);
    // The trees alternate between x = -21.6 and x = -8.4 while z goes from 35 to 60 in steps of 5,
    // each turned 70 further than the last.
    for (int i = 0; i < 6; ++i)
        room.put(room.floor(i % 2 ? -8.4f : -21.6f, 35 + 5 * float(i), 70 * float(i)), bareTree(16, 2 + i % 2));
    room.lantern(room.south(-19.8f, 3.3f));
    room.lantern(room.south(-10.2f, 3.3f));
    for (float z : {40.0f, 52.0f}) room.lantern(room.west(z, 3.3f));
}

}  // namespace scenes::rooms
