// The captions that sweep across the HUD.
#pragma once

#include "presentation/effects/base_restore.h"

namespace vessimor {

class ParticleSystem;

// A pooled banner that shows one of its texts for two seconds, and restarts the widget tween on its node.
class Text_Ani : public BaseRestore {
public:
    explicit Text_Ani(std::vector<Ref<Node>> texts) : m_Texts(std::move(texts)) {}

    // An index without a text shows none.
    void SetTextAni(int index);

private:
    void OnEnable() override;

    std::vector<Ref<Node>> m_Texts;
};

// A pooled picture that plays the first clip of the animator on its node, and returns at its end.
class Anim_Text : public BaseRestore {
public:
    void SetSprite(std::string_view spritename);

private:
    Routine Co_RestoreAfterClip();
};

// The hint for a picked jelly monster: a burst of particles, timed to the middle of the widget tween on its node.
class JellyMonText : public Component {
public:
    JellyMonText(ParticleSystem& particles, float timingOffset);

    void InvokeParticleEffect();

private:
    void OnEnable() override;

    Ref<ParticleSystem> m_ParticleSystem;
    float m_ParticleTimingOffset;
};

} // namespace vessimor
