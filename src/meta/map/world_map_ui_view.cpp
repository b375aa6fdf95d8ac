/*
 * Builds the HUD over the map and ties its labels to live values. Build makes the two bars first,
 * because the menu is attached to their anchors, and adds the cheats and the flying coin after it.
 * The labels are given functions instead of fixed text, so they follow the save record, addmoney
 * and the frontier without being set again. The list's event, raised each frame, shows or hides
 * the button that leads back to the frontier.
 */
#include "meta/map/world_map_ui.h"

#include "meta/map/map_menu.h"
#include "meta/map/stage_item_manager.h"
#include "meta/rewards/free_coin.h"
#include "platform/strings.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

constexpr int kCurrentStageText = 503;
constexpr int kHudDepth = 10;

// The text holds both lines of the play button.
LabelText CurrentStageLine(std::size_t line) {
    // The line's number is captured by value, since the label calls this long after
    // CurrentStageLine has returned.
    return LabelText([line] {
        // FrontierIndex keeps the number at 292 after the last clear, where TotalnowStage + 1
        // would read 293.
        const std::string number = std::to_string(StageItemManager::Instance().FrontierIndex() + 1);
        const std::string text = TextOf(kCurrentStageText, number);
        const auto lines = Split(text, '\n');
        // A translation with a single line leaves the second label empty instead of reading past
        // the end.
        return line < lines.size() ? std::string(lines[line]) : "";
    });
}

} // namespace

WorldMapUI& WorldMapUI::Build(Node& root, StageItemManager& list) {
    Node& node = AddPanel(root, "WorldMapUI", kHudDepth).GetNode();
    auto& hud = node.Add<WorldMapUI>();
    hud.BuildTopBar();
    hud.BuildBottomBar(list);
    MapMenu::Build(node, hud._WorldMapTopAnchor->GetNode(), hud._WorldMapBottomAnchor->GetNode());
    // The result is dereferenced, so the tree must hold a FreeCoinMovie by now; the search
    // therefore follows the bars and the menu.
    hud.freecoin = *node.FindInChildren<FreeCoinMovie>();
    hud.BuildCheats();

    // Over the dialogs, since the gold often comes from one.
    hud.dailyrewardgold = AddPanel(node, "Flight", Popup_Manager::kOverlayDepth - 1).GetNode();
    AddBurst(*hud.dailyrewardgold, Burst::Coins, {0, 0});
    AddImage(*hud.dailyrewardgold, "Coin", "theme/coin", {0, 0}, Vec2{96});
    // Hidden until AddMyGold sends it off, and hidden again when it lands.
    hud.dailyrewardgold->SetActive(false);
    return hud;
}

void WorldMapUI::BuildTopBar() {
    Node& top = AddAnchor(GetNode(), "Top", kTop);
    _WorldMapTopAnchor = top.Get<UIAnchor>();
    Node& bar = AddImage(top, "Bar", "hud/banner", {0, -26}).GetNode();
    bar.Add<PointerTarget>(kCanvasSize);
    bar.Add<UIStretch>(Vec2{1, 0}, Vec2{80, 150});
    MyStar = AddCounter(top, "Stars", "theme/star", {-196, -46}, 170);
    // The label must exist before it is bound; the same goes for the gold below.
    StarReFresh();
    MyGold = AddCounter(top, "Gold", "theme/coin", {44, -46}, 230);
    GoldRefresh();
}

void WorldMapUI::InitCurStageLabel() {
    _CurStage_Label->SetText(CurrentStageLine(0));
    _CurStage_Label2->SetText(CurrentStageLine(1));
}

void WorldMapUI::GoldRefresh() {
    // With 1200 in the record and 200 still to be counted, this shows 1,000 and rises as addmoney
    // falls. Gold spent during a count could make the difference negative, so it stops at zero.
    MyGold->SetText(LabelText([this] { return WithThousands(std::max(0, PlayerData().MyGold - addmoney)); }));
}

void WorldMapUI::StarReFresh() {
    MyStar->SetText(LabelText([] { return WithThousands(PlayerData().MyStar); }));
}

void WorldMapUI::BuildBottomBar(StageItemManager& list) {
    constexpr Vec2 kPlaySize{320, 128};
    Node& bottom = AddAnchor(GetNode(), "Bottom", kBottom);
    _WorldMapBottomAnchor = bottom.Get<UIAnchor>();
    // The button goes through OnClickStageItem like a tap on the stage itself, so blocked touches
    // and a pending clear hold it back too. Its caption starts empty because InitCurStageLabel
    // fills it.
    UIButton& play = AddTextButton(
        bottom, "play", "", Paint::Green, {0, 88}, [] { StageItemManager::Instance().StartCurLevelStage(); },
        kPlaySize);
    _CurStage_Label = CaptionOf(play);
    _CurStage_Label->SetStyle(PaintedText(Paint::Green, 46));
    _CurStage_Label->GetNode().SetLocalXY({0, 24});
    _CurStage_Label2 = AddLabel(play.Face(), "Stage", "", PaintedText(Paint::Green, 28), {0, -22}, kPlaySize.x - 60);
    // Both labels must have been made by this point, as the call sets the two of them.
    InitCurStageLabel();
    Breathe(play.GetNode(), 0.04F);

    MyPosition = AddRoundButton(bottom, "my_position", "icons/marker", Paint::Blue, {250, 88}, [] {
                     StageItemManager::Instance().ScrollToTotalNowStage();
                 }).GetNode();
    MyPosition->SetActive(false);
    list.OnTotalNowStageVisible.Subscribe(*this, [this](bool outOfView) {
        // The event comes every frame, so the node is touched only when the answer changes.
        if (MyPosition->IsActive() != outOfView) {
            MyPosition->SetActive(outOfView);
        }
    });
}

// Each button keeps its own Ref to its field and reads the text when pressed; the local references
// end with this method.
void WorldMapUI::BuildCheats() {
    UI_cheat = AddAnchor(GetNode(), "Cheats", kBottomLeft, {80, 280});
    UIInput& field = AddTextField(*UI_cheat, "cheat_stage", {0, 0}, {130, 56}, UIInput::Accepts::Digits, 4);
    AddTextButton(*UI_cheat, "cheat_clear", "Go to", Paint::Pink, {0, -70},
                  [field = Ref<UIInput>(field)] { cheatClearStage(field->Text()); }, {130, 70});
    UIInput& speed = AddTextField(*UI_cheat, "cheat_speed", {140, 0}, {130, 56}, UIInput::Accepts::Digits, 2);
    AddTextButton(*UI_cheat, "cheat_frame", "Speed", Paint::Pink, {140, -70},
                  [speed = Ref<UIInput>(speed)] { frameChange(speed->Text()); }, {130, 70});
    AddTextButton(*UI_cheat, "cheat_ads", "Ads", Paint::Pink, {280, -70}, OnClickMaxDebug, {130, 70});
}

} // namespace vessimor
