/*
 * Works out goal sizes from the layout of a stage. RecountGoals goes through the goals whose
 * family is switched on, and CountOnBoard picks the counting rule by kind; a kind without a rule
 * keeps the count it came with. The layer counts run through SumOverLayers, which differs from
 * caller to caller only in the weight given to a layer. No state is kept between calls, and
 * RecountGoals is the one function that changes its stage.
 */
#include "engine/goals/stage_goals.h"

#include "core/kinds.h"

#include <algorithm>

namespace vessimor {
namespace {

// `weigh` is called for layers of the wanted type alone, with the layer and the index of its cell.
template <class Weigh>
int SumOverLayers(const Stage& stage, PanelType type, Weigh weigh) {
    int sum = 0;
    for (int index = 0; index < kCellCount; ++index) {
        for (const PanelData& layer : stage.panels[index].listinfo) {
            sum += layer.paneltype == type ? weigh(layer, index) : 0;
        }
    }
    return sum;
}

int CountSteles(const Stage& stage) {
    // A layer counts only in the cell whose index it holds: with value 10 in cells 10 and 11, cell
    // 10 adds 1 and cell 11 adds nothing.
    return SumOverLayers(stage, PanelType::Stele,
                         [](const PanelData& layer, int index) { return layer.value == index ? 1 : 0; });
}

// A layer of a kind that FindPanelKind does not know is no obstacle. A known one must be
// destructible, or else both hold an item and be marked TogetherMission.
bool AllowsNewJam(const PanelData& layer) {
    const PanelKind* kind = FindPanelKind(layer.paneltype);
    return layer.paneltype != PanelType::Jam &&
           (kind == nullptr || kind->PanelDestroy || (kind->ItemExist && kind->TogetherMission));
}

int CountOnBoard(const Stage& stage, const MissionInfo& goal) {
    switch (goal.kind) {
    case MissionKind::Bread:
    case MissionKind::LollyCage:
    case MissionKind::IceCage:
    case MissionKind::Bottle:
    case MissionKind::S_Tree:
    // The optional is dereferenced unchecked, so each kind listed here needs its case in
    // MissionToType.
    case MissionKind::Wafer: return CheckPanelCnt(stage, *MissionToType(goal.kind));
    case MissionKind::IceCream: return CheckIceCreamCnt(stage);
    case MissionKind::Cracker: return CheckPanelCnt_NotDef(stage, PanelType::Cracker);
    case MissionKind::TimeBomb:
    case MissionKind::Lizard:
    case MissionKind::Fish: return CheckItemCnt(stage, MissionToItemType(goal.kind));
    case MissionKind::Jam: return CheckNotJamBoard(stage);
    // Covers goals such as a score or an order, whose size the board does not tell.
    default: return goal.count;
    }
}

} // namespace

bool HasGoalFamily(const Stage& stage, MissionType type) {
    switch (type) {
    case MissionType::OrderN: return stage.isOrderNMission;
    case MissionType::OrderS: return stage.isOrderSMission;
    case MissionType::Wafer: return stage.isWaferMission;
    case MissionType::Food: return stage.isFoodMission;
    case MissionType::Bear: return stage.isBearMission;
    case MissionType::IceCream: return stage.isIceCreamMission;
    case MissionType::Jam: return stage.isJamMission;
    case MissionType::Crow: return stage.isCrowMission;
    case MissionType::Fish: return stage.isFishMission;
    // Lizard ends up here as well, although it has a switch of its own; RecountGoals tests that
    // one itself.
    default: return true;
    }
}

void RecountGoals(Stage& stage) {
    std::vector<MissionInfo>& goals = stage.missionInfo;
    const int steles = CountSteles(stage);
    if (steles > 0 && std::ranges::count(goals, MissionType::Stele, &MissionInfo::type) == 0) {
        // Goes to the front, which moves the other goals one slot back: with four goals already
        // there, the last becomes the fifth and ShownGoals cuts it. A second recount finds this
        // goal and adds no other.
        goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, steles});
    }
    for (MissionInfo& goal : goals) {
        if (goal.type == MissionType::Lizard ? stage.isLizardMission : HasGoalFamily(stage, goal.type)) {
            goal.count = CountOnBoard(stage, goal);
        }
    }
}

int CheckItemCnt(const Stage& stage, ItemType type) {
    return static_cast<int>(std::ranges::count(stage.items, type));
}

// A layer of defence 3 counts 3, and one of defence 0 still counts 1. Flower and Wax count 1 per
// layer whatever their defence.
int CheckPanelCnt(const Stage& stage, PanelType type) {
    if (type == PanelType::Flower || type == PanelType::Wax) {
        return CheckPanelCnt_NotDef(stage, type);
    }
    return SumOverLayers(stage, type, [](const PanelData& layer, int) { return std::max(layer.defence, 1); });
}

int CheckPanelCnt_NotDef(const Stage& stage, PanelType type) {
    return SumOverLayers(stage, type, [](const PanelData&, int) { return 1; });
}

int CheckIceCreamCnt(const Stage& stage) {
    return SumOverLayers(stage, PanelType::IceCream_Block,
                         [](const PanelData& layer, int) { return std::max(layer.defence, 0); });
}

// Counts every value found in the item list, so None gets an entry too if it occurs there.
std::map<ItemType, int> GetAllItemTypeCnt(const Stage& stage) {
    std::map<ItemType, int> counts;
    for (const ItemType type : stage.items) {
        ++counts[type];
    }
    return counts;
}

std::map<PanelType, int> GetAllPanelTypeCnt(const Stage& stage) {
    std::map<PanelType, int> counts;
    for (const PanelType type : EnumValues<PanelType>()) {
        // Types with a count of zero get no entry, so a caller has to expect a missing key.
        if (const int count = type == PanelType::Stele ? CountSteles(stage) : CheckPanelCnt(stage, type); count > 0) {
            counts[type] = count;
        }
    }
    return counts;
}

int CheckNotJamBoard(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.panels, [](const Pannels& cell) {
        // The test for an empty list is needed because all_of would accept a cell without layers.
        // Otherwise a single layer that refuses jam, or is jam already, rules the cell out.
        return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, AllowsNewJam);
    }));
}

ItemType MissionToItemType(MissionKind kind) {
    switch (kind) {
    case MissionKind::TimeBomb: return ItemType::TimeBomb;
    case MissionKind::Lizard: return ItemType::Lizard;
    case MissionKind::Fish: return ItemType::Fish;
    // CheckItemCnt would count the None entries of the stage for this answer, so CountOnBoard asks
    // just for the three kinds above.
    default: return ItemType::None;
    }
}

std::optional<PanelType> MissionToType(MissionKind kind) {
    switch (kind) {
    case MissionKind::Bread: return PanelType::Bread_Block;
    case MissionKind::LollyCage: return PanelType::Lolly_Cage;
    case MissionKind::IceCage: return PanelType::Ice_Cage;
    case MissionKind::Cracker: return PanelType::Cracker;
    case MissionKind::Bottle: return PanelType::Bottle_Cage;
    case MissionKind::S_Tree: return PanelType::S_Tree;
    case MissionKind::Wafer: return PanelType::Wafer_floor;
    case MissionKind::IceCream: return PanelType::IceCream_Block;
    case MissionKind::Jam: return PanelType::Jam;
    case MissionKind::Stele: return PanelType::Stele;
    case MissionKind::Flower: return PanelType::Flower;
    case MissionKind::Crow: return PanelType::Crow;
    case MissionKind::Wax: return PanelType::Wax;
    default: return std::nullopt;
    }
}

} // namespace vessimor
