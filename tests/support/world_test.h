#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

/// A fresh world for each test, which keeps its log and the names of the sounds that were played.
/// Wires are not checked outside a scene load, so a test fills in only those that it is about.
class WorldTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 0.02f;

    WorldTest() {
        engine::setSoundObserver([this](engine::Sound sound) { soundsPlayed.emplace_back(sound.name()); });
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) world.frame(frameSeconds);
    }
    void play(float seconds) { frames(int(std::lround(seconds / frameSeconds))); }

    /// A component on a new object of its own.
    template <class T>
    T& make(std::string_view name = "Object") {
        return engine::Object::create(name).add<T>();
    }

    /// A second of silence under that name.
    static engine::Sound sound(std::string_view name) {
        return engine::Sound::declare(name, [] { return engine::SoundData{100, std::vector<std::int16_t>(100)}; });
    }
    long timesPlayed(std::string_view name) const { return std::count(soundsPlayed.begin(), soundsPlayed.end(), name); }
    long timesLogged(std::string_view text) const {
        return std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> logLines, soundsPlayed;
    engine::LogRedirect logRedirect{[this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); }};
    engine::World world;
};
