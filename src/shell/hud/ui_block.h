// Two shades that cover the HUD above and below the board while the player picks a cell.
#pragma once

#include "scene/node.h"

namespace vessimor {

class Camera;

class UIBlock : public Component {
public:
    // It begins hidden.
    static UIBlock& Build(Node& parent, int depth, Camera& matchCamera);

private:
    void OnEnable() override { Place(); }
    void OnUpdate() override { Place(); }
    void Place() const;

    Ref<Node> Top_spr;
    Ref<Node> Bottom_spr;
    Ref<Camera> m_MatchCamera;
};

} // namespace vessimor
