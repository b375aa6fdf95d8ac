/*
 * Takes the gift box from its appearance to the piece landing on the board. A tap that the match
 * can accept asks for a video, and the video's reward starts RewardAnimation. That routine draws
 * the gift and hands it to the match together with ItemEffect, which the match calls with the
 * places to fly to. Two flags hold the state between calls: the reward clears CanUse, the first
 * appearance sets Visible, and Init puts both back for the next stage.
 */
#include "meta/rewards/ui_ad_present.h"

#include "core/kinds.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "meta/economy.h"
#include "scene/animation/tween.h"
#include "scene/drawing/camera.h"
#include "services/analytics/firebase_manager.h"
#include "shell/popup/ornaments.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

constexpr float kBoxSize = 88;
constexpr float kOpeningSeconds = 0.4F;
constexpr float kRiseSeconds = 0.35F;
constexpr float kFlightSeconds = 0.55F;
constexpr int kFlightDepth = 30;

} // namespace

UI_ADPresent& UI_ADPresent::Build(Node& parent, Vec2 position, Camera& matchCamera) {
    Node& node = parent.AddChild("GiftBox", position);
    auto& gift = node.Add<UI_ADPresent>();
    gift.m_MatchCamera = matchCamera;
    gift.m_Box = AddButton(node, "ADreward", {0, 0}, Vec2{kBoxSize}, [&gift] { gift.OnClickBox(); });
    gift.m_Picture = AddImage(gift.m_Box->Face(), "Box", "", {0, 0}, Vec2{kBoxSize});
    Sway(gift.m_Picture->GetNode(), 7);
    AddImage(gift.m_Box->Face(), "Video", "theme/icon_video", {28, -28}, Vec2{38});
    gift._Effect = AddBurst(node, Burst::Stars, {0, 0});
    gift.m_Piece = AddImage(AddPanel(node, "Flight", kFlightDepth).GetNode(), "Piece", "");
    // Comes last because Init already works on the box, the picture and the piece.
    gift.Init();
    return gift;
}

void UI_ADPresent::Init() {
    // An opening left running would go on to hand its gift to the new stage, so the routine stops
    // first, and then the tweens that move its piece.
    m_Opening.Stop();
    KillTweens(m_Piece->GetNode());
    m_Piece->GetNode().SetActive(false);
    m_Picture->SetSprite(RewardSprite("giftbox"));
    m_Box->GetNode().SetActive(false);
    CanUse = true;
    Visible = false;
}

void UI_ADPresent::AppearADRewardBox() {
    // The exchange lets the box pop in once. Visible stays true after the box has been opened, so
    // further calls do not bring it back before the next Init.
    if (!std::exchange(Visible, true)) {
        PopIn(m_Box->GetNode());
    }
}

// The box is used up by the reward, not by the tap, so no later report of "no reward" can give it back.
void UI_ADPresent::OnClickBox() {
    if (CanUse && MatchManager::Instance().IsWaitingForMove()) {
        WatchVideo(*this, "rewardbox", [this] {
            CanUse = false;
            m_Opening = StartRoutine(RewardAnimation());
        });
    }
}

ItemType UI_ADPresent::GetItemType() {
    const ADPresentData* row = Tables().GetADPresent(RulesRandom().Range(0, *ADPresentData::total_prob));
    // A draw without a row becomes None, which RewardAnimation takes as no gift.
    return row != nullptr ? row->item_type : ItemType::None;
}

Routine UI_ADPresent::RewardAnimation() {
    m_Picture->SetSprite(RewardSprite("giftbox1"));
    Pulse(m_Box->GetNode(), 1.4F, kOpeningSeconds / 2);
    co_await Seconds(kOpeningSeconds);

    MatchManager& match = MatchManager::Instance();
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, std::string("ItemBoxAD"),
                                         match.m_StageIndex);
    PlaySound("4m");
    PlayParticles(*_Effect);
    m_Box->GetNode().SetActive(false);
    const ItemGift gift{GetItemType(), PickOne(match.m_AppearColor)};
    // The box is already hidden and the piece not yet shown, so an empty draw has nothing to undo.
    if (gift.type == ItemType::None) {
        co_return;
    }
    m_Piece->SetSprite(ItemSpriteName(gift.type, gift.color));
    // The match gets the same 0.35 + 0.55 = 0.9 seconds that the tweens in ItemEffect take and the
    // wait below lasts. If these drift apart, the piece vanishes before it lands or lingers after.
    match.AD_BonusItem([this](const std::vector<Vec3>& places) { ItemEffect(places); }, kRiseSeconds + kFlightSeconds,
                       {gift});
    co_await Seconds(kRiseSeconds + kFlightSeconds);
    m_Piece->GetNode().SetActive(false);
}

void UI_ADPresent::ItemEffect(const std::vector<Vec3>& boardPositions) const {
    if (boardPositions.empty()) {
        // Without a place the piece stays hidden, while the routine still waits out its time.
        return;
    }
    Node& piece = m_Piece->GetNode();
    // The board is seen by the match camera and the piece by the HUD's, so the place is converted
    // from one to the other. One gift was handed over, so the first place is enough.
    const Vec2 cell =
        Ref<Camera>(GetNode().FindInParents<Camera>())->PointOver(*m_MatchCamera, Vec2(boardPositions.front()));
    piece.SetLocalXY({0, 0});
    piece.SetScale(0);
    piece.SetActive(true);
    // Each Join runs alongside the Append before it: the piece grows while it rises, then shrinks
    // to its normal size while it flies.
    Sequence(piece)
        .Append(TweenScale(piece, 1.8F, kRiseSeconds).SetEase(Ease::OutBack))
        .Join(TweenLocalMoveY(piece, kBoxSize, kRiseSeconds))
        .Append(TweenMove(piece, {cell, 0}, kFlightSeconds).SetEase(Ease::InOutQuad))
        .Join(TweenScale(piece, 1, kFlightSeconds))
        .Play();
}

} // namespace vessimor
