#pragma once

#include "game/enemies/bear_trap.h"
#include "game/enemies/morvid.h"
#include "playtest/playtest.h"
#include "scenes/house/plan.h"

/// Steps for routes that meet the house's inhabitants on purpose. Such a route may keep Morvid out while it gathers
/// what it needs, and lets her in for the meeting: she comes from wherever she stood, by her own means.
namespace playtest {

const game::EnemyAIMorvid& her();
/// She follows no noise and no player, and searches nowhere.
bool isCalm();
/// She goes on from where she stands, and from then on the player has to deal with her.
void letHerIn();
/// Takes her out of play wherever she stands, without moving her: she sees, hears and touches nothing, and the player
/// walks through her. This lasts into a new game too. Nothing that she does is checked while she is held.
void keepHerOut();
/// Starts a game in which she stays where the day puts her until she is let in.
void startWithHerHeld();

/// Whether she is on her way to that place, drawn by a noise there or by the player whom she follows there.
bool isDrawnTo(const Bounds& place);

/// Drops what is in the hand, and waits until its noise has left her a marker.
void makeNoiseByDropping();
/// Waits through the capture that is under way, to the next morning.
void sleepItOff();

/// A search that comes to nothing makes her set one. She is kept out once she has walked far off, and the
/// player is left a few steps from it, wrench in hand.
Ref<game::BearTrap> haveHerSetATrap();
void stepIn(const Ref<game::BearTrap>& trap);

/// Brings its three parts to the table.
void assembleShotgun();
/// Fetches the crossbow, or puts the shotgun together, and loads it.
void arm(Item weapon);
/// Keeps the view on a moving point until the condition holds.
void track(const std::function<Vec3()>& point, const Condition& until, float seconds, std::string_view what);
/// Fires the weapon in the hand.
void fire();

/// As near to the spider's nest as it lets the player come.
constexpr Vec3 besideTheNest = scenes::plan::spiderLoft.point(-10.8f, 20.5f);
/// From beside the nest, with the crossbow loaded: waits for the spider to be in, and drops the hatch over it with a
/// dart in its button.
void shutTheSpiderIn();

}  // namespace playtest
