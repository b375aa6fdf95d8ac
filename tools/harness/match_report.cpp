/*
 * Turns the running match into one JSON object for a script. DescribeMatch first asks
 * IsStageOnScreen and answers null when no stage is shown. Otherwise it reads the goals and the
 * state from the mission and match managers, and has DescribeCell build one entry per board cell,
 * in the order of m_ListBoard.
 */
#include "harness/match_report.h"

#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"

#include <nlohmann/json.hpp>

namespace vessimor {
namespace {

using Json = nlohmann::ordered_json;

// Routes and markers are listed too, after the layers.
Json DescribeCell(const Board& cell) {
    // The special panels are appended to this local list, so the cell's own list stays as it is.
    Panels panels = cell.m_ListPanel;
    for (const PanelType type : EnumValues<PanelType>()) {
        if (Panel* special = cell.GetSpecialPanel(type)) {
            panels.emplace_back(special);
        }
    }
    Json list = Json::array();
    for (const Ref<Panel>& panel : panels) {
        list.push_back({{"type", EnumName(panel->m_PanelType)}, {"defence", panel->Defence}});
    }
    // A cell without an item reports None as item and color, so the keys are the same for every
    // cell.
    return {{"item", EnumName(cell.m_Item ? cell.m_Item->m_ItemType : ItemType::None)},
            {"color", EnumName(cell.m_Item ? cell.m_Item->m_Color : ColorType::None)},
            {"panels", list}};
}

} // namespace

bool IsStageOnScreen() {
    // HasInstance must come first, as there may be no match to ask yet.
    return MatchManager::HasInstance() && MatchManager::Instance().GameField->IsActiveInHierarchy();
}

Json DescribeMatch() {
    if (!IsStageOnScreen()) {
        return nullptr;
    }
    const MatchManager& match = MatchManager::Instance();
    Json goals = Json::array();
    for (const MissionInfo& goal : MissionManager::Instance().List_MsInfo_PC) {
        goals.push_back({{"kind", EnumName(goal.kind)}, {"left", goal.count}});
    }
    Json cells = Json::array();
    for (const Ref<Board>& cell : match.m_ListBoard) {
        cells.push_back(DescribeCell(*cell));
    }
    return {{"stage", match.m_StageIndex},
            {"state", EnumName(match.m_MatchState)},
            {"step", EnumName(match.m_StepType)},
            {"moves", match.m_CSD.limit_Move},
            {"score", match.GameScore},
            {"goals", goals},
            {"cells", cells}};
}

} // namespace vessimor
