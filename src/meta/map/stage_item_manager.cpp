/*
 * Keeps the models of the stages and moves the frontier as stages are played. Init clamps the
 * saved frontier and rebuilds the models from the save record. A click passes through ChooseStage,
 * which notes the stage and whether it is the frontier; its result comes back through
 * StageStarSetting or DirNextStage, which complete the played model before they advance. After the
 * last clear TotalnowStage is 292, one past the last model, so code that indexes by it needs
 * FrontierIndex or a bounds check.
 */
#include "meta/map/stage_item_manager.h"

#include "data/tables/table_data_manager.h"
#include "presentation/sound/sound_manager.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/stage_routes.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

// By MissionType.
constexpr std::array kFamilyIcons{"order", "order", "wafer", "food", "bear", "ice_cream", "jam", "stele"};

void Unlock(ScrollStageItemData& model) {
    const auto& families = GameManager::Instance().m_WorldData.m_DicMissionType;
    // The table's keys are stage numbers from 1 written as text, so index 0 looks up "1".
    const auto family = families.find(std::to_string(model.StageIndex() + 1));
    model.SetClearState(StageClearState::Playable);
    model.SetMissionTypeSpriteName(family != families.end() ? StageItemManager::GetStageTypeString(family->second)
                                                            : "");
}

} // namespace

std::string StageItemManager::GetStageTypeString(MissionType type) {
    const auto row = static_cast<std::size_t>(type);
    // A negative value turns huge as size_t, so this one comparison rejects both ends of the
    // range.
    return row < kFamilyIcons.size() ? std::string("map/family_") + kFamilyIcons.at(row) : "";
}

void StageItemManager::Init() {
    // MaxStage itself is a valid result: it means that the last stage has been cleared.
    CurrentStage = TotalnowStage = std::clamp(PlayerData().CurrentStage, 0, MaxStage);
    stagestarchange = playExitchk = StageClearExit = false;
    ParkMarker();
    // The models must be there before FitToScreen, which binds rows to them.
    StageDataSetting();
    FitToScreen();
    ScrollToStage(FrontierIndex(), false);
    CheckOnMove();
}

void StageItemManager::OnClickStageItem(const ScrollStageItemData& item) {
    GameManager& game = GameManager::Instance();
    // From the last stage on, a clear still marked as new would block the clicks below, so the
    // mark is dropped first.
    if (CheckLastStageItem()) {
        game.newstageclear = false;
    }
    if (!game.m_isTouch || game.newstageclear || item.StageIndex() > TotalnowStage) {
        return;
    }
    ChooseStage(item.StageIndex());
    OpenStartDialog(nowplaystage + 1);
}

void StageItemManager::ChooseStage(int index) {
    nowplaystage = index;
    // Only a first clear may advance. Once TotalnowStage is MaxStage no stage index equals it, so
    // replays leave the frontier alone.
    nextplaychk = index == TotalnowStage && index < MaxStage;
    GameManager::Instance().m_specialmissionchk = false;
    GameManager::Instance().m_specialmissionstart = false;
}

void StageItemManager::StageStarSetting(int cnt) {
    const bool advances = nextplaychk && !GameManager::Instance().m_ratepopchk && !AdGates::Instance().addfree_popupchk;
    // Jumping there first binds the row of the played stage, so that CompletePlayedStage can find
    // its button.
    ScrollToStage(nowplaystage, false);
    CompletePlayedStage(cnt, advances && !playExitchk);
    if (advances) {
        NextStageDataUpdate();
    }
}

void StageItemManager::NextStageDataUpdate() {
    GameManager& game = GameManager::Instance();
    AdvanceFrontier(!playExitchk);
    SoundManager::Instance().PlayEffect("5m");
    // Reset before NextStagePlay, because ChooseStage sets nextplaychk again for the new frontier
    // stage and a later reset would lose that.
    game.newstageclear = nextplaychk = false;
    if (!playExitchk && TotalnowStage < MaxStage) {
        NextStagePlay();
    }
    game.playquitchk = playExitchk = false;
    PlayCurrentSelectStageItem();
    ScrollToTotalNowStage();
}

void StageItemManager::DirNextStage() {
    // Asked before the advance: from 290 the frontier moves to 291, where the same question would
    // answer that nothing follows and the dialog would not open.
    const bool hasNext = !CheckLastStageItem();
    CompletePlayedStage(rewardstar, hasNext);
    // Those stars are shown now, and must not be given to the next stage when the map opens.
    stagestarchange = false;
    AdvanceFrontier(true);
    ScrollToStage(FrontierIndex(), false);
    if (hasNext) {
        NextStagePlay();
    }
}

void StageItemManager::NextStagePlay() {
    ChooseStage(FrontierIndex());
    GameManager::Instance().playquitchk = false;
    OpenStartDialog(nowplaystage + 1);
}

void StageItemManager::StoreFrontier(int index) const {
    GameData& data = PlayerData();
    data.Set(data.CurrentPart, CurrentPart);
    data.Set(data.CurrentStage, index);
}

bool StageItemManager::GateWayChk() {
    const int next = TotalnowStage + 1;
    const std::vector<GateWay>& gates = TableDataManager::Instance().m_GateWay;
    const auto gate = std::ranges::find(gates, next, &GateWay::stage);
    if (next >= MaxStage || gate == gates.end()) {
        return true;
    }
    // Set before the comparison, so it holds this gate's demand by the time the dialog is pushed.
    // Having exactly that many stars is enough.
    NeedStar = gate->needstar;
    if (PlayerData().MyStar < NeedStar) {
        Popup_Manager::Instance().Popup_Push(Popup::GateWay);
        return false;
    }
    return true;
}

void StageItemManager::StageDataSetting() {
    StageDataList.clear();
    for (int index = 0; index < MaxStage; ++index) {
        // The reference outlives growth of the vector, since the vector holds pointers and the
        // model itself stays put.
        ScrollStageItemData& model = *StageDataList.emplace_back(std::make_shared<ScrollStageItemData>(index));
        if (index <= TotalnowStage) {
            Unlock(model);
            if (const int stars = PlayerData().GetBestStarCount(index + 1); stars > 0) {
                model.SetClearState(StageClearState::Completed);
                model.SetAcquiredStar(std::min(stars, 3));
            }
        }
        model.InitEvent();
    }
}

void StageItemManager::CompletePlayedStage(int stars, bool isQuietly) const {
    if (nowplaystage < 0 || nowplaystage > FrontierIndex()) {
        return;
    }
    ScrollStageItemData& model = ModelAt(nowplaystage);
    model.SetClearState(StageClearState::Completed);
    model.SetAcquiredStar(stars);
    // Null when the row is out of view; the model is updated all the same, and the row shows it
    // when it is next bound.
    if (const ScrollStageItem* button = FindStageItemByData(model)) {
        button->StopSelectVisible();
    }
    model.InvokeEvent(isQuietly);
}

void StageItemManager::AdvanceFrontier(bool isQuietly) {
    CurrentStage = TotalnowStage = std::min(TotalnowStage + 1, MaxStage);
    StoreFrontier(CurrentStage);
    // Clearing stage 291 stores 292 but unlocks nothing, as ModelAt(292) would throw.
    if (TotalnowStage < MaxStage) {
        ParkMarker();
        Unlock(ModelAt(TotalnowStage));
        ModelAt(TotalnowStage).InvokeEvent(isQuietly);
    }
}

} // namespace vessimor
