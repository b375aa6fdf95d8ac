/*
 * Shows the score as a number and as a bar with three star marks. ScoreUIInit has to run for each
 * stage before ScoreUpdate, as it sets the star scores, places the marks and puts the stars out.
 * Marks and bar use the same scale, with the third star at 0.95 of the length, so the bar reaches
 * a mark just as its star lights.
 */
#include "shell/hud/score_gauge.h"

#include "core/stage.h"
#include "scene/animation/tween.h"
#include "shell/hud/hud_bursts.h"
#include "ui/theme.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr float kLength = 408;
// The gauge is full, as far as stars go, a little before its right end.
constexpr float kThirdStarFill = 0.95F;

} // namespace

ScoreGauge& ScoreGauge::Build(Node& parent, Vec2 position, UILabel& scoreLabel) {
    Node& back = AddImage(parent, "ScoreGauge", "hud/gauge_back", position, Vec2{kLength + 12, 36}).GetNode();
    auto& gauge = back.Add<ScoreGauge>();
    // The label is not part of the gauge; the caller supplies it, and it has to exist as long as
    // scores are shown.
    gauge.ScoreLabel = scoreLabel;
    gauge.m_Fill = AddImage(back, "Fill", "hud/gauge_fill", {0, 0}, Vec2{kLength, 24});
    for (Star& star : gauge.m_Stars) {
        star.mark = AddImage(back, "Mark", "hud/gauge_star_empty").GetNode();
        star.lit = AddImage(*star.mark, "Star", "hud/gauge_star").GetNode();
    }
    return gauge;
}

void ScoreGauge::ScoreUIInit(const Stage& stage) {
    StarGaugeSetting = true;
    m_Fill->SetFill(0);
    ScoreLabel->SetText("0");
    const std::array scores{stage.scoreStar1, stage.scoreStar2, stage.scoreStar3};
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        Star& star = m_Stars[i];
        star.score = scores[i];
        star.lit->SetActive(false);
        star.mark->SetActive(stage.scoreStar3 > 0);
        // Without a third star score the divisor is 1 instead of 0; the marks are hidden then.
        const double share =
            static_cast<double>(star.score) / static_cast<double>(std::max<std::int64_t>(stage.scoreStar3, 1));
        // Measured from the middle of the bar: a star at 3000 of 10000 stands at (0.3 * 0.95 -
        // 0.5) * 408, about -88, and the third at about 184.
        star.mark->SetLocalXY(
            {(std::clamp(static_cast<float>(share), 0.0F, 1.0F) * kThirdStarFill - 0.5F) * kLength, 2});
    }
}

void ScoreGauge::ScoreUpdate(int score) {
    Node& label = ScoreLabel->GetNode();
    Sequence(label)
        .Append(TweenScale(label, 1.2F, 0.07F))
        .Append(TweenScale(label, 1, 0.03F))
        .OnComplete([&label, score] { label.Get<UILabel>().SetText(WithThousands(score)); })
        .Play();

    const std::int64_t full = m_Stars.back().score;
    // A stage without star scores still shows its number, but neither bar nor stars move.
    if (full <= 0) {
        return;
    }
    for (const Star& star : m_Stars) {
        // A lit star is skipped, so it pops once a stage, and one big gain can light several
        // together.
        if (score >= star.score && !star.lit->IsActive()) {
            star.lit->SetActive(true);
            star.lit->SetScale(1.8F);
            TweenScale(*star.lit, 1, 0.35F).SetEase(Ease::OutBack).Play();
            if (StarGaugeSetting) {
                PlayBurst(HudBurst::Star, GetNode(), star.mark->Position());
            }
        }
    }
    // Half of the third star's score fills 0.475 of the bar. The last 0.05 is left for scores
    // beyond that star.
    m_Fill->SetFill(static_cast<float>(score) / static_cast<float>(full) * kThirdStarFill);
}

} // namespace vessimor
