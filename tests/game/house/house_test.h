/*
 * Gives the house tests their shared props: objects with named clips, trigger contacts, and screen
 * buttons that can be tapped. A fixture derives from HouseTest, keeps the objects it gets, and
 * drives them by playing a clip, calling a trigger handler with a body, or tapping.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/screen_picture.h"
#include "support/world_test.h"

using namespace engine;

class HouseTest : public WorldTest {
protected:
    /// An object with an audio source and clips of those names that move nothing.
    static Object animated(std::string_view name, std::initializer_list<std::string_view> clips, float length = 0.4f) {
        Object object = Object::create(name);
        object.add<AudioSource>();
        auto& animator = object.add<Animator>();
        for (std::string_view clip : clips) animator.addClip(Clip(std::string(clip)).lasting(length));
        return object;
    }
    static void playClip(Object object, std::string_view clip) { Ref<Animator>(object)->play(clip); }
    static bool isPlaying(Object object, std::string_view clip) { return Ref<Animator>(object)->isPlaying(clip); }

    static Object hidden() { return Object::create("Hidden").switchOff(); }

    /// A trigger event's other side, with that tag.
    static Contact body(std::string_view tag) {
        // Placed 50 up, well away from the things near the origin, since tests pass the contact to
        // a handler by hand.
        Object object = Object::create("Body", {}, at({0, 50, 0})).setTag(tag);
        return {object, &object.add<BoxCollider>()};
    }

    /// A picture that no other of this test's overlaps.
    Object button() {
        Object object = Object::create("Button");
        // The third button covers 200 to 290, which leaves a gap of 10 before the next.
        object.add<ScreenPicture>().setPixelRect({100 * float(buttons_++), 0, 90, 90});
        return object;
    }
    static Vec2 middleOf(Object button) { return Ref<ScreenPicture>(button)->screenRect().center(); }
    void tap(Object button) {
        // A failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(button.isActive());
        input().tap(middleOf(button));
        frames(3);
    }

private:
    int buttons_ = 0;
};
