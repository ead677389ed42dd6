#pragma once

#include "game/common/game.h"

namespace game {

/// How one kind of noise maker differs from the others.
struct NoiseRule {
    /// What it does when it finds only an old marker, beyond removing that.
    enum class OldOnly { nothing, sound, markerAndSound };
    /// When a player who touches the piece starts to walk through it.
    enum class Yields { never, afterNoise, always };

    bool once = false;
    bool onGravelToo = false;
    bool restartsSafeTimer = false;
    OldOnly oldOnly = OldOnly::nothing;
    Yields yields = Yields::never;
    bool returnsFromBelow = false;  ///< The catch floor sends the piece to the return point.

    // After the noise, in this order. A time of 0 leaves its step out.
    bool closesVolume = false;
    bool freezes = false;
    float settlesAfter = 0;
    float vanishesAfter = 0;
};

/// A trigger volume on something that can fall. When it meets the floor it calls her to the spot.
/// It needs an AudioSource beside it. A piece that has settled is named "<name>(Clone)", and is replaced overnight.
class NoiseMaker : public Behaviour {
public:
    Ref<class EnemyAIMorvid> Morvid;
    Template spawnObject;  ///< The noise marker.
    Object ParentObject;   ///< The falling piece; the volume's own object if none is given.
    Object objectResetPos;
    bool touchGround = false;     ///< It has made a noise.
    bool haveMakedSound = false;  ///< It did so at least two seconds ago.
    bool notMore = false;         ///< The piece has been marked for replacement.

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;

protected:
    explicit NoiseMaker(const NoiseRule& rule) : rule_(rule) {}

    Object piece() const { return ParentObject ? ParentObject : object(); }
    /// The sound of the next noise, if any.
    virtual Sound chooseSound() { return {}; }

private:
    Sequence makeNoise();
    Sequence afterNoise();
    Sequence HaveMakedSound();
    void settle();
    /// Marks the settled piece for replacement.
    void nameIt();

    const NoiseRule& rule_;
};

/// A noise maker with one sound.
class SoundingNoiseMaker : public NoiseMaker {
public:
    Sound ObjectLjud;

protected:
    using NoiseMaker::NoiseMaker;
    Sound chooseSound() override { return ObjectLjud; }
};

// clang-format off
/// Furniture: one noise, and it settles.
class objectFallFloor : public SoundingNoiseMaker { public: objectFallFloor(); };
/// A candlestick ("ljusstake").
class ljusstakeFallFloar : public SoundingNoiseMaker { public: ljusstakeFallFloar(); };
/// One of several volumes on one piece.
class ObjectFallFloorMultiple : public SoundingNoiseMaker { public: ObjectFallFloorMultiple(); };
/// Settles, and is gone ten seconds later.
class ObjectFallFloorDestroys : public SoundingNoiseMaker { public: ObjectFallFloorDestroys(); };
/// Debris: gone ten seconds after it lands.
class objectSoundAndDestroys : public SoundingNoiseMaker { public: objectSoundAndDestroys(); };
/// A cardboard box ("kartong").
class KartongMakeSound : public SoundingNoiseMaker { public: KartongMakeSound(); };
class PlanksMakesSound : public SoundingNoiseMaker { public: PlanksMakesSound(); };
/// An item that the player has dropped.
class HandObjectFalls : public SoundingNoiseMaker { public: HandObjectFalls(); };
/// A spent dart.
class arrowFalls : public SoundingNoiseMaker { public: arrowFalls(); };
/// An unseen, silent body that stands for a noise made by something else: a shot, the alarm.
class noiceObjectFalls : public NoiseMaker { public: noiceObjectFalls(); };
// clang-format on

/// A picture ("tavla"), which clatters each time it bounces.
class objectsFallFloorTavla : public NoiseMaker {
public:
    objectsFallFloorTavla();

    std::vector<Sound> ObjectLjud;

private:
    Sound chooseSound() override { return randomOf(ObjectLjud); }
};

}  // namespace game
