// Flips the sprite on its node through a list of frames.
#pragma once

#include "scene/node.h"

namespace vessimor {

struct Sprite;

// One that does not loop disables itself after its last frame.
class FrameAnimation : public Component {
public:
    FrameAnimation(const std::vector<std::string>& frames, float framesPerSecond, bool loop = true);

    void SetFrames(const std::vector<std::string>& frames);
    void Restart();

private:
    void OnAnimate() override;
    void Show(std::size_t frame) const;

    std::vector<const Sprite*> m_Frames;
    float m_FramesPerSecond;
    bool m_Loop;
    int m_Steps = 0;
};

} // namespace vessimor
