/*
 * Simulates particles in fixed steps and draws them as sprites. Play() starts a round; each
 * OnAnimate() then ages and moves the living particles, drops the dead and lets EmitDue() work out
 * how many new ones to add. With trails, particles are kept in world space, so Emit() applies the
 * node's transform and Draw() must undo it.
 */
#include "scene/drawing/particle_system.h"

#include "platform/random.h"
#include "scene/drawing/canvas.h"
#include "scene/world.h"

#include <algorithm>

namespace vessimor {
namespace {

float Pick(Spread spread) {
    return DecorRandom().Range(spread.from, spread.to);
}

float FactorAt(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve.At(life);
}

} // namespace

ParticleSystem::ParticleSystem(Emitter emitter) : m_Emitter(std::move(emitter)) {
    SetBlend(m_Emitter.blend);
    SetSprites(m_Emitter.sprites);
}

// Names that find no sprite are dropped. If none remain, emission goes on counting but adds no
// particles.
void ParticleSystem::SetSprites(const std::vector<std::string>& names) {
    m_Sprites.clear();
    for (const std::string& name : names) {
        if (const Sprite* sprite = FindSprite(name)) {
            m_Sprites.push_back(sprite);
        }
    }
}

void ParticleSystem::Play() {
    m_Emitting = true;
    m_BurstDue = true;
    // Time starts below zero and climbs through the delay; EmitDue() emits nothing until it
    // reaches zero.
    m_Time = -m_Emitter.delay;
    m_Owed = 0;
}

void ParticleSystem::OnEnable() {
    if (m_Emitter.playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnAnimate() {
    // Held at zero, so a strong drag stops a particle and cannot turn it back.
    const float keptSpeed = std::max(0.0F, 1 - m_Emitter.drag * kStepSeconds);
    for (Particle& particle : m_Particles) {
        particle.age += kStepSeconds;
        particle.velocity = particle.velocity * keptSpeed + m_Emitter.gravity * kStepSeconds;
        particle.position += particle.velocity * kStepSeconds;
        particle.rotation += particle.spin * kStepSeconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emitting comes after the ageing, so a new particle is first drawn at age 0 where it was
    // placed.
    if (m_Emitting) {
        EmitDue();
    }
}

void ParticleSystem::EmitDue() {
    m_Time += kStepSeconds;
    if (m_Time < 0) {
        return;
    }
    // The fraction is carried over: at 0.3 particles a step, the fourth step owes 1.2, emits one
    // and keeps 0.2. The burst is added once a round.
    m_Owed +=
        m_Emitter.rate * kStepSeconds + static_cast<float>(std::exchange(m_BurstDue, false) ? m_Emitter.burst : 0);
    const int due = static_cast<int>(m_Owed);
    // Deducted even when nothing is emitted below, so withheld particles do not pour out later.
    m_Owed -= static_cast<float>(due);
    if (World::Current().ShowsDecoration() && !m_Sprites.empty()) {
        for (int i = 0; i < due; ++i) {
            Emit();
        }
    }
    // A looping emitter starts again from 0, so the delay comes only before the first round.
    if (m_Time >= m_Emitter.duration) {
        m_Emitting = m_Emitter.loop;
        m_BurstDue = true;
        m_Time = 0;
    }
}

void ParticleSystem::Emit() {
    const Vec2 direction = DirectionOf(Pick(m_Emitter.direction));
    const Vec2 inBox{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})};
    const Affine space = m_Emitter.trails ? GetNode().WorldTransform() : Affine{};
    m_Particles.push_back({
        .sprite = m_Sprites[DecorRandom().Range(0, static_cast<int>(m_Sprites.size()))],
        .position = space.Point(inBox * m_Emitter.box + direction * Pick(m_Emitter.radius)),
        .velocity = space.Direction(direction * Pick(m_Emitter.speed)),
        .color = Lerp(m_Emitter.color, m_Emitter.otherColor.value_or(m_Emitter.color), Pick({0, 1})),
        .size = Pick(m_Emitter.size) * Length(space.yAxis),
        .rotation = Pick(m_Emitter.rotation),
        .spin = Pick(m_Emitter.spin),
        .lifetime = Pick(m_Emitter.lifetime),
    });
}

void ParticleSystem::Draw(Canvas& canvas) const {
    // The canvas already carries the node's transform; the inverse takes it out again for
    // particles in world space.
    const Affine space = m_Emitter.trails ? GetNode().WorldTransform().Inverse() : Affine{};
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * FactorAt(m_Emitter.sizeOverLife, life);
        const float rotation = particle.rotation + (m_Emitter.facesMotion ? DegreesOf(particle.velocity) : 0);
        // Width sets the scale for both axes: a 40 by 20 sprite at width 0.2 is 0.1 high.
        const Vec2 size = particle.sprite->size * (width / particle.sprite->size.x);
        canvas.Within(space * Affine::From(particle.position, rotation, {1, 1}))
            .DrawSprite(*particle.sprite, Rect::Around({0, 0}, size),
                        particle.color * Color{1, 1, 1, FactorAt(m_Emitter.alphaOverLife, life)});
    }
}

} // namespace vessimor
