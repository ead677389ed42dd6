/*
 * Turns contacts in the loft into flags and calls on the spider, which acts on them in its own
 * frames.
 */
#include "game/enemies/spider_volumes.h"

#include "game/enemies/spider.h"
#include "game/flow/capture.h"

namespace game {

void spiderTrigger::onTriggerStay(const Contact& other) {
    if (other.hasTag("Player") && !Spider->SpiderBitePlayer) Spider->huntPlayer = true;
}

void spiderHitPlayer::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    Spider->huntPlayer = false;
    // playerDead() sets SpiderBitePlayer, which stops spiderTrigger from restarting the hunt while
    // the player is still inside.
    Spider->playerDead();
    Player->spiderBitePlayer = true;
}

void spiderFoodTrigger::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Spider")) return;
    Spider->foodTime = false;
    // foodTime must be cleared as well, or walkToFood() would bring back the walking clip in the
    // next frame.
    Spider->idle();
    Spider->spiderStartEat = true;
}

void SpiderBoundary::rearm() {
    SpiderTrigger1.switchOn();
    SpiderTrigger2.switchOff();
}

void playerLeaveSpider::onTriggerEnter(const Contact& other) {
    // A spider that is biting or already in its nest has no hunt to break off.
    if (!other.hasTag("Player") || Spider->SpiderBitePlayer || Spider->spiderInNest) return;
    Spider->huntPlayer = false;
    Spider->spiderResetNow = true;
    rearm();
}

void resetSpider::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Spider")) return;
    Spider->spiderInNest = true;
    Spider->spiderResetNow = Spider->foodTime = false;
    Spider->idle();
    rearm();
}

}  // namespace game
