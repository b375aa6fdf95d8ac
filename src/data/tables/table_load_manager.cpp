/*
 * Loads the text table by itself, yields one step, then loads eight design tables in one stretch
 * and yields again before ending. OnCreate() empties the bar that the routine fills.
 */
#include "data/tables/table_load_manager.h"

#include "data/tables/table_data_manager.h"

namespace vessimor {
namespace {

constexpr float kMaxProcess = 10;

} // namespace

void TableLoadManager::OnCreate() {
    instans = Ref(*this);
    Progress_bar->SetFill(0);
}

Routine TableLoadManager::Co_Load() {
    TableDataManager::Instance().Load_LocalizingTable();
    co_await NextStep();

    TableDataManager& tables = TableDataManager::Instance();
    // These four loaders each advance the bar by a tenth, from 0.1 to 0.4.
    for (const auto load : {&TableDataManager::Load_GateWay, &TableDataManager::Load_GoldBox,
                            &TableDataManager::Load_Shop, &TableDataManager::Load_DailyReward}) {
        (tables.*load)();
        Progress_bar->SetFill(static_cast<float>(++m_Process) / kMaxProcess);
    }
    tables.Load_FoodTruck();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    co_await NextStep();
}

} // namespace vessimor
