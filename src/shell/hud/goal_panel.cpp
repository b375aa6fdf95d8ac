/*
 * Shows the goals of a stage and how much of each is left. Build makes all the slots hidden;
 * MissionInit then shows and spaces as many as the stage needs, or replaces them with a single
 * score line. MissionUpdate refreshes one goal as the match goes on. Each slot also counts the
 * flights heading for it, which HasFlights reads and MissionInit clears.
 */
#include "shell/hud/goal_panel.h"

#include "scene/animation/tween.h"
#include "scene/drawing/camera.h"
#include "shell/hud/goal_item.h"
#include "shell/hud/hud_bursts.h"
#include "ui/theme.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

constexpr Vec2 kPanelSize{448, 132};
// The distance between slots, for one to four goals.
constexpr std::array<float, GoalPanel::kSlotCount> kSlotSpacing{0, 124, 112, 99};
constexpr Color kMetScoreTint = Rgb(0x969696);

} // namespace

GoalPanel& GoalPanel::Build(Node& parent, Vec2 position, Node& flightRoot, Camera& matchCamera) {
    Node& node = AddImage(parent, "Goals", "hud/goal_panel", position, kPanelSize).GetNode();
    auto& panel = node.Add<GoalPanel>();
    panel.m_FlightRoot = flightRoot;
    panel.m_MatchCamera = matchCamera;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        panel.m_ListGoalItem[i].item = GoalItem::Build(node, fmt::format("Goal{}", i + 1));
        panel.m_ListGoalItem[i].item->GetNode().SetActive(false);
    }
    panel.m_ScoreMission = AddLabel(node, "ScoreMission", "", OutlinedText(44), {0, 4}, kPanelSize.x - 130);
    panel.m_ScoreClearCheck = AddImage(node, "ScoreClearCheck", "theme/tick", {176, 0}).GetNode();
    panel.m_ScoreClearCheck->SetActive(false);
    return panel;
}

std::string GoalPanel::ScoreLine(int score) {
    return fmt::format("{} Score", score);
}

void GoalPanel::MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission) {
    // Flights are routines of this panel and lower their slot's count on landing, so they stop
    // before the counts are zeroed. One that landed later would take a count to -1.
    StopAllRoutines();
    const bool showsScore = isScoreMission && !listInfo.empty();
    m_ScoreClearCheck->SetActive(false);
    m_ScoreMission->GetNode().SetActive(showsScore);
    if (showsScore) {
        m_ScoreMission->SetText(ScoreLine(listInfo.front().count));
        m_ScoreMission->SetColor(kWhite);
    }
    // A score goal leaves all the slots hidden, and goals beyond the fourth are not shown.
    const int shown = showsScore ? 0 : std::min(static_cast<int>(listInfo.size()), kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) {
        Slot& slot = m_ListGoalItem[i];
        slot.MissionCount = 0;
        slot.item->GetNode().SetActive(i < shown);
        if (i < shown) {
            slot.item->SetInfo(listInfo[i]);
            // Centres the row: three goals at a spacing of 112 stand at -112, 0 and 112, two at
            // -62 and 62. `shown` is at least 1 here, so the spacing index is valid.
            slot.item->GetNode().SetLocalXY({static_cast<float>(2 * i + 1 - shown) / 2 * kSlotSpacing[shown - 1], 4});
        }
    }
}

void GoalPanel::MissionUpdate(int index, const MissionInfo& info) {
    if (info.kind == MissionKind::Score) {
        if (info.count <= 0) {
            m_ScoreMission->SetColor(kMetScoreTint);
            m_ScoreClearCheck->SetActive(true);
        }
        // A score goal has no slot, so `index` is not used for it, and nothing changes until the
        // count reaches 0.
        return;
    }
    const GoalItem& item = *m_ListGoalItem.at(index).item;
    item.SetLabel(info.count, false);
    Node& slot = item.GetNode();
    Sequence(slot).Append(TweenScale(slot, 1.4F, 0.1F)).Append(TweenScale(slot, 1, 0.05F)).Play();
    PlayBurst(HudBurst::Goal, *m_FlightRoot, slot.Position());
}

// Launch raises the counts and Land lowers them; a flight dropped in a flood is never counted.
bool GoalPanel::HasFlights() const {
    return std::ranges::any_of(m_ListGoalItem, [](const Slot& slot) { return slot.MissionCount > 0; });
}

// Drops the slot's depth, so that a flyer stays at the depth of 0 where Launch put it.
Vec3 GoalPanel::SlotPosition(int slot) const {
    return {Vec2(m_ListGoalItem.at(slot).item->GetNode().Position()), 0};
}

} // namespace vessimor
