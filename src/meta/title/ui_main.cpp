/*
 * Sorts the window by its shape, moves the loading bar and leaves the title for the next screen.
 * OnCreate and each resize run SetRatioScale, which fills the shared screen values and then tells
 * the listeners. Loading goes from ProgressLoading through six calls of ProgressState, which fill
 * the bar, to ProgressLoadingEnd, which starts the sounds and hands over to PlayClick. That opens
 * a stage when GamePlayFirst is set and the map otherwise.
 */
#include "meta/title/ui_main.h"

#include "data/time/timechk.h"
#include "meta/map/stage_item_manager.h"
#include "platform/log.h"
#include "presentation/sound/sound_manager.h"
#include "scene/drawing/camera.h"
#include "scene/world.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/plugin_manager.h"
#include "services/native_brige.h"
#include "shell/game_manager.h"
#include "shell/startup/temp_app_info.h"
#include "ui/theme.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

constexpr int m_MaxProcess = 6;
constexpr float kAmbienceVolume = 0.5F;
constexpr int kTallStatusBarStyle = 2;

constexpr auto kGdprCountries = std::to_array<std::string_view>({
    "AT",  "BE",  "BG",  "CY",  "CZ",  "DE",  "DK",  "EE",  "ES",  "FI",  "FR",  "GB",  "GR",  "HR",
    "HU",  "IE",  "IT",  "LT",  "LU",  "LV",  "MT",  "NL",  "PL",  "PT",  "RO",  "SE",  "SI",  "SK",
    "AUT", "BEL", "BGR", "CYP", "CZE", "DEU", "DNK", "ESP", "EST", "FIN", "FRA", "GBR", "GRC", "HRV",
    "HUN", "IRL", "ITA", "LTU", "LUX", "LVA", "MLT", "NLD", "POL", "PRT", "ROU", "SVK", "SVN", "SWE",
});

void StartAtOnce(int stage) {
    // Stages count from one here while ChooseStage takes an index from zero: frontier index 4
    // arrives as stage 5 and is chosen as 4.
    StageItemManager::Instance().ChooseStage(stage - 1);
    GameManager::Instance().SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance().GameStart(stage);
}

} // namespace

void UI_Main::SetRatioScale() const {
    Native_Brige::StatusBarShow(false);
    const Vec2 screen = World::Current().ScreenSize();
    LogInfo("Screen {} x {}", screen.x, screen.y);
    const float ratio = screen.y / screen.x;
    // A 1080 x 2400 window has the ratio 2.22 and sets both ultra flags; 1080 x 2100, at 1.94, is
    // merely wide; 1080 x 1920, at 1.78, sets none of the three.
    _isUtraWideRatio_S = ratio > 2.15F;
    _isUtraWideRatio = ratio > 1.99F;
    const bool tall = ratio > 1.8F;
    _IsWideRatio = tall && !*_isUtraWideRatio;
    // A tall phone has room for its bar above the game.
    if (tall) {
        Native_Brige::StatusBarStyle(kTallStatusBarStyle);
        Native_Brige::StatusBarShow(true);
    }
    // Grows by 0.15 for each 0.05 of ratio: 6.35 at 1.9, 6.65 at 2.0. A window that is not tall
    // gets 0 instead of a size.
    _CameraSize = tall ? (ratio - 1.9F) / 0.05F * 0.15F + 6.35F : 0;

    const bool squat = ratio > 1 && ratio < 1.5F;
    Top_Anchor->GetNode().SetScale(squat ? 0.8F : 1);
    Top_Anchor->SetRelativeOffset({0, squat ? 0.01F : 0});
    Bottom_Anchor->GetNode().SetScale(squat ? 0.8F : 1);
    Bottom_Anchor->SetRelativeOffset({0, squat ? 0.1F : 0});
    // Raised last, so that listeners read flags and a camera size that belong to the new window.
    OnScreenClass->Raise();
}

void UI_Main::ProgressLoading() const {
    Progress_bar->SetFill(0);
    Progress_bar->GetNode().Parent()->SetActive(true);
    Porcess_txt->SetActive(false);
}

void UI_Main::ProgressState() {
    Progress_bar->SetFill(static_cast<float>(++m_Process) / m_MaxProcess);
    Porcess_txt->SetActive(m_Process >= m_MaxProcess);
}

void UI_Main::ProgressLoadingEnd() const {
    SoundManager::Instance().PlayBGM("intro_bgm", true, true, 1);
    SoundManager::Instance().PlayEffect("whitenoise", true, kAmbienceVolume);
    Timechk::Destroy();
    PlayClick();
}

void UI_Main::PlayClick() const {
    GameManager& game = GameManager::Instance();
    tempUtility::setEndLoadingTime();
    if (game.isCheatModeOn) {
        tempAppInfo::Build(GetNode().FindInParents<Camera>()->GetNode()).setLoadingTime(tempUtility::getLoadingTime());
    }
    FirebaseManager::Instance().startSessionTime();
    PluginManager::ADB_start();
    game.m_startCarport = true;
    loadingComplete();
    if (game.m_GameData.GamePlayFirst) {
        StartAtOnce(StageItemManager::Instance().FrontierIndex() + 1);
    } else {
        game.SetGameState(GAMESTATE::WorldMap);
    }
}

void UI_Main::loadingComplete() const {
    Porcess_txt->SetActive(false);
    Progress_bar->GetNode().Parent()->SetActive(false);
}

void UI_Main::ButtonClick(const Node& button) {
    for (const GAMESTATE state : {GAMESTATE::WorldMap, GAMESTATE::ThreeMatch, GAMESTATE::CarPort}) {
        if (button.Name() == "Button " + std::to_string(static_cast<int>(state))) {
            GameManager::Instance().SetGameState(state);
        }
    }
}

bool UI_Main::CheckGDPR() {
    // The list holds two-letter and three-letter codes, so either form matches. The comparison is
    // exact: a lower-case or empty code counts as outside.
    const std::string country = Native_Brige::GetCountry_ISO_3166_1();
    LogInfo(" On Check GDPR {}", country);
    return std::ranges::count(kGdprCountries, country) > 0;
}

void UI_Main::OnCreate() {
    // The subscription alone would leave the values unset until the first resize, so they are
    // worked out once here as well.
    World::Current().OnResized.Subscribe(*this, [this] { SetRatioScale(); });
    SetRatioScale();
}

} // namespace vessimor
