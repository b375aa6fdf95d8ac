/*
 * Looks through a stage record for whatever would stop it from being built or played, and returns
 * the first reason found. Whole-stage settings come first, then each cell in index order: its feed
 * directions, if the stage has its own gravity, and the anchors of its layers. Nothing in the
 * record is changed.
 */
#include "engine/match/stage_check.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

bool IsCell(int index) {
    return index >= 0 && index < kCellCount;
}

bool HasFeedSide(const Stage& stage, int index) {
    // The list of directions may be shorter than the board; a cell past its end has no feed.
    if (index >= std::ssize(stage.DropDirs)) {
        return false;
    }
    const auto& sides = stage.DropDirs[index];
    // Each side must be a value the enum has a name for, and at least one must be something other
    // than List.
    return std::ranges::none_of(sides, [](DROP_DIR side) { return EnumName(side).empty(); }) &&
           std::ranges::any_of(sides, [](DROP_DIR side) { return side != DROP_DIR::List; });
}

// Cells are built in order, so an anchor must not come after the cells that share it.
bool HasAnchor(const Stage& stage, int index, const PanelData& layer) {
    const auto isTreeAt = [&](int left, int up) {
        const int x = index % MatchDefine::MaxX - left;
        const int y = index / MatchDefine::MaxX - up;
        // IsOnBoard is asked first, because a cell in column 0 has no left neighbour and its index
        // would otherwise land in another row. A JewelTree_D at x 4, y 3 needs a JewelTree_A at x
        // 3, y 2.
        return IsOnBoard(x, y) && std::ranges::count(stage.panels[CellIndex(x, y)].listinfo, PanelType::JewelTree_A,
                                                     &PanelData::paneltype) > 0;
    };
    const auto isSameStele = [&](const PanelData& other) {
        return other.paneltype == PanelType::Stele && other.value == layer.value;
    };
    switch (layer.paneltype) {
    case PanelType::JewelTree_B: return isTreeAt(1, 0);
    case PanelType::JewelTree_C: return isTreeAt(0, 1);
    case PanelType::JewelTree_D: return isTreeAt(1, 1);
    case PanelType::Stele:
        // A stele's value is the index of its anchor cell. The range test guards the subscript
        // that follows, and the anchor must itself hold a stele with the same value. The anchor
        // cell passes too, as value and index are then equal.
        return IsCell(layer.value) && layer.value <= index &&
               std::ranges::any_of(stage.panels[layer.value].listinfo, isSameStele);
    default: return true;
    }
}

} // namespace

std::optional<std::string> WhyUnplayable(const Stage& stage) {
    if (std::ranges::count(stage.appearColor, true) == 0) {
        return "it has no colours";
    }
    // The first check for a loss would end it before the player could move.
    if (stage.limit_Move < 1) {
        return fmt::format("its move limit is {}, and it needs at least one move", stage.limit_Move);
    }
    if (!std::ranges::all_of(stage.focus, IsCell)) {
        return "a focus cell is off the board";
    }
    // An empty name marks a number that the enum does not define.
    if (EnumName(stage.Mystery_SettingType).empty() || EnumName(stage.S_Tree_SettingType).empty()) {
        return "it names a row that the mystery or tree table does not have";
    }
    for (int index = 0; index < kCellCount; ++index) {
        if (stage.isUseGravity && !HasFeedSide(stage, index)) {
            return fmt::format("cell {} has no feed direction", index);
        }
        for (const PanelData& layer : stage.panels[index].listinfo) {
            if (!HasAnchor(stage, index, layer)) {
                return fmt::format("the {} on cell {} has no anchor", EnumName(layer.paneltype), index);
            }
        }
    }
    return std::nullopt;
}

} // namespace vessimor
