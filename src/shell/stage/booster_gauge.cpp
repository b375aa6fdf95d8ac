/*
 * Animates the booster gauge from the value last shown to the saved one, and hands out the gifts
 * when it is full. Show restarts one routine, Co_Fill, which goes on into Co_Reward at the
 * maximum. The player's data changes before the reward animation starts, and OnRewarded follows
 * once the gifts have flown to their targets.
 */
#include "shell/stage/booster_gauge.h"

#include "presentation/sound/sound_manager.h"
#include "scene/animation/tween.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "shell/stage/game_start_pop.h"
#include "ui/theme.h"
#include "ui/ui_tweener.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kFillingText = 813;
constexpr int kFullText = 814;
constexpr float kUnitsPerSecond = 2;
constexpr float kOpenAfterSeconds = 0.8F;
constexpr float kDrainSeconds = 0.5F;
constexpr float kFlightSeconds = 1;
constexpr Vec2 kBoxPlace{190, 6};

// The cast comes before the division, since whole-number division would give 0 for every value
// below the maximum.
float FillOf(int value) {
    return static_cast<float>(value) / GameStartPop::MaxBooster;
}

} // namespace

BoosterGauge& BoosterGauge::Build(Node& parent, Vec2 position, const std::array<Ref<Node>, kBoosterCount>& targets) {
    Node& node = parent.AddChild("BoosterGauge", position);
    auto& gauge = node.Add<BoosterGauge>();
    gauge.m_Targets = targets;
    Node& seen = AddSlot(node, "Gauge", {0, 0}, {490, 116}).GetNode();
    gauge.m_Gauge = seen;
    gauge.BoosterBonusLabel = AddLabel(seen, "Caption", "", BodyText(24), {-48, 24}, 350);
    gauge.BoosterGaugeSprite = AddProgressBar(seen, "Bar", {-48, -20}, 350);
    gauge.BoosterBoxSprite = AddImage(seen, "Box", "hud/gift_box", kBoxPlace, Vec2{96}).GetNode();
    Sway(*gauge.BoosterBoxSprite, 10, 0.12F);
    gauge.BoosterP = AddBurst(seen, Burst::Sparkle, kBoxPlace);
    gauge.BoxOpenEffect = AddBurst(seen, Burst::Stars, kBoxPlace);
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        gauge.BoosterBonusSprite.at(booster) = AddImage(node, "Gift", kBoosterKinds.at(booster).sprite).GetNode();
    }
    return gauge;
}

// Only the inner gauge node is hidden. The routine and the gifts belong to the outer node, so a
// reward still plays out. The gifts are switched off first because a stopped routine may have left
// some in flight.
void BoosterGauge::Show(bool visible) {
    m_Gauge->SetActive(visible);
    for (const Ref<Node>& gift : BoosterBonusSprite) {
        gift->SetActive(false);
    }
    BoosterAdd.Stop();
    BoosterAdd = StartRoutine(Co_Fill());
}

Routine BoosterGauge::Co_Fill() {
    const int saved = std::clamp(PlayerData().BoosterGauage, 0, GameStartPop::MaxBooster);
    // On the first showing there is no earlier value, so `shown` equals `saved` and nothing
    // animates. Later the bar climbs from the old value at two units a second, so one new unit
    // takes half a second.
    const int shown = std::exchange(CurrentBoosterGauge, saved).value_or(saved);
    ShowFull(shown == GameStartPop::MaxBooster);
    for (float fill = FillOf(shown); fill < FillOf(saved); fill += FillOf(1) * kUnitsPerSecond * kStepSeconds) {
        BoosterGaugeSprite->SetFill(fill);
        co_await NextStep();
    }
    // The loop ends at or just short of the target, and does not run at all when the value has
    // dropped, so the exact fill is set here.
    BoosterGaugeSprite->SetFill(FillOf(saved));
    if (saved == GameStartPop::MaxBooster) {
        co_await Co_Reward();
    }
}

Routine BoosterGauge::Co_Reward() {
    GameData& data = PlayerData();
    // The gauge is emptied and the stock raised before the first wait. If Show stops this routine
    // halfway, the gifts are already booked and the next run does not give them again.
    CurrentBoosterGauge = 0;
    data.Set(data.BoosterGauage, 0);
    for (int& stock : data.MyBoosterItemCnt) {
        data.Add(stock, 1);
    }
    ShowFull(true);
    SoundManager::Instance().PlayEffect("slate_find");
    PlayParticles(*BoosterP);
    co_await Seconds(kOpenAfterSeconds);

    SoundManager::Instance().PlayEffect("magicbook_color_change");
    ShowFull(false);
    Pulse(*BoosterBoxSprite, 1.35F);
    PlayParticles(*BoxOpenEffect);
    TweenValue(*this, 1, 0, kDrainSeconds, [this](float fill) { BoosterGaugeSprite->SetFill(fill); }).Play();
    FlyGifts();
    co_await Seconds(kFlightSeconds);

    SoundManager::Instance().PlayEffect("tm");
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        BoosterBonusSprite.at(booster)->SetActive(false);
        Pulse(*m_Targets.at(booster), 1.15F, 0.2F);
    }
    OnRewarded.Raise();
}

void BoosterGauge::ShowFull(bool full) const {
    BoosterBonusLabel->SetText(Localized(full ? kFullText : kFillingText));
    BoosterBoxSprite->Get<UITweener>().SetEnabled(full);
    // Switching the tweener off can catch the box in mid-swing, so it is set upright again.
    BoosterBoxSprite->SetRotation(0);
}

void BoosterGauge::FlyGifts() const {
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        Node& gift = *BoosterBonusSprite.at(booster);
        gift.SetActive(true);
        gift.SetLocalXY(kBoxPlace);
        TweenMove(gift, m_Targets.at(booster)->Position(), kFlightSeconds).SetEase(Ease::Linear).Play();
        // Growing and shrinking back take half the flight each, so the gift lands at its normal
        // size.
        TweenScale(gift, 1.2F, kFlightSeconds / 2).Yoyo(2).Play();
    }
}

} // namespace vessimor
