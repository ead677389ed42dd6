#pragma once

#include "scenes/house/house.h"

/// The steps of `buildCast`.
namespace scenes {

/// Her own colliders, and whatever else should not hide the player from her.
inline constexpr int layerSheSeesThrough = 10;

void buildMorvid(House& house);
void buildTraps(House& house);
void buildCell(House& house);
void buildSaunaVolumes(House& house);
void buildSpiderLoft(House& house);
void buildTunnelDwellers(House& house);
void buildNursery(House& house);
void buildApparitions(House& house);

Template bearTrapTemplate(const House& house);
/// Her limp body after a dart, the car or the sauna; and after a shot, which throws it back.
Template ragdollTemplate();
Template shotRagdollTemplate();

/// Makes `object` a trigger volume that fills a box of the world.
Object makeVolume(Object object, const Bounds& box);
inline Object makeVolume(std::string_view name, const Bounds& box) { return makeVolume(Object::create(name), box); }

/// The first of these volumes that the player enters switches `surprise` on, and they are all gone.
Object addOneShot(Object surprise, std::initializer_list<Bounds> boxes);

/// Gives `object` a sound that loops, or plays once, whenever it is switched on.
void addVoice(Object object, Sound sound, bool loops, float silentBeyond, float volume = 1);

}  // namespace scenes
