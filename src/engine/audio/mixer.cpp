/*
 * Keeps a list of voices and decides once a frame how each is heard. Calls to start only add a
 * voice; endFrame drops the finished ones, has soundAll set levels and channels, and then moves
 * time on. soundAll first asks hear for the level and direction of each voice, derives one limit
 * for the whole mix, and then lets sound pass each voice to the output. Voices age without an
 * output too, so sounds last equally long.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/sound_output.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float faintest = 0.002f;

/// The share of a sound that gets past what stands between it and the listener. A floor takes more than a wall, so
/// that the storey can be told by ear.
float throughWalls(Vec3 listener, Vec3 origin) {
    constexpr float wall = 0.55f, floor = 0.3f;
    constexpr float ownBulk = 1.0f;
    constexpr int mostObstacles = 4;

    const Vec3 direction = normalizedOrZero(origin - listener);
    // Stops just short of the origin, so that a surface right at it does not count. When both
    // places are the same this is negative and the loop does not run.
    const float length = glm::distance(listener, origin) - 0.05f;
    float share = 1, travelled = 0;
    for (int i = 0; i < mostObstacles && travelled < length; ++i) {
        const auto hit = raycast(listener + direction * travelled, direction, length - travelled);
        if (!hit) break;
        // Goes a little past the surface, or the next ray could hit it again.
        travelled += hit->distance + 0.05f;
        // A thing does not muffle its own sound, but the ceiling that it stands on does.
        const bool isItself = length - travelled < ownBulk && hit->normal.y > -0.7f;
        // A hit with a body takes nothing away, yet uses up one of the four tries. Two walls let
        // 0.55 * 0.55, about 0.3, through, which is as much as one floor.
        if (!hit->body && !isItself) share *= std::abs(hit->normal.y) > 0.7f ? floor : wall;
    }
    return share;
}

// Falls off with distance, and over the outer half of the range also fades to nothing. With 4 and
// 45, a distance of 12 gives 4 / 8 = 0.5; at 35 it is 4 / 19.5 times 10 / 41 * 2, about 0.1.
float overDistance(float distance, float fullWithin, float silentBeyond) {
    if (distance <= fullWithin) return 1;
    return fullWithin / (0.5f * (fullWithin + distance)) *
           clamp01((silentBeyond - distance) / (silentBeyond - fullWithin) * 2);
}

// A one-shot ends even if its source is set to loop.
bool loops(const Mixer::Voice& voice) { return voice.isClip && voice.source->loops; }

void releaseChannel(Mixer::Voice& voice, bool cut) {
    if (voice.channel >= 0 && SoundOutput::current()) SoundOutput::current()->release(voice.channel, cut);
    voice.channel = -1;
}

}  // namespace

Mixer::~Mixer() {
    endVoices([](const Voice&) { return true; });
}

template <class Predicate>
void Mixer::endVoices(Predicate&& ends) {
    // The channel has to be given back before the voice is dropped, as nothing else remembers its
    // number.
    std::erase_if(voices_, [&](Voice& voice) {
        if (!ends(voice)) return false;
        releaseChannel(voice, true);
        return true;
    });
}

void Mixer::start(Voice voice) {
    if (!voice.sound) return;
    // Comes before any question of a device or of loudness, so the observer hears of sounds that
    // stay inaudible too.
    if (observer) observer(voice.sound);
    voices_.push_back(voice);
}

void Mixer::stop(const AudioSource& source, bool clipOnly) {
    endVoices([&](const Voice& voice) { return voice.source.component() == &source && (voice.isClip || !clipOnly); });
}

bool Mixer::isPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& voice) { return voice.source.component() == &source; });
}

void Mixer::sceneUnloaded() {
    // Ends the sounds at a point, which have no source, and those whose source is gone; the others
    // play on.
    endVoices([](const Voice& voice) { return !voice.source; });
}

void Mixer::sceneLoaded() {
    if (!AssetSource<SoundData>::current) return;
    for (Sound sound : Sound::all()) {
        // The envelope and the output's buffer are both made from the samples, so both must come
        // before releaseData.
        envelopeOf(sound);
        if (SoundOutput* output = SoundOutput::current()) output->prepare(sound);
        sound.releaseData();
    }
}

// Builds the envelope when it is first asked for. A later call may enlarge the list and move its
// contents, so don't hold on to the reference.
const Envelope& Mixer::envelopeOf(Sound sound) {
    if (sound.id() >= envelopes_.size()) envelopes_.resize(sound.id() + 1);
    std::optional<Envelope>& envelope = envelopes_[sound.id()];
    if (!envelope) envelope.emplace(sound.data());
    return *envelope;
}

void Mixer::endFrame() {
    std::erase_if(voices_, [this](Voice& voice) {
        if (loops(voice) || voice.elapsed < secondsOf(voice.sound)) return false;
        // Not cut: the device may be slightly behind and still has the last moments to play.
        releaseChannel(voice, false);
        return true;
    });

    SoundOutput* output = SoundOutput::current();
    if (output) soundAll(*output);
    if (!paused)
        for (Voice& voice : voices_) voice.elapsed += unscaledFrameTime() * (voice.source ? voice.source->pitch : 1);
}

void Mixer::soundAll(SoundOutput& output) {
    // The device's clock runs a little behind or ahead of the game's, and this frame's levels hold until the next.
    constexpr double drift = 0.04;
    const double behind = drift, ahead = unscaledFrameTime() + drift;
    const Pose listener = drawingCamera() ? drawingCamera()->object().pose() : Pose();
    // Counts on from the frame number, so each voice gets its turn about every sixth frame: in
    // frame 10 the second voice has turn 12 and is measured.
    std::uint64_t turn = frameCount();
    hearings_.clear();
    Vec2 loudestAtEars(0);
    for (Voice& voice : voices_) {
        // Walls do not move fast: the voices take turns at the rays.
        const SoundOutput::Hearing& hearing = hearings_.emplace_back(hear(voice, listener, ++turn % 6 == 0));
        // Its hearing stays in the list all the same, since the second loop pairs voices and
        // hearings by index.
        if (hearing.gain <= faintest) continue;
        // The envelope is in the sound's own seconds, hence the pitch: at pitch 2 and a frame of
        // 0.02 seconds the span runs from 0.08 before to 0.12 after.
        const float loudest = envelopeOf(voice.sound)
                                  .loudestBetween(voice.elapsed - behind * hearing.pitch,
                                                  voice.elapsed + ahead * hearing.pitch, loops(voice));
        loudestAtEars += hearing.gain * loudest * earShares(hearing.direction);
    }
    const float limit = limiter_.gain(loudestAtEars, unscaledFrameTime());
    for (std::size_t i = 0; i < voices_.size(); ++i) sound(voices_[i], hearings_[i], limit, output);
}

SoundOutput::Hearing Mixer::hear(Voice& voice, const Pose& listener, bool measureWalls) {
    // Lends its default distances, pitch and volume to voices without a source.
    static const AudioSource atPoint;
    const AudioSource& source = voice.source ? *voice.source : atPoint;
    SoundOutput::Hearing hearing{
        {}, voice.volume * source.volume() * listenerVolume, source.pitch, loops(voice), paused};

    if (source.positional) {
        if (voice.source) voice.position = voice.source.position();
        // Turns the offset into the listener's own space, which earShares and the output expect.
        const Vec3 offset = glm::conjugate(listener.rotation) * (voice.position - listener.position);
        const float distance = glm::length(offset);
        hearing.gain *= overDistance(distance, source.fullVolumeWithin, source.silentBeyond);
        // What sounds from the player's own body would otherwise swing from ear to ear.
        hearing.direction = distance < 1.5f ? Vec3(0) : offset / distance;

        const bool unmeasured = voice.muffling < 0;
        if (hearing.gain > faintest && (unmeasured || measureWalls)) {
            voice.wallsLetThrough = throughWalls(listener.position, voice.position);
            // The first measurement is taken over at once; later ones are eased in, so that a
            // sound does not jump when it passes a doorway.
            if (unmeasured) voice.muffling = voice.wallsLetThrough;
        }
        // Still negative if the voice has been too faint to measure, and must not be multiplied in
        // then.
        if (voice.muffling >= 0) {
            voice.muffling = blend(voice.muffling, voice.wallsLetThrough, unscaledFrameTime() * 8);
            hearing.gain *= voice.muffling;
        }
    }
    return hearing;
}

void Mixer::sound(Voice& voice, SoundOutput::Hearing hearing, float limit, SoundOutput& output) {
    // Whether it is heard at all goes by its own level, so that a stack does not take channels from its quieter voices.
    if (hearing.gain <= faintest) {
        // The voice itself goes on ageing, so once it is loud enough again it resumes at the right
        // place.
        releaseChannel(voice, true);
        return;
    }
    hearing.gain *= limit;
    if (voice.channel >= 0) {
        output.update(voice.channel, hearing);
    } else if (const double length = secondsOf(voice.sound); length > 0) {
        // A loop's time keeps growing: 7.5 seconds into a loop of 2 is offset 1.5. If no channel
        // is free this stays -1, and the next frame tries again.
        voice.channel = output.start(voice.sound, float(std::fmod(voice.elapsed, length)), hearing);
    }
}

}  // namespace engine
