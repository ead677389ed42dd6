/*
 * Builds what shows of a room as one mesh: floor, walls with frames and mouldings, and a flat or
 * spanning ceiling. addLining drives it: it gets the four walls with their holes, has lineWall
 * cover each, picks the ceiling by shape, and then glazes the windows of those same walls. A paint
 * set on the mesh builder stays in force for what follows, so the order of calls decides the
 * materials. Wall parts are written in the wall's coordinates, with z pointing into the room.
 */
#include "scenes/house/shell/shell.h"

namespace scenes::shell {

namespace {

using art::MeshBuilder;

// Also the margin by which mouldings keep clear of a hole, so that they end where the casing
// begins.
constexpr float casingWidth = 0.28f;
/// Each room lines its own half of a hole.
constexpr float revealDepth = plan::thickness / 2;

/// The room's floor or ceiling, whichever lies at height `y`.
void coverLevel(MeshBuilder& mesh, const plan::Room& room, float y) {
    std::vector<MeshBuilder::Points3> pieces;
    for (const Patch& piece : cutAround(floorOf(room), holesAtHeight(y), Cut::grid)) {
        // For a ceiling the corners run the other way round, so that it faces down. The exact
        // comparison holds because addLining passes room.floor itself.
        const float near = y == room.floor ? piece.min.y : piece.max.y,
                    far = y == room.floor ? piece.max.y : piece.min.y;
        pieces.push_back(
            {{piece.min.x, y, near}, {piece.min.x, y, far}, {piece.max.x, y, far}, {piece.max.x, y, near}});
    }
    mesh.faces(pieces);
}

void addMoulding(MeshBuilder& mesh, const Wall& wall, float from, float to, float depth) {
    const Patch run{{-wall.length / 2, from}, {wall.length / 2, to}};
    mesh.group(wall.pose, [&] {
        for (const Patch& piece : cutAround(run, wall.gaps(casingWidth), Cut::fewest)) {
            const float left = piece.min.x, right = piece.max.x, low = piece.min.y, high = piece.max.y;
            // Taking at most a third of the height keeps a flat front between two slopes: a
            // cornice 0.42 high and 0.14 deep gets 0.14, a skirting 0.38 high and 0.07 deep gets
            // 0.07.
            const float chamfer = std::min(depth, (high - low) / 3);
            // Seen from its end: a flat front with a slope above it, and one below unless it stands on the floor.
            const MeshBuilder::Points2 profile{
                {0, low}, {depth, low > 0 ? low + chamfer : low}, {depth, high - chamfer}, {0, high}};
            mesh.group(at({(left + right) / 2, 0, 0}, plan::west),
                       [&] { mesh.extrude(Vec3(0), profile, right - left); });
        }
    });
}

// Lines all four sides of the hole, from the wall's face at z = 0 backwards; the modulo joins the
// last corner to the first.
void addReveal(MeshBuilder& mesh, const Patch& hole) {
    const MeshBuilder::Points2 corners{hole.min, {hole.min.x, hole.max.y}, hole.max, {hole.max.x, hole.min.y}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        mesh.face({{a, 0}, {a, -revealDepth}, {b, -revealDepth}, {b, 0}});
    }
}

// The parts start 0.02 inside the wall so that no gap shows behind them. The head stands out
// further than the uprights, 0.13 against 0.09, and covers their ends.
void addCasing(MeshBuilder& mesh, const Patch& hole, bool hasSill) {
    const float left = hole.min.x - casingWidth, right = hole.max.x + casingWidth, top = hole.max.y;
    mesh.boxBetween({left, hole.min.y, -0.02f}, {hole.min.x, top, 0.09f});
    mesh.boxBetween({hole.max.x, hole.min.y, -0.02f}, {right, top, 0.09f});
    mesh.boxBetween({left - 0.06f, top, -0.02f}, {right + 0.06f, top + casingWidth + 0.04f, 0.13f}, 0.04f);
    if (hasSill) mesh.boxBetween({left - 0.08f, hole.min.y - casingWidth, -0.02f}, {right + 0.08f, hole.min.y, 0.2f});
}

void lineWall(MeshBuilder& mesh, const Wall& wall, float height, const Finish& finish) {
    // Without a dado this is 0, so the wall paint reaches down to the floor.
    const float dadoTop = finish.dado ? art::paints::panellingHeight : 0;
    if (finish.dado) coverWall(mesh.paint(*finish.dado), wall, 0, dadoTop);
    coverWall(mesh.paint(finish.walls), wall, dadoTop, height);
    frameHoles(mesh.paint(finish.trim), wall, 0, height);
    // The rail straddles the joint between panelling and wall. It takes the trim paint set for the
    // frames just before, and stays even where the other mouldings are turned off.
    if (finish.dado) addMoulding(mesh, wall, dadoTop - 0.1f, dadoTop + 0.08f, 0.06f);
    if (!finish.mouldings) return;
    addMoulding(mesh, wall, 0, 0.38f, 0.07f);
    addMoulding(mesh, wall, height - 0.42f, height, 0.14f);
}

void addFlatCeiling(MeshBuilder& mesh, const plan::Room& room, const Finish& finish) {
    const Patch area = floorOf(room);
    const float y = room.ceiling();
    const std::vector<Patch> holes = holesAtHeight(y);
    coverLevel(mesh.paint(finish.ceiling), room, y);
    if (finish.shape != Ceiling::beamed) return;
    mesh.paint(finish.trim);
    // A room 8 long gets 3 bays, with beams 2.67 and 5.33 along it; one shorter than 5.2 gets no
    // beams.
    const int bays = int(area.size().y / 2.6f);
    for (int i = 1; i < bays; ++i) {
        const float z = area.min.y + area.size().y * float(i) / float(bays);
        for (const Patch& beam : cutAround({{area.min.x, z - 0.22f}, {area.max.x, z + 0.22f}}, holes, Cut::fewest))
            mesh.boxBetween({beam.min.x, y - 0.45f, beam.min.y}, {beam.max.x, y + 0.05f, beam.max.y});
    }
}

/// A roof or a vault that spans the room's narrower way, with rafters or ribs.
void addSpan(MeshBuilder& mesh, const plan::Room& room, const Finish& finish) {
    const Vec2 size = floorOf(room).size();
    const float half = std::min(size.x, size.y) / 2, reach = std::max(size.x, size.y) / 2;
    const bool vaulted = finish.shape == Ceiling::vaulted;
    const float springing = vaulted ? 4.35f : 4.7f, rise = room.height - springing;
    const int segments = vaulted ? 8 : 2, bays = int(reach * (vaulted ? 0.6f : 0.85f));
    // Walks across the span as i grows. Two segments give one eave, the ridge at room.height and
    // the other eave; eight follow half an ellipse.
    const auto point = [&](int i, float along, float drop = 0) {
        const float angle = pi * float(i) / float(segments);
        return Vec3(-half * std::cos(angle), springing + rise * std::sin(angle) - drop, along);
    };
    // Turns the group so that its z runs along the room's longer side, which is what reach
    // measures.
    mesh.group(at(room.middle(), size.x > size.y ? plan::east : plan::north), [&] {
        for (int i = 0; i < segments; ++i) {
            mesh.paint(finish.ceiling)
                .face({point(i, reach), point(i, -reach), point(i + 1, -reach), point(i + 1, reach)});
            mesh.paint(finish.trim);
            for (int bay = 0; bay <= bays; ++bay) {
                // There is one rib more than there are bays, the first and last 0.15 inside the
                // end walls.
                const float along = blend(0.15f - reach, reach - 0.15f, float(bay) / float(bays));
                // Neighbouring lengths differ by 0.02 in width, so that their sides do not share a
                // plane where they meet.
                mesh.beam(point(i, along, 0.08f), point(i + 1, along, 0.08f), {i % 2 ? 0.36f : 0.38f, 0.36f});
                // A tie beam joins every second pair of rafters; testing i adds it once and not
                // again for the other slope.
                if (!vaulted && i == 0 && bay % 2) mesh.box({0, springing + 0.3f, along}, {half * 1.7f, 0.34f, 0.28f});
            }
        }
        if (!vaulted) mesh.box(point(1, 0, 0.25f), {0.3f, 0.4f, reach * 2});
    });
}

}  // namespace

void coverWall(MeshBuilder& mesh, const Wall& wall, float from, float to) {
    std::vector<MeshBuilder::Points3> pieces;
    for (const Patch& piece : cutAround({{-wall.length / 2, from}, {wall.length / 2, to}}, wall.gaps(), Cut::grid))
        pieces.push_back(
            {{piece.min, 0}, {piece.max.x, piece.min.y, 0}, {piece.max, 0}, {piece.min.x, piece.max.y, 0}});
    mesh.group(wall.pose, [&] { mesh.faces(pieces); });
}

void frameHoles(MeshBuilder& mesh, const Wall& wall, float from, float to) {
    mesh.group(wall.pose, [&] {
        for (const WallHole& hole : wall.holes) {
            if (hole.min.y < from - 0.1f || hole.min.y > to) continue;
            addReveal(mesh, hole);
            // A hole 3.5 wide needs 4.06 with its casing, so in a wall 4 long it gets only the
            // reveal.
            const bool roomForCasing = hole.size().x + 2 * casingWidth < wall.length;
            // The added 0.1 keeps a doorway whose sill is a hair below a storey's level from
            // counting as nearly a whole storey up. Sills more than 0.9 above the level get a
            // ledge.
            const float aboveStorey = std::fmod(hole.min.y + 0.1f, plan::storeyHeight);
            if (hole.kind != WallHole::Kind::secret && roomForCasing) addCasing(mesh, hole, aboveStorey > 1);
        }
    });
}

void addLining(Object parent, const plan::Room& room, const Finish& finish) {
    const std::array<Wall, 4> walls = wallsOf(room);
    const bool outdoors = finish.shape == Ceiling::sky;
    const float height = outdoors ? gardenWallHeight : room.height;
    addFixed(parent, art::makeMesh(art::named("lining", room.name), [&](MeshBuilder& mesh) {
                 coverLevel(mesh.paint(finish.floor), room, room.floor);
                 for (const Wall& wall : walls) lineWall(mesh, wall, height, finish);
                 // The walls still reach room.height here, so the end walls close the open ends of
                 // the span.
                 if (finish.shape == Ceiling::pitched || finish.shape == Ceiling::vaulted) {
                     addSpan(mesh, room, finish);
                 } else if (!outdoors) {
                     addFlatCeiling(mesh, room, finish);
                 }
             }));
    for (const Wall& wall : walls) {
        if (outdoors) {
            glazeFromOutside(parent, wall, 0, height);
        } else {
            glazeFromInside(parent, wall, finish.curtains);
        }
    }
}

}  // namespace scenes::shell
