/*
 * Builds the two views of the bank and lets the coins fall. BankPop::Build puts the dialog and the
 * deposit view under one body, and Init later picks which of them is seen. Each has its own
 * BankView, whose animator is told by clip name how the pig should look, so the names here must
 * match those that SetUi and SetCoinLabel play. A coin adds its gold to the view when it lands,
 * not when it is dropped.
 */
#include "meta/shop/bank_pop.h"

#include "core/object_pool.h"
#include "meta/shop/goods_view.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/tween.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"

namespace vessimor {
namespace {

constexpr int kBuyText = 146;
constexpr int kFillingText = 801;
constexpr int kFullText = 802;
constexpr int kBankText = 1110;

constexpr float kCoinFall = 190;
constexpr float kCoinFallSeconds = 0.35F;

const Template PF_CoinAnim{"PF_CoinAnim", [](Node& node) { node.Add<UISprite>("theme/coin"); }};

ClipSet PigClips(const std::string& pig) {
    // The squash to 90 percent as a coin goes in. Two clips share it and differ in what follows:
    // the resting pig, or the full one.
    const ClipTrack gulp{pig, Channel::ScaleY, {{0, 1}, {0.05F, 0.9F}, {0.2F, 1}}};
    return {{
        {.name = "Bank_Box_Idle",
         .length = 2,
         .loop = true,
         .tracks = {{pig, Channel::ScaleY, {{0, 1}, {1, 0.97F}, {2, 1}}}}},
        {.name = "Bank_Box_Full",
         .length = 1.6F,
         .loop = true,
         .tracks = {{pig, Channel::Rotation, {{0, 0}, {0.1F, 5}, {0.25F, -5}, {0.4F, 4}, {0.55F, -3}, {0.7F, 0}}},
                    {pig, Channel::Scale, {{0, 1.06F}}}}},
        {.name = "Bank_Box_Shake", .length = 0.2F, .tracks = {gulp}, .next = "Bank_Box_Idle"},
        {.name = "Bank_Box_FullOn", .length = 0.2F, .tracks = {gulp}, .next = "Bank_Box_Full"},
    }};
}

std::string BuyCaption() {
    // Must agree with the test in BuyBank, or the caption would promise something other than what
    // the tap does.
    return 2 * PlayerData().BankGold < BankPop::MaxGold ? TextOf(kQuitText)
                                                        : PriceOf(ProductKind::bank, TextOf(kBuyText));
}

} // namespace

BankView BankView::Build(Node& parent, Vec2 position) {
    Node& node = parent.AddChild("Bank", position);
    // The pivot lies near the feet, so the pig squashes and rocks on the ground and not about its
    // middle.
    AddImage(node, "Pig", "meta/piggy_bank", {0, -116}).SetPivot({0.5F, 0.05F});
    UISprite& gauge = AddProgressBar(node, "Gauge", {0, -160}, 420);
    AddImage(node, "Coin", "theme/coin", {-212, -160}, Vec2{60});
    // Marks the middle of the gauge, the level from which the bank can be bought.
    AddImage(node, "Half", "theme/white", {0, -160}, Vec2{3, 22}).SetColor(Rgb(0xFFE9A8, 0.7F));
    UILabel& total = AddLabel(node, "Total", "", GoldText(46), {0, -214}, 300);
    // The animator sits on the parent and finds the pig by its node name, so the two names have to
    // stay the same.
    return {AnimateBox(node, "Pig"), gauge, total};
}

Animator& BankView::AnimateBox(Node& node, const std::string& pig) {
    return node.Add<Animator>(PigClips(pig));
}

void BankView::Show(int gold) const {
    // The cast keeps this from being an integer division: 5,500 of 22,000 fills a quarter, where
    // whole numbers would give 0 for anything short of full.
    gauge->SetFill(static_cast<float>(gold) / BankPop::MaxGold);
    total->SetText(WithThousands(gold));
}

BankAnim& BankAnim::Build(Node& parent) {
    Node& node = parent.AddInactiveChild("BankAnim");
    auto& view = node.Add<BankAnim>();
    AddRays(node, {0, 30}, 560);
    AddLabel(node, "Title", Localized(kBankText), GoldText(58), {0, 400}, 560);
    view.GetCoinLabel = AddLabel(node, "GetCoin", "", OutlinedText(48), {120, 250}, 220);
    view.CoinPivot = node.AddChild("CoinPivot", {-34, 70});
    view.m_Bank = BankView::Build(node, {0, 20});
    // BankClose has shrunk the view to nothing after 0.45 of its 0.5 seconds. CoinInsertEvent
    // waits the same 0.5 before it reports the end, so a change of length belongs in both places.
    node.Add<Animator>(ClipSet{
        {{.name = "BankOpen"},
         {.name = "BankClose", .length = 0.5F, .tracks = {{"", Channel::Scale, {{0, 1}, {0.45F, 0, Ease::InBack}}}}}}});
    return view;
}

// The coin falls behind the pig, into its slot.
void BankAnim::DropCoin(int carried) {
    Node& coin = ObjectPool::Instance().GetObject(PF_CoinAnim, *CoinPivot);
    // A reused coin may still lie where its last fall ended, so each fall starts by lifting it
    // above the pivot.
    coin.SetLocalPosition({0, kCoinFall, 0});
    // A fall takes 0.35 seconds and a new coin comes every 0.1, so up to four are in the air
    // together. Each callback therefore holds its own coin and its own share of the deposit.
    TweenLocalMoveY(coin, 0, kCoinFallSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete([this, &coin, carried] {
            ObjectPool::Instance().Restore(coin);
            SoundManager::Instance().PlayEffect("coin");
            SetCoinLabel(carried);
        })
        .Play();
}

void BankPop::Build() {
    Node& body = GetNode().Add<Parent_Pop>().BuildBody();
    BankPopup = body.AddChild("BankPopup");
    const DialogView view = AddDialogFrame(*BankPopup, *this, Localized(kBankText), {570, 740});
    AddRays(view.body, {0, 150}, 380);
    m_Bank = BankView::Build(view.body, {0, 140});
    GoldParticle = AddBurst(view.body, Burst::Coins, {0, 160});
    AddParagraph(view.body, "Info", LabelText([] { return TextOf(IsFull() ? kFullText : kFillingText); }), BodyText(),
                 {0, -200}, {480, 150});
    AddTextButton(view.body, "buy", LabelText(LabelText::Source(BuyCaption)), Paint::Green, view.foot,
                  [this] { BuyBank(); });
    bankAnim = BankAnim::Build(body);
}

} // namespace vessimor
