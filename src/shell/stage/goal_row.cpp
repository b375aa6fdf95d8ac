/*
 * Lays out a row of goal items and fills it from a stage's goals. Build makes the four slots once,
 * and MissionListSetting reuses them for each list.
 */
#include "shell/stage/goal_row.h"

#include "shell/hud/goal_item.h"
#include "ui/layout.h"

namespace vessimor {
namespace {

constexpr int kMostGoals = 4;
constexpr Vec2 kCell{88, 88};

} // namespace

MissionMenu& MissionMenu::Build(Node& parent, Vec2 position, float scale) {
    Node& node = parent.AddChild("Goals", position);
    node.SetScale(scale);
    node.Add<UIGrid>(kCell, kMostGoals);
    auto& row = node.Add<MissionMenu>();
    for (int slot = 0; slot < kMostGoals; ++slot) {
        row.miconlist.emplace_back(GoalItem::Build(node, "Goal"));
    }
    return row;
}

// Slots without a goal are hidden, so an empty list clears the row; goals past the fourth are not
// shown.
void MissionMenu::MissionListSetting(const std::vector<MissionInfo>& goals) const {
    for (std::size_t slot = 0; slot < miconlist.size(); ++slot) {
        miconlist[slot]->GetNode().SetActive(slot < goals.size());
        if (slot < goals.size()) {
            miconlist[slot]->SetInfo(goals[slot]);
        }
    }
    // Done last, when it is settled which slots are active.
    GetNode().Get<UIGrid>().Reposition();
}

} // namespace vessimor
