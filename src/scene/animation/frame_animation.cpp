/*
 * Turns a count of animation steps into an index into sprites looked up by name, and shows that
 * sprite through the node's SpriteRenderer until a list that does not loop runs out.
 */
#include "scene/animation/frame_animation.h"

#include "scene/drawing/sprite_renderer.h"

namespace vessimor {

FrameAnimation::FrameAnimation(const std::vector<std::string>& frames, float framesPerSecond, bool loop)
    : m_FramesPerSecond(framesPerSecond), m_Loop(loop) {
    SetFrames(frames);
}

void FrameAnimation::SetFrames(const std::vector<std::string>& frames) {
    m_Frames.clear();
    for (const std::string& name : frames) {
        m_Frames.push_back(FindSprite(name));
    }
}

void FrameAnimation::Restart() {
    m_Steps = 0;
    SetEnabled(true);
    Show(0);
}

void FrameAnimation::OnAnimate() {
    // The count is raised after use, so the first step shows frame 0, and Show wraps larger
    // indexes when looping.
    const auto frame = static_cast<std::size_t>(static_cast<float>(m_Steps++) * m_FramesPerSecond / kStepsPerSecond);
    if (m_Loop || frame < m_Frames.size()) {
        Show(frame);
    } else {
        SetEnabled(false);
    }
}

void FrameAnimation::Show(std::size_t frame) const {
    if (!m_Frames.empty()) {
        GetNode().Get<SpriteRenderer>().SetSprite(m_Frames[frame % m_Frames.size()]);
    }
}

} // namespace vessimor
