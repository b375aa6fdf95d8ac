/*
 * Shows the jam floor through eight numbered pictures. Init goes straight to the last, while
 * Create plays them in turn and counts the new jam towards the goal.
 */
#include "pieces/obstacles/jam_panel.h"

#include "engine/board/board.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.05F;

} // namespace

void JamPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    ShowFrame(kFrames);
}

void JamPanel::Create() {
    // The growth takes 8 times 0.05, or 0.4 seconds. Without decoration the picture is left as it
    // was.
    if (ShowsDecoration()) {
        StartRoutine(JamAnimationClip());
    }
    Effects().JamEffect(m_Board->GetBoardPos());
    PlaySound("jam");
    MissionApply();
}

Routine JamPanel::JamAnimationClip() {
    for (int frame = 1; frame <= kFrames; ++frame) {
        ShowFrame(frame);
        co_await Seconds(kFrameSeconds);
    }
}

void JamPanel::ShowFrame(int frame) {
    Picture().SetSprite("board/jam_" + std::to_string(frame));
}

} // namespace vessimor
