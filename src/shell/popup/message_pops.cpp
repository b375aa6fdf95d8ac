/*
 * Builds the message dialogs, fills them and runs the actions behind their buttons. The one-button
 * and two-button popups share the layout from BuildMessage, and Init reads their content from
 * TitleIndex and its neighbours at each showing, so these have to be set before the dialog is
 * pushed. NoticePop is filled through Show instead and keeps its text and actions itself.
 */
#include "shell/popup/message_pops.h"

#include "data/save/security_player_prefs.h"
#include "meta/map/stage_item_manager.h"
#include "meta/map/world_map_ui.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <fmt/core.h>
#include <utility>

namespace vessimor {
namespace {

constexpr int kNoThanksText = 1002;
constexpr Vec2 kMessageSize{540, 560};
// The same height as the foot in DialogView, here 18 - 280 = -262. It is needed apart because
// BuildMessage returns only the body.
constexpr float kMessageFoot = 18 - kMessageSize.y / 2;
// The frontier at which the first notice to close counts as the one-time notice of stage 30.
constexpr int kSpecialNoticeFrontier = 29;

LabelText TextOrNone(int id) {
    // A negative id stands for no text.
    return id < 0 ? LabelText() : Localized(id);
}

void RunOnce(Action& action) {
    // Emptied before the call, so a second tap finds nothing to run, and an action that stores a
    // new one in the same place does not have it wiped.
    if (const Action taken = std::exchange(action, nullptr)) {
        taken();
    }
}

} // namespace

void NormalPop::ExitClick() const {
    GetNode().Get<Parent_Pop>().ComeBackGame();
}

void OneButtonPopup::Build() {
    AddTextButton(BuildMessage(), "ok", Localized(kOkText), Paint::Green, {0, kMessageFoot},
                  [this] { OnOKClickButton(); });
}

Node& OneButtonPopup::BuildMessage() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, "", kMessageSize);
    TitleText = view.title;
    AddRays(view.body, {0, 70}, 320);
    ImageSprite = AddImage(view.body, "Picture", "", {0, 80});
    Bob(ImageSprite->GetNode());
    AddTwinkles(view.body, {0, 80}, {260, 200});
    CountText = AddLabel(view.body, "Count", "", GoldText(60), {0, -30}, 440);
    NoticeText = AddParagraph(view.body, "Message", "", BodyText(), {0, -135}, {450, 120});
    return view.body;
}

void OneButtonPopup::Init() {
    TitleText->SetText(TextOrNone(*TitleIndex));
    NoticeText->SetText(TextOrNone(*NoticeIndex));
    // A count of 0 still reads +0; only a negative one leaves the label empty.
    CountText->SetText(*Count < 0 ? "" : fmt::format("+{}", *Count));
    ImageSprite->SetSprite(*ImageName);
    // Pictures differ in their proportions, so each new one is fitted again.
    ImageSprite->FitInto({150, 150});
}

void OneButtonPopup::OnOKClickButton() {
    // Closed first, because the action may open a dialog of its own.
    Popup_Manager::Instance().Popup_Pop(GetNode());
    RunOnce(*OKButtonAction);
}

void TwoButtonPopup::Build() {
    Node& body = BuildMessage();
    constexpr Vec2 kButtonSize{240, 92};
    AddTextButton(
        body, "cancel", Localized(kNoThanksText), Paint::Pink, {-126, kMessageFoot}, [this] { OnCloseClickButton(); },
        kButtonSize);
    AddTextButton(
        body, "ok", Localized(kOkText), Paint::Green, {126, kMessageFoot}, [this] { OnOKClickButton(); }, kButtonSize);
}

void TwoButtonPopup::OnCloseClickButton() {
    // The action runs while the dialog is still open, and the dialog leaves afterwards.
    RunOnce(*CloseButtonAction);
    ExitClick();
}

void NoticePop::Show(LabelText notice, Action action, Action cancelAction) {
    Popup_Manager& popups = Popup_Manager::Instance();
    // Filled before it is pushed, so it does not come up with the text of an earlier notice. There
    // is one NoticePop, and a later call replaces both its text and its actions.
    popups.Get<NoticePop>(Popup::Notice).notice_setting(std::move(notice), std::move(action), std::move(cancelAction));
    popups.Popup_Push(Popup::Notice);
}

void NoticePop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kNoticeText), {570, 450});
    AddSlot(view.body, "Paper", {72, 0}, {350, 270});
    notice_txt = AddParagraph(view.body, "Message", "", BodyText(), {76, 0}, {306, 240});
    AddCharacter(view.body, kWoman, Mood::Talk, {-178, -150}, 0.74F);
    AddTextButton(view.body, "ok", Localized(kOkText), Paint::Green, view.foot, [this] { ButtonClick(); });
}

void NoticePop::notice_setting(LabelText notice, Action action, Action cancelAction) {
    notice_txt->SetText(std::move(notice));
    button_action = std::move(action);
    button_Cancelaction = std::move(cancelAction);
}

void NoticePop::ExitClick() {
    CloseWith(button_Cancelaction);
}

void NoticePop::ButtonClick() {
    CloseWith(button_action);
}

// The action is a copy, because it may set the notice up anew.
void NoticePop::CloseWith(Action action) {
    // The dialog is sent away before the action runs. With an empty action it just closes.
    GetNode().Get<Parent_Pop>().ComeBackGame();
    if (action) {
        action();
    }
}

void NoticePop::AfterClose() {
    GameManager& game = GameManager::Instance();
    // Goes on only when the frontier is exactly 29 and the flag is still unset; any other notice
    // closes without effect on the map.
    if (StageItemManager::Instance().TotalnowStage != kSpecialNoticeFrontier || game.m_specialPopchk) {
        return;
    }
    // Set before the map is started, so a notice that closes from there on returns early above.
    // The prefs hold a copy of the flag.
    game.m_specialPopchk = true;
    SecurityPlayerPrefs::SetBool("SpecialPopchk", true);
    // Over a stage this would use up a clear that the result dialog still has to route.
    if (!game.IsInStage()) {
        WorldMapUI::Instance().WorldmapStart();
    }
}

} // namespace vessimor
