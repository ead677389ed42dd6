/*
 * Puts the house in order between days. resetDays plays the closing clip on each door, drawer and
 * cabinet at once, while cleanUp is a coroutine that walks a table of furnishings and replaces the
 * fallen ones in turn. The name is what tells the two states apart: a copy with the "(Clone)"
 * ending counts as fallen, and a replacement loses that ending once it stands.
 */
#include "game/flow/house_reset.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

using F = furnitureControlls;

// Ties the name of a furnishing to its template and its place. The last two are pointers to
// members, so the table can be constant and is applied to whichever furnitureControlls runs the
// clean-up.
struct Furnishing {
    std::string_view name;
    Template F::*replacement;
    Wire<> F::*home;
};

// The order here is the order of replacement. The name is the one looked for in the scene and need
// not match the member: "RumBVTavla" belongs to TavlaRumBV, "ManikinDoll" to Manikin.
constexpr Furnishing furnishings[] = {
    {"LitetBordVR", &F::bordVR, &F::bordVRPos},
    {"LampaVR", &F::lampaVR, &F::lampaVRPos},
    {"TavlaVR", &F::TavlaVR, &F::TavlaVRPos},
    {"RumBVTavla", &F::TavlaRumBV, &F::TavlaRumBVPos},
    {"RumBVLampa", &F::LampaRumBV, &F::LampaRumBVPos},
    {"LjusstakeHall", &F::LjusstakeHall, &F::LjusstakeHallPos},
    {"LjusstakeHall2", &F::LjusstakeHall2, &F::LjusstakeHallPos2},
    {"LjusstakeCellar", &F::LjusstakeCellar, &F::LjusstakeCellarPos},
    {"LitenTavla1", &F::LitenTavla1, &F::LitenTavla1Pos},
    {"LitenTavla2", &F::LitenTavla2, &F::LitenTavla2Pos},
    {"LitenTavla3", &F::LitenTavla3, &F::LitenTavla3Pos},
    {"TavlaSR1", &F::TavlaSR1, &F::TavlaSR1Pos},
    {"ChairSR1", &F::ChairSR1, &F::ChairSR1Pos},
    {"Galge", &F::Galge, &F::GalgePos},
    {"LampaSR2", &F::LampaSR2, &F::LampaSR2Pos},
    {"LitetBordSR3", &F::LitetBordSR3, &F::LitetBordSR3Pos},
    {"TavlaSR3", &F::TavlaSR3, &F::TavlaSR3Pos},
    {"TavlaKitchen", &F::TavlaKitchen, &F::TavlaKitchenPos},
    {"Tallrik1", &F::Tallrik1, &F::Tallrik1Pos},
    {"Tallrik2", &F::Tallrik2, &F::Tallrik2Pos},
    {"Tallrik3", &F::Tallrik3, &F::Tallrik3Pos},
    {"GallerDoor", &F::GallerDoor, &F::GallerDoorPos},
    {"WoodenBox", &F::WoodenBox, &F::WoodenBoxPos},
    {"Pedistal", &F::Pedistal, &F::PedistalPos},
    {"ManikinDoll", &F::Manikin, &F::ManikinPos},
    {"MetalCanOuthouse", &F::BurkOH, &F::BurkOHPos},
};

Object findCopyOf(std::string_view name) {
    fmt::memory_buffer copyName;
    fmt::format_to(fmt::appender(copyName), "{}{}", name, "(Clone)");
    // The buffer has no terminating null, so its size is passed along with its data.
    return findNamed({copyName.data(), copyName.size()});
}

}  // namespace

void resetDay::resetDays() {
    // Takes the numbers counted from one, as the clips are grouped: door 10 is doors[9]. A 0 would
    // wrap round to a huge index.
    const auto play = [](const auto& openables, std::string_view clip, std::initializer_list<std::size_t> numbers) {
        for (std::size_t number : numbers) openables[number - 1]->play(clip);
    };
    play(doors, "InnerdoorClose", {1, 2, 3, 4});
    play(doors, "SmallDoorClose", {5, 6, 10});
    play(doors, "Garde1Close", {7, 8, 9});
    play(lodas, "Loda1Close", {1, 2, 11, 12});
    play(lodas, "Loda2Close", {3, 4, 5, 6, 7, 8, 9, 10});
    kylDoor->play("KylClose");
    play(kitchenDoors, "KitchenDoor1Close", {1, 2, 3, 4});
    play(kitchenDoors, "KitchenDoor2Close", {5, 6});
    play(vitrinDoors, "VitrindoorVRLClose", {1});
    play(vitrinDoors, "VitrindoorVRRClose", {2});
    play(vitrinDoors, "VitrindoorHallLClose", {3});
    play(vitrinDoors, "VitrindoorHallClose", {4});
}

// Waits only after a replacement, so a tidy house is done without delay, and three fallen things
// take a second and a half. The new copy carries the "(Clone)" ending too until it is renamed
// after the wait; without the renaming the next clean-up would take it for a fallen one and
// replace it again.
Sequence furnitureControlls::cleanUp() {
    for (const Furnishing& furnishing : furnishings) {
        const Object fallen = findCopyOf(furnishing.name);
        if (!fallen) continue;
        fallen.destroy();
        (this->*furnishing.replacement).spawn((this->*furnishing.home).pose());
        co_await seconds(0.5f);
        // Another clean-up may have renamed it meanwhile; an empty handle ignores this.
        findCopyOf(furnishing.name).setName(furnishing.name);
    }
}

}  // namespace game
