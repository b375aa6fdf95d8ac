// Up to four goals side by side, as the dialogs show them.
#pragma once

#include "core/stage.h"
#include "scene/node.h"

#include <vector>

namespace vessimor {

class GoalItem;

class MissionMenu : public Component {
public:
    static MissionMenu& Build(Node& parent, Vec2 position, float scale);
    void MissionListSetting(const std::vector<MissionInfo>& goals) const;

private:
    std::vector<Ref<GoalItem>> miconlist;
};

} // namespace vessimor
