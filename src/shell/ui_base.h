// The four screens of the game, and the base of the root that shows each.
#pragma once

#include "core/named_enum.h"
#include "scene/component.h"

namespace vessimor {

NAMED_ENUM(GAMESTATE, Main, WorldMap, ThreeMatch, CarPort);

class UI_Base : public Component {
public:
    explicit UI_Base(GAMESTATE state) : m_GameState(state) {}

    // The root has just been switched on.
    virtual void StartUI() = 0;
    virtual void EndUI() {}

    const GAMESTATE m_GameState;

protected:
    void OnDestroy() override { EndUI(); }
};

} // namespace vessimor
