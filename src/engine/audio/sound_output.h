#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// The way out to the speakers. The game is heard for as long as one exists, and is silent, but otherwise the same,
/// without one. At most one exists at a time.
class SoundOutput {
public:
    static constexpr int loopbackRate = 44100;

    /// The machine's sound device. If it has none: one warning, and null.
    static std::unique_ptr<SoundOutput> openDevice();
    /// A device that plays only into `listen`, for tests.
    static std::unique_ptr<SoundOutput> openLoopback();
    static SoundOutput* current();
    ~SoundOutput();

    /// The next `seconds` of a loopback device, left and right in turn.
    std::vector<float> listen(float seconds);
    /// Holds every sound where it is, as for a hidden window.
    void setSuspended(bool suspended);

    /// How a channel is heard.
    struct Hearing {
        Vec3 direction;  ///< In the listener's space; zero for the middle of the head.
        float gain = 1;
        float pitch = 1;
        bool loops = false;
        bool paused = false;
    };
    /// A free channel playing `sound` from `offset` seconds on, or -1 if all are busy.
    int start(Sound sound, float offset, const Hearing& hearing);
    void update(int channel, const Hearing& hearing);
    /// Frees a channel. Unless it is `cut`, its sound runs out first: the device's clock lags the game's a little.
    void release(int channel, bool cut);
    /// Gives the device its own copy of a sound ahead of its first use.
    void prepare(Sound sound);

private:
    struct Device;
    explicit SoundOutput(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

}  // namespace engine
