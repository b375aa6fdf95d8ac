// The gift box of the match HUD. It appears after the first move; a video opens it and a special piece flies to the
// board.
#pragma once

#include "core/enums.h"
#include "scene/node.h"

namespace vessimor {

class Camera;
class UIButton;
class UISprite;

class UI_ADPresent : public Component {
public:
    static UI_ADPresent& Build(Node& parent, Vec2 position, Camera& matchCamera);

    // Closed and out of sight, for a new stage.
    void Init();
    void AppearADRewardBox();
    void OnClickBox();

    // From the reward until the piece is on the board.
    bool IsOpening() const { return m_Opening.IsRunning(); }

    // A weighted draw from the table; None when it has no weights.
    static ItemType GetItemType();

private:
    Routine RewardAnimation();
    void ItemEffect(const std::vector<Vec3>& boardPositions) const;

    Ref<UIButton> m_Box;
    Ref<UISprite> m_Picture;
    Ref<UISprite> m_Piece;
    Ref<Node> _Effect;
    Ref<Camera> m_MatchCamera;
    RoutineHandle m_Opening;
    bool CanUse = true;
    bool Visible = false;
};

} // namespace vessimor
