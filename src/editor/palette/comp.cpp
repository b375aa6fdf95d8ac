/*
 * Builds the groups of entries behind the palette buttons and gives each entry its name and its
 * picture. PaletteGroups passes one growing list through AddItems and then AddPanels, and both may
 * add to whichever group is last at that moment. The order of these calls and of the enums
 * therefore decides which entries share a button. The first entry of a group matters most, because
 * its button starts out showing that one.
 */
#include "editor/palette/comp.h"

#include "core/kinds.h"
#include "core/shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

using Group = std::vector<Comp>;

// A sprite name without "{}" has no place for a colour, so such a kind gets a single colourless
// entry. Otherwise the random colour leads the group and the real colours follow in enum order.
Group ColorsOf(const ItemKind& kind) {
    if (kind.sprite.find("{}") == std::string_view::npos) {
        return {ItemComp{kind.type, ColorType::None}};
    }
    Group group{ItemComp{kind.type, ColorType::Rnd}};
    for (const ColorType color : EnumValues<ColorType>()) {
        if (IsRealColor(color)) {
            group.emplace_back(ItemComp{kind.type, color});
        }
    }
    return group;
}

Group DefencesOf(const PanelKind& kind) {
    if (kind.defence == PanelKind::Defence::Unused) {
        // A layer without defence left takes no hits.
        return {PanelComp{kind.type, kind.PanelBrust ? 1 : -1}};
    }
    Group group;
    for (int defence = 1; defence <= kind.mostDefence; ++defence) {
        group.emplace_back(PanelComp{kind.type, defence});
    }
    // A cake starts whole.
    if (IsCake(kind.type)) {
        // With a mostDefence of 4 the loop gives 1, 2, 3, 4 and this turns it into 4, 3, 2, 1, so
        // the button starts with 4.
        std::ranges::reverse(group);
    }
    return group;
}

void AddItems(std::vector<Group>& groups) {
    for (const ItemType type : EnumValues<ItemType>()) {
        // These foods join the last group without a check, so the enum must list Misson_Food1
        // before them, with no other item that opens a group in between.
        if (IsFood(type) && type != ItemType::Misson_Food1) {
            groups.back().emplace_back(ItemComp{type, ColorType::None});
        } else if (const ItemKind* kind = FindItemKind(type)) {
            groups.push_back(ColorsOf(*kind));
        }
    }
}

// In the order of the slots. The first quarter of a cake or a tree paints the other three.
void AddPanels(std::vector<Group>& groups) {
    for (const PanelSort slot : EnumValues<PanelSort>()) {
        for (const PanelType type : EnumValues<PanelType>()) {
            const PanelKind* kind = FindPanelKind(type);
            // FirstQuarterOf is empty for a type that is not a quarter; value_or then yields the
            // type itself, which passes.
            if (kind == nullptr || kind->sort != slot || FirstQuarterOf(type).value_or(type) != type) {
                continue;
            }
            // Creator_Key_TimeBomb opens a group of its own. Each other creator goes to the front
            // of the last group, so two that follow it, A and then B, leave the order B, A,
            // Creator_Key_TimeBomb.
            if (IsKindCreator(type) && type != PanelType::Creator_Key_TimeBomb) {
                groups.back().insert(groups.back().begin(), DefencesOf(*kind).front());
            } else {
                groups.push_back(DefencesOf(*kind));
            }
        }
    }
}

} // namespace

std::vector<Group> PaletteGroups() {
    std::vector<Group> groups;
    AddItems(groups);
    AddPanels(groups);
    for (const DROP_DIR side : EnumValues<DROP_DIR>()) {
        groups.push_back({DropComp{side}});
    }
    groups.push_back({EtcComp{}});
    return groups;
}

bool HasRandomColor(const Comp& entry) {
    if (const auto* panel = std::get_if<PanelComp>(&entry)) {
        // The Defence of a ring is a colour number, and one that is no real colour counts as
        // random.
        return panel->m_PanelType == PanelType::Ring && !IsRealColor(static_cast<ColorType>(panel->Defence));
    }
    const auto* item = std::get_if<ItemComp>(&entry);
    return item != nullptr && item->m_ColorType == ColorType::Rnd;
}

std::string NameOf(const Comp& entry) {
    if (const auto* item = std::get_if<ItemComp>(&entry)) {
        const std::string name(EnumName(item->m_ItemType));
        return item->m_ColorType == ColorType::None ? name : fmt::format("{}_{}", name, EnumName(item->m_ColorType));
    }
    if (const auto* panel = std::get_if<PanelComp>(&entry)) {
        const std::string name(EnumName(panel->m_PanelType));
        // Only a negative Defence drops the suffix; 0 would still be written as "_0".
        return panel->Defence < 0 ? name : fmt::format("{}_{}", name, panel->Defence);
    }
    const auto* drop = std::get_if<DropComp>(&entry);
    return drop != nullptr ? fmt::format("Drop_{}", EnumName(drop->m_DropDir)) : "Focus";
}

std::string SpriteOf(const Comp& entry) {
    // By the side a cell is fed from, so each arrow points the other way.
    constexpr std::array kArrows{"board/feed_arrow_down", "board/feed_arrow_up", "board/feed_arrow_right",
                                 "board/feed_arrow_left", "editor/line_start"};
    if (const auto* item = std::get_if<ItemComp>(&entry)) {
        // The default entry, a plain piece of random colour, has a picture of its own.
        return *item == ItemComp{} ? "editor/any_jewel" : ItemSpriteName(item->m_ItemType, item->m_ColorType);
    }
    if (const auto* panel = std::get_if<PanelComp>(&entry)) {
        switch (panel->m_PanelType) {
        case PanelType::Default_Empty: return "editor/hole";
        case PanelType::Crow: return "board/goal_crow";
        default: return PanelSpriteName(panel->m_PanelType, panel->Defence);
        }
    }
    const auto* drop = std::get_if<DropComp>(&entry);
    // The list is indexed by DROP_DIR, so its order must follow that enum; at() throws for a value
    // beyond the fifth.
    return drop != nullptr ? kArrows.at(static_cast<std::size_t>(drop->m_DropDir)) : "editor/focus";
}

} // namespace vessimor
