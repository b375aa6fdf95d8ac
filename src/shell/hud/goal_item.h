// One slot of the HUD's goal panel: a picture with the count that is left, or a tick once it is met.
#pragma once

#include "core/stage.h"
#include "scene/node.h"

namespace vessimor {

class UILabel;
class UISprite;

class GoalItem : public Component {
public:
    // Adds a slot under the parent.
    static GoalItem& Build(Node& parent, std::string name);

    // The full name of the goal's sprite; empty for a goal that has no picture.
    static std::string GetMissionSpriteName(MissionKind kind);

    void SetInfo(const MissionInfo& info);
    void SetSprite(MissionKind kind) const;
    void SetLabel(int num, bool per) const;

private:
    Ref<UISprite> m_Sprite;
    Ref<UILabel> m_Label;
    Ref<Node> m_Check;
};

} // namespace vessimor
