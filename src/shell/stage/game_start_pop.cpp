/*
 * Drives the dialog that comes before a stage: it shows the goals, the stars and the boosters, and
 * starts the match. SetInfo has to come before Init, because Init draws from the stored stage. A
 * tap on a booster either toggles the choice or opens the buying panel, and ShowBoosters then
 * redraws the slots from the stock and the choices. Taps and the back button are ignored while the
 * gauge runs or a stage is already starting.
 */
#include "shell/stage/game_start_pop.h"

#include "engine/goals/mission_manager.h"
#include "meta/map/stage_item_manager.h"
#include "presentation/backdrop/ingame_show.h"
#include "presentation/sound/sound_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/booster_buy_panel.h"
#include "shell/stage/booster_gauge.h"
#include "shell/stage/game_result_pop.h"
#include "shell/stage/goal_row.h"
#include "shell/stage/stage_routes.h"

#include <algorithm>
#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kChooseText = 803;
constexpr int kNotYetText = 808;
constexpr int kNotHereText = 809;

// Counted from 0: the stages before it teach how the special pieces are made.
constexpr int MinBoosterStage = 7;
// The lessons of these stages need the board as it was designed.
constexpr std::array TutorialNum{9, 17, 26};

constexpr float kBoostersAboveGauge = -95;
constexpr float kBoostersAlone = -140;

} // namespace

void GameStartPop::SetInfo(const Stage& csd, int stars, int stageNum) {
    List_MsInfo_UI = MissionManager::MissionCopy(csd);
    StarCount = stars;
    StageNum = stageNum;
}

void GameStartPop::Init() {
    SelectBooster = {};
    BuyPop->GetNode().SetActive(false);
    SetUI();
}

// Closes one layer at a time: an open buying panel takes the back click and the dialog stays.
// Otherwise the choices are dropped, so that they do not reach a later match.
void GameStartPop::BackButtonClick() {
    if (BoosterGaugeObj->IsRunning() || GameManager::Instance().IsStartingStage()) {
        return;
    }
    if (BuyPop->GetNode().IsActive()) {
        BuyPop->BackBuyPop();
        return;
    }
    SelectBooster = {};
    // Opened over a stage, this dialog also has to send the spare result away, or it would be left
    // behind.
    if (GameManager::Instance().IsInStage()) {
        Popup_Manager::Instance().Get<GameResultPop>(Popup::SpareResult).PlayExit();
    }
    GetNode().Get<Parent_Pop>().MoveToBottom();
}

// A running gauge is left alone; the slots are redrawn by its OnRewarded event instead.
void GameStartPop::ResetUI() {
    if (!BoosterGaugeObj->IsRunning()) {
        ShowBoosters();
    }
}

bool GameStartPop::IsBusy() const {
    return BoosterGaugeObj->IsRunning() || BuyPop->IsMoving();
}

void GameStartPop::BoosterSelectButton(int booster) {
    if (BoosterLock || BoosterGaugeObj->IsRunning() || GameManager::Instance().IsStartingStage()) {
        return;
    }
    // With none in stock there is nothing to choose, so the tap leads to the buying panel.
    if (PlayerData().MyBoosterItemCnt.at(booster) < 1) {
        BuyPop->Open(booster);
        return;
    }
    SelectBooster.at(booster) = !SelectBooster.at(booster);
    ShowBoosters();
    if (SelectBooster.at(booster)) {
        PopIn(*m_Slots.at(booster).SelectSprite);
    }
}

void GameStartPop::StartButton() {
    GameManager& game = GameManager::Instance();
    if (BoosterGaugeObj->IsRunning() || game.IsStartingStage()) {
        return;
    }
    const int stage = StageNum + 1;
    // Loaded before anything else changes, so a stage that cannot be loaded is refused with no
    // booster spent and no game state touched.
    std::optional<Stage> record = game.LoadStage(stage);
    if (!record) {
        SelectBooster = {};
        RefuseStage();
        return;
    }
    SoundManager::Instance().PlayEffect("play_click");
    StageItemManager::Instance().StopCurrentSelectStageItem();
    game.SetGameState(GAMESTATE::ThreeMatch);
    // The record is moved away here and must not be read afterwards.
    game.GameStart(stage, std::move(record));
    if (const Ref<IngameShow> backdrops = *IngameShow::instance) {
        backdrops->ChangeBG();
    }
    // Boosters are paid for only once the game has started. The choices stay set, because the
    // match still reads them.
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        if (SelectBooster.at(booster)) {
            game.m_GameData.Add(game.m_GameData.MyBoosterItemCnt.at(booster), -1);
            FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::useitem,
                                                 fmt::format("booster{}", booster + 1), stage);
        }
    }
}

void GameStartPop::SetUI() {
    const bool tooEarly = StageNum < MinBoosterStage;
    // The two tests count differently: MinBoosterStage from 0, TutorialNum from 1. StageNum 6 is
    // too early, StageNum 7 is open, and StageNum 8 is locked again because 8 + 1 is in the list.
    BoosterLock = tooEarly || std::ranges::count(TutorialNum, StageNum + 1) > 0;
    const int lockText = tooEarly ? kNotYetText : kNotHereText;
    MainDecLabel->SetText(Localized(BoosterLock ? lockText : kChooseText));
    StageLabel->SetText(StageTitle(StageNum + 1));
    for (int star = 0; star < std::ssize(StarSprite); ++star) {
        StarSprite.at(star)->SetSprite(star < StarCount ? "theme/star" : "theme/star_empty");
    }
    goalItem->MissionListSetting(List_MsInfo_UI);
    ShowBoosters();

    // StageNum 20 is stage 21, the first with a gauge. Without one, the boosters move down into
    // the free room.
    const bool showsGauge = StageNum + 1 >= kFirstGaugeStage;
    BoosterObj->SetLocalXY({0, showsGauge ? kBoostersAboveGauge : kBoostersAlone});
    BoosterGaugeObj->Show(showsGauge);
}

void GameStartPop::ShowBoosters() const {
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        const BoosterSlot& slot = m_Slots.at(booster);
        const int stock = PlayerData().MyBoosterItemCnt.at(booster);
        const bool chosen = SelectBooster.at(booster);
        slot.LockSprite->SetActive(BoosterLock);
        slot.SelectSprite->SetActive(chosen);
        // The plus and the number answer to the stock, and a lock hides both. The number also
        // gives way to the tick of a chosen booster, which sits in the same corner.
        slot.PlusSprite->SetActive(!BoosterLock && stock < 1);
        slot.ItemLabel->SetText(std::to_string(stock));
        // The label's parent is its badge, so hiding that takes the plate along with the number.
        slot.ItemLabel->GetNode().Parent()->SetActive(!BoosterLock && !chosen && stock > 0);
        const char* plate = chosen ? "theme/button_green" : "theme/button_blue";
        slot.button->Face().Find("Plate")->Get<UISprite>().SetSprite(BoosterLock ? "theme/button_grey" : plate);
    }
}

} // namespace vessimor
