/*
 * Lays out the buttons around the world map and takes the player from there to the garage. Build
 * makes the fixed buttons and two icon columns; icons that come and go are paired in m_Sometimes
 * with a condition, which OnUpdate tests. Taps wired here pass through UnlessBlocked, so they do
 * nothing while GameManager's m_isTouch is off. A tap on the garage sets m_ComingState, after
 * which ComeToTheGarage, called from OnUpdate, waits for the pictures and makes the change.
 */
#include "meta/map/map_menu.h"

#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/map/stage_item_manager.h"
#include "meta/missions/mission_pops.h"
#include "meta/rewards/daily_free_pop.h"
#include "meta/rewards/free_coin.h"
#include "meta/rewards/star_reward_box.h"
#include "meta/shop/bank_pop.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "presentation/widgets/button_animation.h"
#include "scene/animation/animator.h"
#include "services/ads/ad_manager.h"
#include "services/native_brige.h"
#include "services/store/in_app_purchaser.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <utility>

namespace vessimor {
namespace {

constexpr Vec2 kIconSize{84, 84};
constexpr Vec2 kPlateSize{100, 104};
constexpr Vec2 kIconCell{100, 112};
constexpr int kFirstFrontierWithPackages = 29;

Action UnlessBlocked(Action action) {
    return [action = std::move(action)] {
        // Tested when the tap comes, not when the button is built.
        if (GameManager::Instance().m_isTouch) {
            action();
        }
    };
}

Action Opens(Popup dialog) {
    return UnlessBlocked([dialog] { Popup_Manager::Instance().Popup_Push(dialog); });
}

// A press that gets through also starts the button's animation over.
ButtonAniManager& AnimateOnClick(Node& button, Action onClick) {
    ButtonAniManager& animation = ButtonAniManager::AddTo(button);
    // Subscribes beside any action given to the button itself, which is why goldplus and mission
    // are made with nullptr.
    button.Get<UIButton>().OnClick.Subscribe(animation, UnlessBlocked([&animation, onClick = std::move(onClick)] {
                                                 onClick();
                                                 animation.Init();
                                             }));
    return animation;
}

Node& AddColumn(Node& hud, const char* name, Vec2 corner) {
    // Steps in from the corner: 58 to the right at the left edge, where x is 0, and 58 to the left
    // otherwise.
    const float inward = corner.x == 0 ? 58 : -58;
    Node& column = AddAnchor(hud, name, corner, {inward, -112});
    column.Add<UIGrid>(kIconCell, 1, kTop);
    return column;
}

Node& AddIcon(Node& parent, std::string name, std::string_view sprite, Action onClick, Vec2 position = {0, 0}) {
    const UIButton& button = AddButton(parent, std::move(name), position, kIconSize, std::move(onClick));
    AddImage(button.Face(), "Icon", sprite, {0, 0}, kIconSize);
    return button.GetNode();
}

// Sets an icon off from the scenery, which is drawn in the same style.
void AddPlate(Node& icon) {
    // The plate is larger than the picture and added after it, so its depth of 1 has to keep it
    // behind.
    AddImage(icon, "Plate", "theme/slot_dark", {0, 0}, kPlateSize).GetNode().SetLocalPosition({0, -2, 1});
}

bool HasPackagesToOffer() {
    const GameData& data = PlayerData();
    // The offer ends only when all four packages are bought; while TotalnowStage is below 29 it is
    // not shown at all.
    const bool allBought =
        data.Packageitem5buychk && data.Packageitem6buychk && data.Packageitem7buychk && data.Packageitem8buychk;
    return StageItemManager::Instance().TotalnowStage >= kFirstFrontierWithPackages && !allBought;
}

void RemoveBannerPurchase() {
    LogInfo("Purchase Remove Banner");
    InAppPurchaser::Instance().BuyProduct(ProductKind::free_ads);
}

} // namespace

MapMenu& MapMenu::Build(Node& hud, Node& top, Node& bottom) {
    auto& menu = hud.Add<MapMenu>();
    Node& goldplus =
        AddRoundButton(top, "goldplus", "theme/icon_plus", Paint::Green, {150, -46}, nullptr, 62).GetNode();
    AnimateOnClick(goldplus, [] { Popup_Manager::Instance().Popup_Push(Popup::Shop); }).button_diplay = true;
    AddRoundButton(top, "options", "theme/icon_gear", Paint::Blue, {266, -46}, Opens(Popup::Option), 76);
    AddPlate(AddIcon(bottom, "shop", "icons/shop", Opens(Popup::Shop), {-250, 88}));
    Node& left = AddColumn(hud, "LeftIcons", kTopLeft);
    Node& right = AddColumn(hud, "RightIcons", kTopRight);
    menu.BuildRewards(left);
    menu.BuildOffers(right);
    menu.BuildMissionIcon(right);
    // Runs once both columns are filled, so that their icons get plates. A plate becomes a child
    // of the icon, which leaves the column's child count unchanged during the loop.
    for (Node* column : {&left, &right}) {
        for (int row = 0; row < column->ChildCount(); ++row) {
            AddPlate(column->Child(row));
        }
        column->Get<UIGrid>().Reposition();
    }
    return menu;
}

void MapMenu::BuildRewards(Node& column) {
    StarRewardBox::Build(column, {0, 0});
    AddIcon(column, "calendar", "icons/calendar", Opens(Popup::Calendar));
    // A plain node takes the cell in the grid for the pair, so the ladder button keeps its place
    // 80 units to the right of the movie button.
    Node& freeCoin = column.AddChild("FreeCoin");
    FreeCoinMovie::Build(freeCoin, {0, 0}, FreeCoinMovie::Place::Map);
    FreeCoinMovie::AddLadderButton(freeCoin, {80, 0});
    m_Sometimes.push_back(
        {AddIcon(column, "daily_free", RewardSprite("giftbox"), Opens(Popup::DailyFree)), DailyFreePop::HasVideosLeft});
}

void MapMenu::BuildOffers(Node& column) {
    Node& bank = AddIcon(column, "bank", "icons/bank", Opens(Popup::Bank));
    BankView::AnimateBox(bank, "Icon");
    AddIcon(column, "game_center", "services/podium", Opens(Popup::GameCenter));
    // Asked once while building, unlike the conditions in m_Sometimes, which are asked again on
    // each update.
    if (Native_Brige::HasMoreGames()) {
        AddRoundButton(column, "more_games", "theme/icon_globe", Paint::Blue, {0, 0}, UnlessBlocked(MoreGameClick), 76);
    }
    AddIcon(column, "garage", "icons/garage", UnlessBlocked(openCarPort));
    m_Sometimes.push_back({AddIcon(column, "packages", "icons/offer", Opens(Popup::SpecialItem)), HasPackagesToOffer});
    Node& supersaleicon = AddIcon(column, "sale", RewardSprite("gold_03"), Opens(Popup::Shop));
    supersaletime = AddLabel(supersaleicon, "Time", "", OutlinedText(20), {0, -48}, kIconCell.x);
    m_Sometimes.push_back({supersaleicon, [] { return TimeManager::Instance().supersaletimechk; }});
    m_Sometimes.push_back({AddIcon(column, "remove_ads", "icons/no_ads", UnlessBlocked(RemoveBannerPurchase)),
                           [] { return !PlayerData().AdsFreeChk; }});
    m_Sometimes.push_back(
        {AddRoundButton(column, "share", "theme/icon_share", Paint::Blue, {0, 0}, Opens(Popup::Share), 76).GetNode(),
         [] { return !PlayerData().sharechk; }});
}

// The special missions are out of season, so the icon stays hidden.
void MapMenu::BuildMissionIcon(Node& column) {
    Node& missionicon = AddIcon(column, "mission", "icons/mission", nullptr);
    AnimateOnClick(missionicon, MissionIconClick).button_pop = true;
    const Ref<UILabel> missiontime = AddLabel(missionicon, "Time", "", OutlinedText(20), {0, -48}, kIconCell.x);
    TimeManager& time = TimeManager::Instance();
    time.OnMissionTime.Subscribe(*this, [missiontime](const std::string& left) { missiontime->SetText(left); });
    time.OnMissionEnded.Subscribe(*this, [icon = Ref<Node>(missionicon)] { icon->SetActive(false); });
    missionicon.SetActive(false);
}

void MapMenu::MissionIconClick() {
    OpenMissionDialog();
}

void MapMenu::saletimedisplay(const std::string& left) const {
    supersaletime->SetText(left);
}

void MapMenu::OnUpdate() {
    ComeToTheGarage();
    for (const auto& [button, isShown] : m_Sometimes) {
        // Acting only on a change spares a new layout on each update. The button's parent must
        // hold the grid, so entries of m_Sometimes have to be direct children of a column.
        if (button->IsActive() != isShown()) {
            button->SetActive(isShown());
            button->Parent()->Get<UIGrid>().Reposition();
        }
    }
}

// The garage's pictures take longer to decode than a frame lasts, and they are not held on the map. So the map stays
// up, taking no touches, while they are decoded on another thread; it is left a frame after they are uploaded. A run
// that is never drawn decodes nothing and goes at once.
void MapMenu::openCarPort() {
    GameManager& game = GameManager::Instance();
    // A change already under way is left alone, so repeated calls start nothing twice.
    if (game.m_ComingState) {
        return;
    }
    if (CurrentRenderer().FrameCount() == 0) {
        EnterTheGarage();
        return;
    }
    // Only a request: ComeToTheGarage picks it up in a later update and gives touches back when it
    // leaves the map.
    game.m_ComingState = GAMESTATE::CarPort;
    game.m_isTouch = false;
}

// Waiting is for a window that draws every few steps. Steps taken without drawing, as a script takes them, would wait
// a real-time decode out in game time, so then the pictures are waited for on the spot.
void MapMenu::ComeToTheGarage() {
    constexpr int kMostStepsBetweenFrames = 5;
    const int frame = CurrentRenderer().FrameCount();
    // Counted on each update, even with no garage requested, so the number is ready when one is. A
    // new frame count resets it to 0, and the sixth update in a row without a new frame brings it
    // to 6, past the limit.
    m_StepsUndrawn = frame == std::exchange(m_LastFrame, frame) ? m_StepsUndrawn + 1 : 0;
    GameManager& game = GameManager::Instance();
    if (game.m_ComingState != GAMESTATE::CarPort) {
        return;
    }
    if (m_StepsUndrawn > kMostStepsBetweenFrames) {
        // Blocks this thread until the atlas is ready, asking again after each short sleep.
        while (!PreloadAtlas("garage")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else if (!std::exchange(m_GarageUploaded, PreloadAtlas("garage"))) {
        // The exchange tests the previous answer while it stores the new one. If PreloadAtlas
        // first says true on update 8, the old value is still false and this returns; update 9
        // goes on.
        return;
    }
    // Cleared so that the next visit waits its own extra update again.
    m_GarageUploaded = false;
    game.m_ComingState.reset();
    game.m_isTouch = true;
    EnterTheGarage();
}

void MapMenu::EnterTheGarage() {
    LogInfo("openCarPort:::::::::::::::::");
    // Reached from openCarPort directly or after the wait, so both ways change the state and clear
    // newstageclear here.
    GameManager& game = GameManager::Instance();
    game.SetGameState(GAMESTATE::CarPort);
    game.newstageclear = false;
}

void MapMenu::MoreGameClick() {
    Native_Brige::CallMoreGame();
    if (!PlayerData().AdsFreeChk) {
        LogInfo("More Game");
        AdManager::ShowBanner(false);
    }
}

} // namespace vessimor
