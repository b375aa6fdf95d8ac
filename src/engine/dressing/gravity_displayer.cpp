/*
 * Runs a wave of arrows along the flow. PlayWave() draws a new number and plays the head cells;
 * each cell animates its arrow and, after a short delay, hands the same number to the cells from
 * GravityReference(). Every cell that a wave reaches must have been through Build() first.
 */
#include "engine/dressing/gravity_displayer.h"

#include "scene/animation/ease.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

// By DROP_DIR.
constexpr std::array kArrows = {"board/feed_arrow_down", "board/feed_arrow_up", "board/feed_arrow_right",
                                "board/feed_arrow_left"};
constexpr float kDepth = -10;
constexpr float kSeconds = 0.8F;
// Much shorter than kSeconds, so the arrows overlap: 0.8 / 0.12 is about 6.7, which lets up to
// seven cells in a row be lit at once.
constexpr float kPassOnSeconds = 0.12F;
constexpr float kSlide = 0.52F;

PerRun<int> g_waves;

} // namespace

GravityDisplayer& GravityDisplayer::Build(Board& cell) {
    auto& display = cell.GetNode().Add<GravityDisplayer>();
    display.m_Board = cell;
    display.m_Arrow = AddSprite(cell.GetNode(), "FeedArrow", "", {0, 0}, kDepth);
    display.Disable();
    return display;
}

void GravityDisplayer::PlayWave(const Cells& heads) {
    // Must change before the heads play, because a cell ignores the number it saw last.
    ++*g_waves;
    for (const Ref<Board>& cell : heads) {
        cell->m_GravityDisplayer->Play(*g_waves);
    }
}

void GravityDisplayer::Disable() {
    StopAllRoutines();
    CancelAllCalls();
    m_Arrow->SetEnabled(false);
}

void GravityDisplayer::Play(int wave) {
    if (std::exchange(m_Wave, wave) == wave) {
        return;
    }
    // Also cancels a pass-on still waiting from the wave before, so the newer wave takes over.
    Disable();
    if (m_Board->Drop_Dir() != DROP_DIR::U) {
        useDefaultGravity = false;
    }
    // A fixed cell shows no arrow but still passes the wave on.
    if (!m_Board->IsPanelFixed()) {
        StartRoutine(RunAnimation());
    }
    CallAfter(kPassOnSeconds, [this, wave] {
        for (const Ref<Board>& cell : m_Board->GravityReference()) {
            cell->m_GravityDisplayer->Play(wave);
        }
    });
}

Routine GravityDisplayer::RunAnimation() {
    // Over 0.8 seconds the arrow fades in for 0.2, stays full until 0.44 and is gone at the end.
    const Curve opacity{{0, 0}, {0.25F, 1}, {0.55F, 1}, {1, 0}};
    const Vec2 slide = Vec2(m_Board->GetDropVector()) * -kSlide;
    m_Arrow->SetSprite(kArrows.at(static_cast<int>(m_Board->Drop_Dir())));
    m_Arrow->SetEnabled(true);
    for (float share = 0; share < 1; share += kStepSeconds / kSeconds) {
        m_Arrow->SetAlpha(opacity.At(share));
        // Centred on the cell, so that the last arrow of a line stays on the board.
        m_Arrow->GetNode().SetLocalXY(slide * (Eased(Ease::OutSine, share) - 0.5F));
        co_await NextStep();
    }
    m_Arrow->SetEnabled(false);
}

} // namespace vessimor
