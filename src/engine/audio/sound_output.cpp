/*
 * Plays sounds through OpenAL on a fixed set of 32 channels. start claims a free channel, fills it
 * and passes it to update, which the caller then repeats with fresh levels until it calls release.
 * Buffers are made once for each sound and kept until the device closes. The output can be a real
 * device or, outside the browser, a loopback that renders into memory when listen is called.
 */
#include "engine/audio/sound_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#endif

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

// Set by the constructor and cleared by the destructor, so there should be one output at a time.
// Null means silence, and callers must test for it.
SoundOutput* currentOutput = nullptr;

ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct SoundOutput::Device {
    static constexpr int channels = 32;

    /// Null if there is no `handle` or it takes no context.
    static std::unique_ptr<Device> open(ALCdevice* handle, const ALCint* attributes) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        device->handle = handle;
        device->context = alcCreateContext(handle, attributes);
        // From here on the Device owns the handle, so returning early closes it through the
        // destructor.
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;

        alGenSources(channels, device->sources.data());
        // The mixer works out distance and walls itself; the device only places a sound left or right.
        for (ALuint source : device->sources) {
            // Positions then count from the listener, so a direction can be passed as a position.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        }
        return device;
    }

    // The order matters: a buffer cannot be deleted while a source uses it, both need the context,
    // and the context has to go before its device is closed.
    ~Device() {
        if (context) {
            alDeleteSources(channels, sources.data());
            for (ALuint buffer : buffers)
                if (buffer != 0) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(handle);
    }

    ALuint bufferFor(Sound sound) {
        // Leaves room for 256 more, so that not each new sound enlarges the list. A 0 marks a
        // sound without a buffer.
        if (buffers.size() <= sound.id()) buffers.resize(sound.id() + 256);
        ALuint& buffer = buffers[sound.id()];
        if (buffer == 0) {
            const SoundData& data = sound.data();
            alGenBuffers(1, &buffer);
            // OpenAL copies the samples, so the sound's data may be released afterwards. It places
            // only mono sounds left or right.
            alBufferData(buffer, AL_FORMAT_MONO16, data.samples.data(), ALsizei(data.samples.size() * 2),
                         data.sampleRate);
        }
        return buffer;
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::array<ALuint, channels> sources{};
    std::array<bool, channels> taken{};
    std::vector<ALuint> buffers;  ///< By sound id.
    bool suspended = false;
};

SoundOutput::SoundOutput(std::unique_ptr<Device> device) : device_(std::move(device)) { currentOutput = this; }

// Runs before device_ is destroyed, so current() is already null while the device closes.
SoundOutput::~SoundOutput() { currentOutput = nullptr; }

SoundOutput* SoundOutput::current() { return currentOutput; }

namespace {

/// Where there is no device, the library and the drivers below it would add a dozen lines to our one warning.
ALCdevice* openDefaultDeviceQuietly() {
#ifdef __EMSCRIPTEN__
    return alcOpenDevice(nullptr);
#else
    // The last 0 leaves a value alone that the user has set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Standard error points to /dev/null while the device opens. The copy in `errors` brings it
    // back afterwards, before openDevice logs its own warning.
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
#endif
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::openDevice() {
    if (auto device = Device::open(openDefaultDeviceQuietly(), nullptr))
        return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(device)));
    logWarning("no sound device could be opened; the game will be silent");
    return nullptr;
}

#ifndef __EMSCRIPTEN__
std::unique_ptr<SoundOutput> SoundOutput::openLoopback() {
    // Pairs of a name and a value, ended by a 0.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             loopbackRate,
                             0};
    auto device = Device::open(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return device ? std::unique_ptr<SoundOutput>(new SoundOutput(std::move(device))) : nullptr;
}

std::vector<float> SoundOutput::listen(float seconds) {
    const auto frames = std::size_t(seconds * loopbackRate);
    // Two floats for each frame, left and right.
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(device_->handle, samples.data(), ALCsizei(frames));
    return samples;
}
#endif

void SoundOutput::setSuspended(bool suspended) {
    // Nothing to do if the state stays the same or the suspension ends.
    if (std::exchange(device_->suspended, suspended) == suspended || !suspended) return;
    // The next update sets them going again.
    for (int channel = 0; channel < Device::channels; ++channel) {
        const ALuint source = device_->sources[std::size_t(channel)];
        // A channel that is not taken may still play the end of a released sound. No update would
        // set that going again, so it is stopped rather than paused.
        device_->taken[std::size_t(channel)] ? alSourcePause(source) : alSourceStop(source);
    }
}

void SoundOutput::prepare(Sound sound) { device_->bufferFor(sound); }

int SoundOutput::start(Sound sound, float offset, const Hearing& hearing) {
    for (int channel = 0; channel < Device::channels; ++channel) {
        const ALuint source = device_->sources[std::size_t(channel)];
        // Both tests are needed: a taken channel may be paused, and one released without a cut
        // plays on until its sound ends.
        if (device_->taken[std::size_t(channel)] || stateOf(source) == AL_PLAYING) continue;
        device_->taken[std::size_t(channel)] = true;
        // Back to the initial state, from which update starts it; a stopped source would stay
        // silent. OpenAL also refuses a new buffer on a source that is playing or paused.
        alSourceRewind(source);
        alSourcei(source, AL_BUFFER, ALint(device_->bufferFor(sound)));
        alSourcef(source, AL_SEC_OFFSET, offset);
        update(channel, hearing);
        return channel;
    }
    // All channels are busy; the mixer keeps this as "no channel".
    return -1;
}

void SoundOutput::update(int channel, const Hearing& hearing) {
    const ALuint source = device_->sources[std::size_t(channel)];
    // The device's space is right-handed, with the listener looking down -z.
    alSource3f(source, AL_POSITION, hearing.direction.x, hearing.direction.y, -hearing.direction.z);
    alSourcef(source, AL_GAIN, hearing.gain);
    alSourcef(source, AL_PITCH, hearing.pitch);
    alSourcei(source, AL_LOOPING, hearing.loops ? AL_TRUE : AL_FALSE);

    // A stopped source is left alone on purpose: its sound has run out, and playing it would start
    // it over.
    const ALint state = stateOf(source);
    if (hearing.paused || device_->suspended) {
        if (state == AL_PLAYING) alSourcePause(source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void SoundOutput::release(int channel, bool cut) {
    const ALuint source = device_->sources[std::size_t(channel)];
    device_->taken[std::size_t(channel)] = false;
    // Without this, a loop released without a cut would go on for good and hold its channel.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    if (cut) alSourceStop(source);
}

}  // namespace engine
