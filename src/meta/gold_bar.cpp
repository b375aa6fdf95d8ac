/*
 * Shows the player's gold less what is held back or still being counted, so the label climbs to a
 * total that is already credited. AddMyGold moves a gain from held to addmoney, and moneyadd runs
 * that down to 0. Disabling the bar drops both.
 */
#include "meta/gold_bar.h"

#include "presentation/sound/sound_manager.h"
#include "shell/game_manager.h"
#include "ui/theme.h"

#include <array>

namespace vessimor {
namespace {

constexpr float kCountingScale = 1.35F;

struct StepRule {
    int below;
    int step;
};

// Kept in rising order, since StepFor takes the first limit above the gain: 99 counts by 20, 100
// by 50 and 5001 by 1000.
constexpr auto kSteps = std::to_array<StepRule>({{100, 20}, {500, 50}, {5001, 200}, {50000, 1000}, {500000, 10000}});
constexpr int kLargestStep = 50000;

} // namespace

GoldBar& GoldBar::Build(Node& parent, Vec2 position) {
    UILabel& label = AddCounter(parent, "Gold", "theme/coin", position, 200);
    auto& bar = label.GetNode().Add<GoldBar>();
    bar.m_Label = label;
    label.SetText(
        LabelText([&bar] { return WithThousands(std::max(0, PlayerData().MyGold - bar.addmoney - bar.held)); }));
    return bar;
}

int GoldBar::StepFor(int gain) {
    for (const StepRule& rule : kSteps) {
        if (gain < rule.below) {
            return rule.step;
        }
    }
    return kLargestStep;
}

void GoldBar::AddMyGold(int gain, int step) {
    SoundManager::Instance().PlayEffect("coin");
    held = std::max(0, held - gain);
    if (IsActiveAndEnabled()) {
        // Joins what an unfinished count has left; the old routine is then replaced, so only one
        // runs addmoney down.
        addmoney += gain;
        StopAllRoutines();
        StartRoutine(moneyadd(step));
    }
}

Routine GoldBar::moneyadd(int step) {
    GetNode().SetScale(kCountingScale);
    while (addmoney > 0) {
        // The step must be above 0, or the loop has no end. A gain of 120 counted by 50 leaves 70,
        // 20, 0.
        addmoney = std::max(0, addmoney - step);
        co_await NextStep();
    }
    Finish();
}

void GoldBar::OnDisable() {
    held = 0;
    Finish();
}

void GoldBar::Finish() {
    addmoney = 0;
    GetNode().SetScale(1);
}

} // namespace vessimor
