/*
 * Builds and runs the panel that sells boosters for gold. Open fills the one sheet from the table
 * entry of the chosen booster and scales it in, and a paid purchase adds to the player's stock,
 * raises OnBought and closes the panel. Opening and closing share one tween handle, and the Close
 * flag marks a panel that is on its way out.
 */
#include "shell/stage/booster_buy_panel.h"

#include "meta/gold_bar.h"
#include "presentation/sound/sound_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "shell/stage/boosters.h"
#include "shell/wallet.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr float kSlideSeconds = 0.35F;

} // namespace

BoosterBuyPanel& BoosterBuyPanel::Build(Node& parent) {
    Node& node = parent.AddInactiveChild("BuyPop");
    auto& panel = node.Add<BoosterBuyPanel>();
    AddDimmer(node);
    Node& sheet = node.AddChild("Sheet");
    panel.m_Sheet = sheet;
    AddFrame(sheet, {520, 540});
    panel.ItemNameLabel = AddRibbon(sheet, "", {0, 262}, 440);
    AddCloseButton(sheet, {246, 256}, [&panel] { panel.BackBuyPop(); });
    AddRays(sheet, {0, 70}, 300);
    panel.ItemSprite = AddImage(sheet, "Picture", "", {0, 70}, Vec2{144});
    Bob(panel.ItemSprite->GetNode());
    AddLabel(sheet, "Amount", fmt::format("×{}", kBoostersPerPurchase), GoldText(56), {100, 14});
    panel.BoosterDecLabel = AddParagraph(sheet, "Description", "", BodyText(), {0, -122}, {440, 130});
    UIButton& buy = AddIconTextButton(sheet, "buy", "theme/coin", "", Paint::Green, {0, -252},
                                      [&panel] { panel.BuyBoosterItem(); });
    panel.ItemCostLabel = CaptionOf(buy);
    GoldBar::Build(sheet, {0, 480});
    return panel;
}

// `booster` is an index into kBoosterKinds, and at() throws when it is out of range. The choice is
// kept in SelectNum for the purchase.
void BoosterBuyPanel::Open(int booster) {
    const BoosterKind& kind = kBoosterKinds.at(booster);
    SelectNum = booster;
    Close = false;
    ItemNameLabel->SetText(Localized(kind.nameText));
    ItemSprite->SetSprite(kind.sprite);
    BoosterDecLabel->SetText(Localized(kind.descriptionText));
    ItemCostLabel->SetText(WithThousands(kind.ItemCost));
    GetNode().SetActive(true);
    // A closing tween that still ran would go on shrinking the sheet and then hide the panel just
    // opened.
    m_Motion.Kill();
    m_Sheet->SetScale(0);
    m_Motion = TweenScale(*m_Sheet, 1, kSlideSeconds).SetEase(Ease::OutBack).Play();
}

void BoosterBuyPanel::BuyBoosterItem() {
    // Close is tested first, so a second press during the closing tween takes no gold. When
    // PayGold fails the panel stays open.
    if (Close || !PayGold(kBoosterKinds.at(SelectNum).ItemCost)) {
        return;
    }
    // The index counts from 0 and the logged name from 1, so SelectNum 0 becomes "booster1".
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::useitem,
                                         fmt::format("booster{}", SelectNum + 1));
    SoundManager::Instance().PlayEffect("buy");
    PlayerData().Add(PlayerData().MyBoosterItemCnt.at(SelectNum), kBoostersPerPurchase);
    OnBought.Raise();
    BackBuyPop();
}

void BoosterBuyPanel::BackBuyPop() {
    // Only the first call after Open gets past the exchange, so repeated presses do not restart
    // the tween. The node stays active until the sheet has shrunk to 0.
    if (!std::exchange(Close, true)) {
        m_Motion.Kill();
        m_Motion = TweenScale(*m_Sheet, 0, kSlideSeconds)
                       .SetEase(Ease::InBack)
                       .OnComplete([this] { GetNode().SetActive(false); })
                       .Play();
    }
}

} // namespace vessimor
