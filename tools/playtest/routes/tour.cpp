#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "look/viewfinder.h"
#include "playtest/session.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

// With --shots, a picture of everything; without, a walk through the whole house, which is what --profile measures.
// Unlike other routes it has a camera of its own, for what cannot be seen without first playing for it.
namespace playtest {
namespace {

namespace plan = scenes::plan;

void pictureRooms() {
    tools::Viewfinder viewfinder;
    for (const bool foggy : {false, true}) {
        fog().on = foggy;
        for (const plan::Room* room : plan::rooms) {
            viewfinder.survey(room->inside(), foggy ? 1 : 2);
            shot(fmt::format("{}{}", room->name, foggy ? " in fog" : ""));
        }
    }
    fog().on = false;
}

void pictureCharacters() {
    tools::Viewfinder viewfinder;
    const std::pair<const char*, float> sittings[] = {{"MorvidFigure", 0},  {"Farmhand", 0},  {"Spider", 0},
                                                      {"MannequinHead", 0}, {"Ombrelise", 4}, {"Bats", 0.5f}};
    for (const auto& [name, secondsToAppear] : sittings) {
        const Object figure = named(name);
        tools::reveal(figure);
        wait(secondsToAppear);
        viewfinder.frame(figure);
        shot(name);
    }
}

/// On the kitchen floor, ten at a time.
void pictureItems() {
    constexpr std::size_t perPicture = 10;
    const Vec3 middle = plan::kitchen.point(11.5f, 2.8f);
    tools::Viewfinder viewfinder;
    viewfinder.stand(middle + Vec3(0, 3.6f, -1.4f), 0, 68);
    for (std::size_t first = 0; first < game::itemCount; first += perPicture) {
        const Object display = Object::create("Display", {}, at(middle));
        for (std::size_t i = 0; i < perPicture && first + i < game::itemCount; ++i) {
            const Pose place = at({(float(i % 5) - 2) * 1.3f, 0.02f, i < 5 ? 0.9f : -0.7f}, 25);
            const Mesh mesh = scenes::lookOf(Item(first + i)).mesh;
            const Object item = display.addChild("Item", place);
            item.setLocalScale(Vec3(std::min(1.0f, 1.3f / mesh.data().bounds.size().x)));
            item.add<Renderer>(mesh);
        }
        shot(fmt::format("items from {}", first + 1));
        display.switchOff().destroy();
    }
}

/// Plays another route, which takes its own pictures, and adds one every few seconds while the player only watches.
void film(const std::string& route, Difficulty difficulty, bool enemy) {
    constexpr double secondsApart = 3;
    Step step("film " + route);
    options().difficulty = difficulty;
    options().enemy = enemy;
    session().launchAfresh();
    session().onlooker = [&, due = 0.0, hasPlayed = false]() mutable {
        const double now = session().gameSeconds();
        hasPlayed |= hasControl();
        if (!hasPlayed || hasControl() || sceneName() == "Menu") due = now + secondsApart / 2;
        if (now < due) return;
        due = now + secondsApart;
        shot(route + " scene");
    };
    routes().at(route)();
    session().onlooker = {};
}

void pictureEverything() {
    routes().at("menu")();
    options().enemy = false;
    session().launchAfresh();
    startGame();
    pictureRooms();
    pictureItems();

    options().enemy = true;
    session().launchAfresh();
    startGame();
    pictureCharacters();

    for (const char* escape : {"door", "car"})
        for (Difficulty difficulty : {Difficulty::normal, Difficulty::practice})
            film(escape, difficulty, difficulty == Difficulty::practice);
    for (const char* route : {"hiding", "teddy", "caught", "fall"}) film(route, Difficulty::normal, true);
}

void lookAround(const plan::Room& room) {
    tools::Viewfinder viewfinder;
    for (int corner = 0; corner < 4; ++corner) {
        viewfinder.survey(room.inside(), corner);
        wait(0.5f);
    }
}

/// Being caught only interrupts the walk.
bool walkInto(const plan::Room& room) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            if (!canWalkTo(room.middle(), 2)) return false;
            walkTo(room.middle(), 2);
            return true;
        } catch (const LostControl&) {
            waitUntil([] { return hasControl() || sceneName() == "Menu"; }, 180, "the next morning");
            if (sceneName() == "Menu") startGame();
        }
    }
    return false;
}

void walkThroughEveryRoom() {
    startGame();
    int walked = 0;
    for (const plan::Room* room : plan::rooms) walkInto(*room) ? void(++walked) : lookAround(*room);
    session().figures["rooms_walked"] = std::to_string(walked);
    session().figures["rooms_only_looked_at"] = std::to_string(int(plan::rooms.size()) - walked);
}

void tour() { options().shots.empty() ? walkThroughEveryRoom() : pictureEverything(); }

const Route route{"tour", tour};

}  // namespace
}  // namespace playtest
