/*
 * Builds and fills one goal slot, made of a picture, a count and a tick. Build creates the three
 * children once, and later calls only change what they show. SetInfo runs SetSprite before
 * SetLabel, and the order matters: the first resets the tint to white, the second dims it again if
 * the goal is met.
 */
#include "shell/hud/goal_item.h"

#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr Color kMetTint{0.5F, 0.5F, 0.5F, 1};

// By MissionKind.
constexpr auto kSpriteNames = std::to_array<std::string_view>({
    "",
    "item_01",
    "item_02",
    "item_03",
    "item_04",
    "item_05",
    "item_06",
    "item_donut",
    "item_spiral",
    "panel_bread_01",
    "panel_lolly_cage_01",
    "panel_ice_cage_01",
    "panel_cracker_rnd",
    "panel_bottle_02",
    "panel_s_tree_03",
    "Mission_L",
    "Mission_LL",
    "Mission_C",
    "Mission_LC",
    "Mission_CC",
    "Mission_B",
    "Mission_LB",
    "Mission_BC",
    "Mission_BB",
    "item_rainbow",
    "Mission_LR",
    "Mission_CR",
    "Mission_BR",
    "Mission_RR",
    "Mission_TimeBomb",
    "panel_wafer_01",
    "Food_01",
    "Food_02",
    "Food_03",
    "Food_04",
    "Food_05",
    "Food_06",
    "Mission_Bear",
    "panel_icecream_01",
    "panel_jam",
    "panel_Stele",
    "",
    "item_pearl",
    "panel_Flower_02",
    "panel_Crow_02",
    "panel_Wax_01",
    "item_Lizard_01",
    "item_Fish",
});

} // namespace

// The count and the tick stand at nearly the same spot; SetLabel shows one of them at a time.
GoalItem& GoalItem::Build(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    auto& slot = node.Add<GoalItem>();
    slot.m_Sprite = AddImage(node, "Picture", "", {-6, 6});
    slot.m_Label = AddLabel(node, "Count", "", OutlinedText(34), {22, -24}, 66);
    slot.m_Check = AddImage(node, "Check", "theme/tick", {20, -18}).GetNode();
    return slot;
}

// The kind's value is the index, so the table has to keep the order of MissionKind: value 1 gives
// "goal/item_01". A value beyond the table or an entry without a name gives an empty string.
std::string GoalItem::GetMissionSpriteName(MissionKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kSpriteNames.size() && !kSpriteNames[index].empty() ? fmt::format("goal/{}", kSpriteNames[index])
                                                                       : "";
}

void GoalItem::SetInfo(const MissionInfo& info) {
    SetSprite(info.kind);
    SetLabel(info.count, false);
}

void GoalItem::SetSprite(MissionKind kind) const {
    m_Sprite->SetSprite(GetMissionSpriteName(kind));
    m_Sprite->FitInto({76, 76});
    m_Sprite->SetColor(kWhite);
}

// A percentage never counts as met: 0 with `per` shows "0%", while a plain 0 or less hides the
// count, shows the tick and dims the picture.
void GoalItem::SetLabel(int num, bool per) const {
    const bool met = num <= 0 && !per;
    m_Label->GetNode().SetActive(!met);
    m_Label->SetText(fmt::format("{}{}", num, per ? "%" : ""));
    m_Check->SetActive(met);
    m_Sprite->SetColor(met ? kMetTint : kWhite);
}

} // namespace vessimor
