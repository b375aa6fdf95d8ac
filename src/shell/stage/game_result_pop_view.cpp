/*
 * Builds the node tree of the result dialog and keeps references to the parts that the show later
 * fills, moves or hides. Texts and sprites that depend on the result start empty here. The buttons
 * and the offers row call back into the dialog, and a button the size of the canvas turns a tap
 * anywhere on it into a skip. Build has to run before anything that touches these references.
 */
#include "shell/stage/game_result_pop.h"

#include "meta/gold_bar.h"
#include "meta/rewards/result_offers.h"
#include "meta/rewards/star_reward_box.h"
#include "services/ads/native_ad.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"

namespace vessimor {
namespace {

constexpr int kRetryText = 41;
constexpr int kBestScoreText = 1015;
constexpr int kRewardText = 1016;
constexpr float kStarsY = 170;

} // namespace

void GameResultPop::Build() {
    Node& body = GetNode().Add<Parent_Pop>().BuildBody();
    m_Body = body.AddChild("Sheet", {0, 60});
    const DialogView view = AddDialogFrame(*m_Body, *this, "", {570, 720});
    titletxt = view.title;
    BuildTopBar(view.body);

    AddRays(view.body, {0, kStarsY}, 300).SetScale({1.6F, 0.95F});
    // The middle star is built last, after both of its smaller neighbours.
    for (const int star : {0, 2, 1}) {
        BuildStar(view.body, star);
    }
    Node& score = AddImage(view.body, "ScorePlate", "theme/slot_dark", {0, -22}, Vec2{490, 84}).GetNode();
    myscore = AddLabel(score, "Score", "", OutlinedText(38), {0, 1}, 440);
    newscore = view.body.AddChild("BestScore", {140, -68});
    newscore->SetRotation(5);
    AddImage(*newscore, "Tag", "theme/badge", {0, 0}, Vec2{230, 44});
    AddLabel(*newscore, "Text", Localized(kBestScoreText), PaintedText(Paint::Pink, 24), {0, 1}, 200);

    Node& reward = AddSlot(view.body, "Reward", {70, -186}, {350, 170}).GetNode();
    AddLabel(reward, "Caption", Localized(kRewardText), BodyText(), {0, 50}, 300);
    // Coin and amount share this node, so scaling it makes both grow together during a count.
    m_scaleani = reward.AddChild("Gold", {0, -20});
    AddImage(*m_scaleani, "Coin", "theme/coin", {-84, 0}, Vec2{84});
    rewardgold = AddLabel(*m_scaleani, "Amount", "", GoldText(60), {44, 0}, 170);
    truckgoldani = AddImage(reward, "Truck", "", {130, 56}, Vec2{110});
    AddCharacter(view.body, kWoman, Mood::Cheer, {-186, -276}, 0.52F);

    // Restarting needs nothing from this dialog, so the static function is passed as it is, while
    // the next button has to capture it.
    restart = AddTextButton(view.body, "retry", Localized(kRetryText), Paint::Blue, view.foot + Vec2{-150, 0},
                            restartclick, {220, 96});
    nextlevel = AddTextButton(view.body, "next", Localized(kNextText), Paint::Green, view.foot + Vec2{116, 0},
                              [this] { nextlevelclick(); }, {290, 104});
    Breathe(nextlevel->GetNode());
    // Gold won through an offer comes back through this callback, so the dialog can show it with
    // the rest.
    m_Offers = ResultOffers::Build(view.body, {0, -468}, [this](int gold) { ShowBonus(gold); });
    m_newscoreeffect = {AddBurst(view.body, Burst::Confetti, {-190, 60}, 0.7F),
                        AddBurst(view.body, Burst::Confetti, {190, 60}, 0.7F),
                        AddBurst(view.body, Burst::Confetti, {0, 280}, 0.9F)};

    _NativeAD = NativeAD::Build(body);

    // Added to the body rather than the sheet and stretched, so it is not bound to the dialog's
    // frame.
    m_Skip = AddButton(body, "skip", {0, 0}, kCanvasSize, [this] { BgClickEvent(); });
    m_Skip->SetSilent();
    m_Skip->GetNode().Add<UIStretch>();
    // Only the depth changes: x and y stay where the dialog frame put them.
    view.close.GetNode().SetLocalPosition({Vec2(view.close.GetNode().LocalPosition()), -1});
}

// Places one star by its distance from the middle. Star 0 has side -1, so it sits at x -160 and y
// 162, is 140 wide and turns by 12 degrees; star 1 sits at x 0 and y 192, is 172 wide and stays
// upright.
void GameResultPop::BuildStar(Node& body, int star) {
    const auto side = static_cast<float>(star - 1);
    const Vec2 place{side * 160, kStarsY + 22 - std::abs(side) * 30};
    const Vec2 size{172 - std::abs(side) * 32};
    StarView& view = m_Stars.at(star);
    Node& socket = AddImage(body, "Socket", "theme/star_empty", place, size).GetNode();
    socket.SetRotation(side * -12);
    view.m_resultstar = AddImage(socket, "Star", "theme/star", {0, 0}, size).GetNode();
    view.effectstar = AddBurst(body, Burst::Stars, place);
    view.m_ResultRewardStar = AddImage(body, "Flier", "theme/star", place, Vec2{56}).GetNode();
    view.rewardgoldtxt = AddCounter(body, "StarGold", "theme/coin", {place.x + 6, 62}, 130);
    // The label's parent is scaled, so that the coin shrinks with the number.
    view.rewardgoldtxt->GetNode().Parent()->SetScale(0.8F);
}

void GameResultPop::BuildTopBar(Node& body) {
    m_MoneyBar = GoldBar::Build(body, {-150, 462});
    _StarRewardBox = StarRewardBox::Build(body, {190, 452});
    RewardStarEndPosObj = _StarRewardBox->Icon();
}

} // namespace vessimor
