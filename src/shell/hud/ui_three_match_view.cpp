/*
 * Builds the nodes of the match HUD and keeps them fitted to the screen. Build makes a hidden root
 * with one anchor for each edge and then hangs the bars on them; the bars use members that Build
 * has set by then, so its order matters. The developer row follows in OnCreate, which also
 * subscribes to resizing. FitScreen moves the anchors, and Top_Point and Bottom_Point read them
 * back as heights in the match camera's world.
 */
#include "shell/hud/ui_three_match.h"

#include "editor/editor_session.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "meta/rewards/reward_box.h"
#include "meta/rewards/ui_ad_present.h"
#include "scene/drawing/camera.h"
#include "scene/world.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "shell/hud/bonus_skip_button.h"
#include "shell/hud/cash_item_bar.h"
#include "shell/hud/goal_panel.h"
#include "shell/hud/hud_captions.h"
#include "shell/hud/score_gauge.h"
#include "shell/hud/ui_block.h"
#include "shell/localized.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

constexpr int kMovesText = 1100;
constexpr int kSkipText = 1104;

constexpr int kBlockDepth = 20;
constexpr int kOverlayDepth = 30;

// How much of the screen the two bars take. The banner ad lies beneath the lower one.
constexpr float kTopBarHeight = 222;
constexpr float kBottomBarHeight = 140;
// The editor's and the cheats' buttons have a strip of their own, between the lower bar and the banner.
constexpr float kDeveloperRowHeight = 70;

// On a screen this much taller than it is wide, the bars keep away from its rounded corners.
constexpr float kTallScreen = 1.95F;
constexpr float kTallScreenInset = 0.04F;

// FitScreen keeps room for the row by this test. BuildDeveloperButtons adds buttons under the same
// two conditions, so they have to change together.
bool HasDeveloperButtons() {
    return *EditorSession::Current || GameManager::Instance().isCheatModeOn;
}

void FailNow() {
    // A match can be failed by hand only while it waits for a move. The fail type is set first, so
    // it is there when the state turns to GameFail.
    if (MatchManager::Instance().IsWaitingForMove()) {
        MissionManager::Instance().m_FailType = FailType::Limit_Move;
        MatchManager::Instance().SetMatchState(MatchState::GameFail);
    }
}

void RestartNow() {
    if (MatchManager::Instance().IsWaitingForMove()) {
        GameManager::Instance().GameStart(MatchManager::Instance().m_StageIndex);
    }
}

} // namespace

UI_ThreeMatch& UI_ThreeMatch::Build(Node& canvas, Node& threeMatchObj, Camera& matchCamera) {
    // Inactive from the start, because OnEnable runs FitScreen, which needs the anchors made
    // below.
    Node& root = canvas.AddInactiveChild("UI_ThreeMatch");
    auto& hud = root.Add<UI_ThreeMatch>();
    m_Instance = hud;
    hud.ThreeMatch_Obj = threeMatchObj;
    hud.m_MatchCamera = matchCamera;
    hud._ThreeMatchTopAnchor = AddAnchor(root, "Top", kTop).Get<UIAnchor>();
    hud._ThreeMatchBottomAnchor = AddAnchor(root, "Bottom", kBottom).Get<UIAnchor>();
    hud.m_Balloon = RewardBox::Build(root);
    // Has to be set before BuildBottomBar, which hands this node to the item bar.
    hud.UI_Block = UIBlock::Build(root, kBlockDepth, matchCamera).GetNode();
    Node& overlay = AddPanel(root, "Overlay", kOverlayDepth).GetNode();
    hud.m_Captions = overlay.AddChild("Captions");
    hud.UI_JellyMonText = AddJellyMonHint(AddAnchor(overlay, "Hint", kTop, {0, -130}));
    hud.BuildTopBar(overlay);
    hud.BuildBottomBar(overlay);
    return hud;
}

void UI_ThreeMatch::BuildTopBar(Node& overlay) {
    Node& top = _ThreeMatchTopAnchor->GetNode();
    Node& plate = AddImage(top, "Moves", "hud/moves_plate", {-232, -100}, Vec2{156, 163}).GetNode();
    AddLabel(plate, "Caption", Localized(kMovesText), PaintedText(Paint::Pink, 24), {0, 38}, 116);
    MoveLabel = AddLabel(plate, "MoveLabel", "", OutlinedText(), {0, -16}, 128);
    // Gives the new label the white warning-free style at once, the same one that UI_Init
    // restores.
    StartUI_Animation();
    Node& tag = AddImage(plate, "StageTag", "hud/stage_tag", {0, 76}, Vec2{92, 40}).GetNode();
    m_StageLabel = AddLabel(tag, "Stage", "", OutlinedText(22), {0, 1}, 64);

    m_Goals = GoalPanel::Build(top, {84, -84}, overlay, *m_MatchCamera);
    // The score's number stands below the moves plate, well away from the gauge, so it is made
    // here and handed over.
    m_Score = ScoreGauge::Build(top, {84, -176}, AddLabel(top, "ScoreLabel", "0", OutlinedText(30), {-232, -198}, 156));
}

void UI_ThreeMatch::BuildBottomBar(Node& overlay) {
    Node& bottom = _ThreeMatchBottomAnchor->GetNode();
    // Deep enough to reach the screen's edge however far the bar is lifted.
    UISprite& bar = AddImage(bottom, "Bar", "hud/bottom_bar", {0, 92});
    // With the pivot on its top edge, the bar's extra depth goes downwards only and its top stays
    // in place.
    bar.SetPivot(kTop);
    bar.GetNode().Add<UIStretch>(Vec2{1, 0}, Vec2{80, 300});

    m_CashItems = CashItemBar::Build(bottom, {0, 68}, {UI_Block, overlay, m_MatchCamera});
    AddRoundButton(bottom, "pause", "theme/icon_pause", Paint::Gold, {262, 56}, PauseClick, 84);
    ADRewardObj = UI_ADPresent::Build(bottom, {-260, 62}, *m_MatchCamera);

    // The button knows its own heights, so its parent is placed to put it just above the bar.
    Node& lane = bottom.AddChild("SkipLane", {-24, kBottomBarHeight + 44 - 650});
    _BonusTimeSkipObj =
        AddTextButton(lane, "SkipButton", Localized(kSkipText), Paint::Blue, {0, 0}, [this] { SkipClick(); }, {176, 76})
            .GetNode();
    // Switched off before the component is added, so that BonusSkipButton begins on a hidden node
    // and first appears through SetSkipButtonState.
    _BonusTimeSkipObj->SetActive(false);
    _BonusTimeSkipObj->Add<BonusSkipButton>();
}

void UI_ThreeMatch::OnCreate() {
    BuildDeveloperButtons();
    // The bars are fitted before the board is centred, because Top_Point and Bottom_Point depend
    // on where FitScreen has put the anchors.
    World::Current().OnResized.Subscribe(*this, [this] {
        FitScreen();
        MatchManager::Instance().CenterBoard();
    });
}

void UI_ThreeMatch::BuildDeveloperButtons() {
    // FitScreen lifts the anchor by the strip's height of 70, so a row centred 35 below the anchor
    // fills the strip exactly.
    Node& row = _ThreeMatchBottomAnchor->GetNode().AddChild("EditorMode", {0, -kDeveloperRowHeight / 2}, -1);
    row.Add<DrawGroup>().SetDepth(kOverlayDepth);
    const auto add = [&row](const char* name, const char* caption, Action action) {
        AddTextButton(row, name, caption, Paint::Grey, {0, 0}, std::move(action), {122, 60});
    };
    // The two modes are tested apart: the row gets three buttons, two, all five or none.
    if (*EditorSession::Current) {
        add("Button_Editor", "Editor", GoToEditor);
        add("Button_Start", "Restart", RestartNow);
        add("Button_End", "Fail", FailNow);
    }
    if (GameManager::Instance().isCheatModeOn) {
        add("cheatClear", "Blast", setCheatClearClick);
        add("cheat3starClear", "Win", setCheatGameclearClick);
    }
    // The buttons were all made at the origin, and the grid spreads them out. A button 122 wide in
    // a cell of 126 leaves a gap of 4.
    row.Add<UIGrid>(Vec2{126, 60}, 5);
}

void UI_ThreeMatch::FitScreen() {
    const Vec2 screen = World::Current().ScreenSize();
    // A screen of 1080 by 2340 has a ratio of about 2.17 and gets the inset; 1080 by 1920 has 1.78
    // and gets none.
    const float inset = screen.y / screen.x > kTallScreen ? kTallScreenInset : 0;
    _ThreeMatchTopAnchor->SetRelativeOffset({0, -inset});
    _ThreeMatchBottomAnchor->SetRelativeOffset({0, inset});
    const float banner = PlayerData().AdsFreeChk ? 0 : AdManager::kBannerHeight;
    // The heights add up: a player without ads gets 70 in cheat mode and 0 otherwise, and the
    // banner's height comes on top for everyone else.
    _ThreeMatchBottomAnchor->SetOffset({0, banner + (HasDeveloperButtons() ? kDeveloperRowHeight : 0)});
}

float UI_ThreeMatch::InBoardWorld(float canvasY) const {
    // The reverse of the conversion in UIBlock: from the UI camera's view to the match camera's
    // world. Only the height is wanted, so x is 0.
    return m_MatchCamera->PointOver(*Ref<Camera>(GetNode().FindInParents<Camera>()), {0, canvasY}).y + kBoardSag;
}

float UI_ThreeMatch::Top_Point() const {
    return InBoardWorld(_ThreeMatchTopAnchor->GetNode().Position().y - kTopBarHeight);
}

float UI_ThreeMatch::Bottom_Point() const {
    // The upper edge of the lower bar, 140 above its anchor. The banner and the developer row are
    // already counted in the anchor's offset.
    return InBoardWorld(_ThreeMatchBottomAnchor->GetNode().Position().y + kBottomBarHeight);
}

} // namespace vessimor
