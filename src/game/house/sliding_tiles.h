#pragma once

#include "game/common/game.h"

namespace game {

/// A tile that slides into a free cell beside it.
class plattaflyttas : public Behaviour {
public:
    static constexpr float step = 0.5f;

    /// Whether the cell is free: up (-z), right (-x), down (+z), left (+x).
    bool Upp = false, H = false, Ner = false, V = false;
    Sound flyttaPlatta;  ///< The scrape.

    /// One step to the first free side, if there is one.
    void MovePlatta();
};

/// Moves the tiles that the player touches on the screen.
class movePlatta : public Behaviour {
public:
    void onFrame() override;
};

/// A volume beside a tile, which keeps one of that tile's flags.
class TileSide : public Behaviour {
public:
    void onTriggerEnter(const Contact& body) override {
        if (body.hasTag("platta")) isFree() = false;
    }
    void onTriggerLeave(const Contact& body) override {
        if (body.hasTag("platta")) isFree() = true;
    }

private:
    virtual bool& isFree() = 0;
};

class TriggerU : public TileSide {
public:
    Wire<plattaflyttas> plattaU;

private:
    bool& isFree() override { return plattaU->Upp; }
};

class TriggerH : public TileSide {
public:
    Wire<plattaflyttas> plattaH;

private:
    bool& isFree() override { return plattaH->H; }
};

class TriggerN : public TileSide {
public:
    Wire<plattaflyttas> plattaN;

private:
    bool& isFree() override { return plattaN->Ner; }
};

class TriggerV : public TileSide {
public:
    Wire<plattaflyttas> plattaV;

private:
    bool& isFree() override { return plattaV->V; }
};

}  // namespace game
