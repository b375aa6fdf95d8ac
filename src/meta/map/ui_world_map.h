// The root of the world map's screen: what happens each time the player comes to the map.
#pragma once

#include "scene/node.h"
#include "shell/ui_base.h"

namespace vessimor {

class Camera;

class UI_WorldMap : public UI_Base {
public:
    static UI_WorldMap& Build(Node& canvas);
    // The camera beneath the map's canvas, whose one child is the grass.
    static Camera& BuildGround(Node& scene);
    UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) {}

    void StartUI() override;
    // Brings the map up to date with the save record and with the stage just played.
    static void MyDataSetting();

    // Announces the special packs, in a moment.
    static Routine SpecialPopDisplay();
};

} // namespace vessimor
