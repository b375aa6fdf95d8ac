/*
 * Slides the node in along x when it is enabled, starts an endless pulse when the slide ends, and
 * on disabling kills both and restores place and scale for the next time.
 */
#include "shell/hud/bonus_skip_button.h"

#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr Vec2 kHidden{411, 650};
constexpr float kShownX = 245;
constexpr float kSlideSeconds = 0.7F;
constexpr float kPulseSeconds = 0.7F;

// The share of the way covered over time. At 0.2 it is 1.05, which puts x at 236.7, past its goal
// of 245. The tween itself is linear, so the curve alone shapes the motion.
const Curve kOvershoot{{0, 0},         {0.2F, 1.05F},  {0.34F, 0.85F}, {0.48F, 1.03F},
                       {0.67F, 0.92F}, {0.82F, 1.01F}, {0.91F, 0.98F}, {1, 1}};

} // namespace

void BonusSkipButton::OnEnable() {
    const auto slide = [this](float time) {
        GetNode().SetLocalXY({Lerp(kHidden.x, kShownX, kOvershoot.At(time)), kHidden.y});
    };
    slide(0);
    TweenValue(GetNode(), 0, 1, kSlideSeconds, slide)
        .SetEase(Ease::Linear)
        .OnComplete([this] { SkipButtonScale(); })
        .Play();
}

void BonusSkipButton::OnDisable() {
    KillTweens(GetNode());
    GetNode().SetLocalXY(kHidden);
    GetNode().SetScale(1);
}

void BonusSkipButton::SkipButtonScale() const {
    TweenScale(GetNode(), 0.95F, kPulseSeconds).Yoyo(kEndless).Play();
}

} // namespace vessimor
