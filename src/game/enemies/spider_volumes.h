#pragma once

#include "game/common/game.h"

namespace game {

class spiderControll;

/// Where the spider comes for the player.
class spiderTrigger : public Behaviour {
public:
    Wire<spiderControll> Spider;

    void onTriggerStay(const Contact& other) override;
};

/// Its jaws.
class spiderHitPlayer : public Behaviour {
public:
    Wire<spiderControll> Spider;
    Wire<class playerCaught> Player;

    void onTriggerEnter(const Contact& other) override;
};

/// The plate.
class spiderFoodTrigger : public Behaviour {
public:
    Wire<spiderControll> Spider;

    void onTriggerEnter(const Contact& other) override;
};

/// A volume that ends a hunt, after which only the first hunt volume can start another.
class SpiderBoundary : public Behaviour {
public:
    Wire<spiderControll> Spider;
    Wire<> SpiderTrigger1, SpiderTrigger2;

protected:
    void rearm();
};

/// The way out of the loft: the spider turns back.
class playerLeaveSpider : public SpiderBoundary {
public:
    void onTriggerEnter(const Contact& other) override;
};

/// The nest: the spider is home.
class resetSpider : public SpiderBoundary {
public:
    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
