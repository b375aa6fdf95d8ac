// Small components that dress up the effects of a layout.
#pragma once

#include "core/named_enum.h"
#include "scene/node.h"

namespace vessimor {

class ParticleManager;

// Hides the particles on its node while any of the watched nodes is switched on.
class PopupParticle : public Component {
public:
    explicit PopupParticle(std::vector<Ref<Node>> watched) : m_HideObj(std::move(watched)) {}

    void HideParticleOnOff(bool hidden);

private:
    void OnUpdate() override;

    std::vector<Ref<Node>> m_HideObj;
    bool m_Hidden = false;
};

// Draws the particles of the system on its node toward a target.
class ParticleMove : public Component {
public:
    struct Settings {
        float MoveRate = 0.1F; // the share of the way left that each pull covers
        float Delay = 0;
        float RunInterval = 0.016F;
    };

    ParticleMove(Node& target, Settings settings) : m_Target(target), m_Settings(settings) {}

private:
    void OnEnable() override { StartRoutine(Co_Pull()); }
    Routine Co_Pull();

    Ref<Node> m_Target;
    Settings m_Settings;
};

// Lets an animation event play an effect that is part of the layout, and so is never returned.
class AxeEffect : public Component {
public:
    explicit AxeEffect(ParticleManager& axeParticle);

    void PlayParticle();

private:
    Ref<ParticleManager> m_AxeParticle;
};

NAMED_ENUM(eLizardArriveAnimType, LizardArrive, LizardArrive2, LizardArrive3, LizardArriveEnd);

// Plays the clips of the lizard's exit on the animator of its node.
class LizardArriveAnim : public Component {
public:
    void PlayAnim(eLizardArriveAnimType type);
    void AnimChangeToEnd() { PlayAnim(eLizardArriveAnimType::LizardArriveEnd); }
};

} // namespace vessimor
