/*
 * Runs the dialog that offers to go on after a fail, either free or for gold. Init reads
 * continueType and failCnt, which must be set by then, and from them picks the text, the gifts,
 * the price and which of two offer buttons is seen. Continuing and retrying both slide the dialog
 * out, and AfterSlide then pops it and routes back to the game. Ending the stage, by button or by
 * back key, swaps it for the game-over dialog instead.
 */
#include "shell/stage/game_continue_pop.h"

#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "meta/gold_bar.h"
#include "meta/map/stage_item_manager.h"
#include "platform/log.h"
#include "presentation/sound/sound_manager.h"
#include "services/ads/native_ad.h"
#include "services/analytics/firebase_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/stage_routes.h"
#include "shell/wallet.h"

#include <algorithm>
#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kOutOfMovesText = 44;
constexpr int kRetryText = 41;
constexpr int kEndText = 45;
constexpr int kSecondChanceText = 46;
constexpr int kTimeBombText = 47;
constexpr int kContinueText = 58;
constexpr int kFreeText = 1012;
// The comparison includes this value: stage index 20 is still free, and 21 is the first that costs
// gold.
constexpr int kLastFreeStage = 20;
// The price of the first fail is in row 1, and so on up to this one.
constexpr int kDearestRow = 3;

bool IsFree() {
    return MatchManager::Instance().m_StageIndex <= kLastFreeStage;
}

// The time bomb is tested first. Of the other types, up to 2 get the out-of-moves text and
// anything higher gets the second-chance text.
int InfoTextOf(int continueType) {
    constexpr int kLastOutOfMovesContinue = 2;
    if (continueType >= MissionManager::kTimeBombContinue) {
        return kTimeBombText;
    }
    return continueType <= kLastOutOfMovesContinue ? kOutOfMovesText : kSecondChanceText;
}

// Returns the outer node, so that switching it off hides the picture and the amount together.
Node& AddGift(Node& row, const char* sprite, const char* amount) {
    Node& gift = row.AddChild("Gift");
    Node& picture = AddImage(gift, "Picture", sprite, {0, 0}, Vec2{132}).GetNode();
    Bob(picture);
    AddLabel(gift, "Amount", amount, GoldText(52), {36, -54});
    return gift;
}

} // namespace

void GameContinuePop::Build() {
    const DialogView view = BuildDialog<Banner_Pop>(*this, "", {570, 700});
    GetNode().Get<Banner_Pop>().onSlidOut = [this] { AfterSlide(); };
    titletxt = view.title;
    GoldBar::Build(view.body, {0, 446});
    infotxt = AddParagraph(view.body, "Info", "", BodyText(30), {0, 222}, {480, 110});
    AddSlot(view.body, "Offer", {0, 40}, {490, 230});
    AddRays(view.body, {0, 40}, 290);
    Node& row = view.body.AddChild("Gifts", {0, 44});
    row.Add<UIGrid>(Vec2{152, 152}, 4);
    // The order here must match the flags in ShowGifts, which pairs the two by index.
    continuelist = {AddGift(row, "hud/extra_moves", "+5"), AddGift(row, "board/bomb_blue", "+1"),
                    AddGift(row, "board/rainbow", "+1"), AddGift(row, "board/goal_time_bomb", "+5")};
    AddTwinkles(view.body, {0, 40}, {440, 190});

    // Both offers get the same name, place and handler. Init leaves just one of them active, and
    // Click_Continue decides again by IsFree whether gold is due.
    const auto addOffer = [&](const char* name) -> UIButton& {
        UIButton& button = AddTextButton(view.body, name, Localized(kContinueText), Paint::Green, {0, -152},
                                         [this] { Click_Continue(); }, {470, 104});
        CaptionOf(button).GetNode().SetLocalXY({-88, 5});
        CaptionOf(button).SetBox({{240, 0}, 1});
        Breathe(button.GetNode(), 0.03F);
        return button;
    };
    continueFree = addOffer("continue");
    AddImage(continueFree->Face(), "Tag", "theme/counter", {130, 5}, Vec2{160, 52});
    AddLabel(continueFree->Face(), "Free", Localized(kFreeText), GoldText(30), {130, 6}, 130);
    continueGold = addOffer("continue");
    continueGold_Price = AddCounter(continueGold->Face(), "Price", "theme/coin", {136, 5}, 150);
    // Giving up and starting afresh share the last row, so neither outweighs the offer above them.
    AddTextButton(view.body, "end", Localized(kEndText), Paint::Pink, {-121, -262}, [this] { Click_EndGame(); },
                  {228, 80});
    AddIconTextButton(view.body, "retry", "theme/icon_retry", Localized(kRetryText), Paint::Blue, {121, -262},
                      [this] { replayclick(); }, {228, 80});
    _NativeAD = NativeAD::Build(view.body);
}

void GameContinuePop::Init() {
    titletxt->SetText(StageTitle(StageItemManager::Instance().nowplaystage + 1));
    infotxt->SetText(Localized(InfoTextOf(continueType)));
    ShowGifts();
    // The clamp keeps the row between 1 and 3: failCnt 0 or 1 reads row 1, 2 reads row 2, and 3 or
    // more stays at row 3. The price is kept so that the click charges what the button shows.
    continuePrice = IsFree() ? 0 : PriceOfRow(std::clamp(failCnt, 1, kDearestRow));
    continueGold_Price->SetText(WithThousands(continuePrice));
    continueFree->GetNode().SetActive(IsFree());
    continueGold->GetNode().SetActive(!IsFree());
    LogInfo("failCnt ::: {}", failCnt);
    _NativeAD->Init(AdMob_Manager::NativePanelType::GameContinue, true);
}

void GameContinuePop::Click_Continue() {
    if (!IsFree()) {
        // Without enough gold paid the dialog stays open and no bonus is given.
        if (!PayGold(continuePrice)) {
            return;
        }
        // Only paid continues are logged. The number stops at 3, so a fifth fail is logged as
        // "5moveAD_3".
        FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior,
                                             fmt::format("5moveAD_{}", std::min(failCnt, kDearestRow)),
                                             MatchManager::Instance().m_StageIndex);
    }
    SoundManager::Instance().PlayEffect("buy");
    GetNode().Get<Banner_Pop>().MoveToBottom();
    MissionManager::Instance().ContinueBonus(continueType);
}

void GameContinuePop::Click_EndGame() const {
    SoundManager::Instance().PlayEffect("buy");
    EndGameClick();
}

// The back key comes straight here and so skips the sound of Click_EndGame.
void GameContinuePop::EndGameClick() const {
    GetNode().Get<Banner_Pop>().Popup_pop();
    Popup_Manager::Instance().Popup_Push(Popup::GameOver);
}

void GameContinuePop::replayclick() const {
    // Set before the slide starts, so the flag already stands when AfterSlide routes back to the
    // game.
    GameManager::Instance().m_restatchk = true;
    GetNode().Get<Banner_Pop>().MoveToBottom();
}

void GameContinuePop::ShowGifts() const {
    // Type 0 shows the moves alone, type 1 adds the bomb, and type 2 or higher adds the rainbow.
    // From kTimeBombContinue on, only the time gift is shown.
    const bool timeBomb = continueType >= MissionManager::kTimeBombContinue;
    const std::array shown{!timeBomb, !timeBomb && continueType >= 1, !timeBomb && continueType >= 2, timeBomb};
    for (std::size_t gift = 0; gift < shown.size(); ++gift) {
        continuelist.at(gift)->SetActive(shown.at(gift));
    }
    // The grid is laid out again after the switching, as the number of visible gifts has changed.
    continuelist.front()->Parent()->Get<UIGrid>().Reposition();
}

void GameContinuePop::AfterSlide() const {
    GetNode().Get<Banner_Pop>().Popup_pop();
    RouteBackToGame();
}

} // namespace vessimor
