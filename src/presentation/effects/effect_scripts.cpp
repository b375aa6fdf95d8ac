/*
 * Drives particles that already sit in a layout: hides them, pulls them toward a target, or starts
 * them and their clips on request.
 */
#include "presentation/effects/effect_scripts.h"

#include "presentation/effects/particle_manager.h"
#include "scene/animation/animator.h"
#include "scene/drawing/particle_system.h"

#include <algorithm>

namespace vessimor {

void PopupParticle::HideParticleOnOff(bool hidden) {
    GetNode().SetLayer(hidden ? Layer::Hidden : Layer::UI);
}

void PopupParticle::OnUpdate() {
    const bool covered = std::ranges::any_of(m_HideObj, [](const Ref<Node>& node) { return node && node->IsActive(); });
    // Stores the new state and compares the old one, so the layer is set only when the cover
    // changes.
    if (std::exchange(m_Hidden, covered) != covered) {
        HideParticleOnOff(covered);
    }
}

Routine ParticleMove::Co_Pull() {
    co_await Seconds(m_Settings.Delay);
    while (m_Target) {
        auto& system = GetNode().Get<ParticleSystem>();
        // Trailing particles are kept in world space and others relative to the node, so the
        // target is converted to match, anew at each pull.
        const Affine space = system.Settings().trails ? Affine{} : GetNode().WorldTransform().Inverse();
        const Vec2 goal = space.Point(m_Target->Position());
        for (ParticleSystem::Particle& particle : system.Particles()) {
            particle.velocity = {0, 0};
            // At 0.1, ten pulls leave about 35% of the way.
            particle.position = Lerp(particle.position, goal, m_Settings.MoveRate);
        }
        co_await Seconds(m_Settings.RunInterval);
    }
}

AxeEffect::AxeEffect(ParticleManager& axeParticle) : m_AxeParticle(axeParticle) {}

void AxeEffect::PlayParticle() {
    for (const Ref<ParticleSystem>& system : m_AxeParticle->Systems()) {
        system->Play();
    }
}

void LizardArriveAnim::PlayAnim(eLizardArriveAnimType type) {
    GetNode().Get<Animator>().Play(EnumName(type));
}

} // namespace vessimor
