/*
 * Builds the world map's screen and runs what is due on each arrival there. Build puts the stage
 * list, the sky and the HUD under one inactive root. StartUI resets the flags of the last visit,
 * prepares popups, clock and bank, makes an offer if one is due, and then has MyDataSetting apply
 * the stage just played. The offer must come before that step, because WorldmapStart holds a new
 * clear back while a gift is open or the ad-free offer is pending.
 */
#include "meta/map/ui_world_map.h"

#include "data/time/time_manager.h"
#include "meta/map/stage_item_manager.h"
#include "meta/map/world_map_ui.h"
#include "meta/shop/bank_pop.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/animator.h"
#include "scene/animation/frame_animation.h"
#include "scene/drawing/camera.h"
#include "services/ads/ad_manager.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/message_pops.h"
#include "shell/popup/popup_manager.h"
#include "ui/layout.h"
#include "ui/ui_sprite.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr Color kGrass = Rgb(0x82D35C);
constexpr int kAboveMatchCameras = 5;

// Crosses the screen again and again.
Node& AddDrifter(Node& sky, const char* sprite, Vec2 from, Vec2 to, float seconds) {
    Node& node = AddImage(sky, "Drifter", sprite, from).GetNode();
    node.Add<UITweener>(
        UITweener::Motion{UITweener::Property::Position, from, to, seconds, UITweener::Style::Loop, Ease::Linear});
    return node;
}

void AddSky(Node& root) {
    Node& sky = AddPanel(root, "Sky", 1).GetNode();
    AddDrifter(sky, "map/cloud_1", {-700, 300}, {1200, 340}, 70).SetAlpha(0.55F);
    AddDrifter(sky, "map/cloud_2", {600, -260}, {-1200, -220}, 85).SetAlpha(0.55F);
    // The second bird has both its ends shifted by the same amount, from (-1160, -156) to (1040,
    // 464), so the pair keeps its formation all the way.
    for (const Vec2 place : {Vec2{0, 0}, Vec2{-60, 44}}) {
        AddDrifter(sky, "map/bird_up", Vec2{-1100, -200} + place, Vec2{1100, 420} + place, 24)
            .Add<FrameAnimation>(std::vector<std::string>{"map/bird_up", "map/bird_down"}, 5.0F);
    }
}

// The first case that applies wins: a gift due, then the daily calendar, then the ad-free offer.
void MakeOneOffer() {
    Popup_Manager& popups = Popup_Manager::Instance();
    AdGates& gates = AdGates::Instance();
    GameData& data = PlayerData();
    if (GameManager::Instance().dailyrewardchk) {
        popups.Popup_Push(Popup::HotTimeGift);
        return;
    }
    if (data.DailyRewardGet) {
        popups.Popup_Push(Popup::Calendar);
        return;
    }
    // The exchange uses the flag up, so the setting runs once each time it is raised. A gift or
    // the calendar returns earlier and leaves it raised for a later visit.
    if (std::exchange(gates.add_displaychk, false)) {
        gates.AddFreePopSetting();
    }
    if (gates.addfree_popupchk) {
        // The stored count stays one behind.
        data.Set(data.AdsFreeDisplayCnt, data.AdsFreeDisplayCnt);
        // With a count of 4, 4 is stored and 5 is kept in memory.
        ++data.AdsFreeDisplayCnt;
        popups.Popup_Push(Popup::AdFree);
    }
}

} // namespace

UI_WorldMap& UI_WorldMap::Build(Node& canvas) {
    Node& root = canvas.AddInactiveChild("WorldMap");
    // Made before the HUD, whose bottom bar subscribes to the list's event.
    StageItemManager& list = StageItemManager::Build(root);
    AddSky(root);
    WorldMapUI::Build(root, list);
    return root.Add<UI_WorldMap>();
}

Camera& UI_WorldMap::BuildGround(Node& scene) {
    Node& node = scene.AddChild("WorldCamera");
    // The grass hangs under this node, on the one layer that the camera is given.
    node.SetLayer(Layer::Map);
    auto& camera = node.Add<Camera>(kCanvasSize, std::initializer_list<Layer>{Layer::Map}, kAboveMatchCameras);
    UISprite& grass = AddImage(node, "Grass", "theme/white");
    grass.SetColor(kGrass);
    grass.GetNode().Add<UIStretch>(Vec2{1, 1}, Vec2{4, 4});
    return camera;
}

void UI_WorldMap::StartUI() {
    GameManager& game = GameManager::Instance();
    AdManager::ShowBanner(false);
    game.m_specialmissionchk = game.m_specialmissionstart = game.m_adsRewardchk = false;
    Popup_Manager::Instance().Init();
    // The clock is set up on the first visit only. It gets functions and not values, so it can ask
    // for the record and the ad's state when it needs them.
    if (TimeManager& time = TimeManager::Instance(); !time.timemanagerInitchk) {
        time.Init({PlayerData, [] { return AdManager::Instance().IsAdReady(); }});
    }
    auto& bank = Popup_Manager::Instance().Get<BankPop>(Popup::Bank);
    // This needs a node named "bank" with an Animator beneath the root, and it comes before SetUi
    // so that the bank has its button by then.
    bank.BoxButtonAnim = GetNode().Find("bank")->Get<Animator>();
    bank.SetUi();
    MakeOneOffer();
    MyDataSetting();
    WorldMapUI::Instance().FreeCoinSetting();
}

void UI_WorldMap::MyDataSetting() {
    const StageItemManager& list = StageItemManager::Instance();
    // Worked out before WorldmapStart, which may advance the frontier and clear these very flags.
    // When the next start dialog is about to open, the map's music is not started.
    const bool startDialogFollows = GameManager::Instance().newstageclear && list.nextplaychk && !list.playExitchk;
    if (!startDialogFollows) {
        SoundManager::Instance().PlayBGM("intro_bgm", true, true, 1);
    }
    WorldMapUI::Instance().WorldmapStart();
}

Routine UI_WorldMap::SpecialPopDisplay() {
    constexpr int kSpecialPacksText = 202;
    co_await Seconds(1);
    NoticePop::Show(Localized(kSpecialPacksText));
}

} // namespace vessimor
