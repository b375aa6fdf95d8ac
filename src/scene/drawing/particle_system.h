// Emits short-lived sprites that fly, spin, swell and fade. Particles are only ever decoration.
#pragma once

#include "scene/animation/ease.h"
#include "scene/drawing/drawable.h"

namespace vessimor {

struct Sprite;

// A value drawn afresh for each particle.
struct Spread {
    constexpr Spread(float both = 0) : from(both), to(both) {}
    constexpr Spread(float low, float high) : from(low), to(high) {}

    float from;
    float to;
};

// Lengths are in the node's units, angles in degrees anticlockwise from the x axis, times in seconds.
struct Emitter {
    std::vector<std::string> sprites{}; // each particle takes one at random
    Blend blend = Blend::Alpha;
    Color color = kWhite;
    std::optional<Color> otherColor{}; // each particle takes a mix of the two

    float delay = 0;
    int burst = 0;      // particles at the start
    float rate = 0;     // and so many a second
    float duration = 0; // for this long
    bool loop = false;
    bool playOnEnable = false;
    bool trails = false; // particles stay where they were emitted when the node moves on

    Spread radius{}; // how far out along its direction a particle starts
    Vec2 box{0, 0};  // and the size of the area it starts in
    Spread direction{0, 360};
    Spread speed{};
    Vec2 gravity{0, 0};
    float drag = 0; // the share of its speed that a particle loses in a second, as a rate

    Spread lifetime{0.5F};
    Spread size{0.2F}; // the width; the height keeps the sprite's shape
    Spread rotation{};
    Spread spin{};
    bool facesMotion = false; // the sprite's x axis points along the way

    Curve sizeOverLife{};  // factors, over a life from 0 to 1; none keeps the size
    Curve alphaOverLife{}; // likewise
};

class ParticleSystem : public Drawable {
public:
    struct Particle {
        const Sprite* sprite = nullptr;
        Vec2 position{0}; // in the node's space, or the world's for a trail
        Vec2 velocity{0};
        Color color = kWhite;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    explicit ParticleSystem(Emitter emitter);

    // Changes apply to the particles emitted from then on.
    Emitter& Settings() { return m_Emitter; }
    void SetSprites(const std::vector<std::string>& names);

    void Play();
    // Stops emitting; the particles live out their time.
    void Stop() { m_Emitting = false; }
    void Clear() { m_Particles.clear(); }
    bool IsEmitting() const { return m_Emitting; }

    // From Play() until the last particle of one round can have died.
    float TotalSeconds() const { return m_Emitter.delay + m_Emitter.duration + m_Emitter.lifetime.to; }

    std::span<Particle> Particles() { return m_Particles; }

    void Draw(Canvas& canvas) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void EmitDue();
    void Emit();

    Emitter m_Emitter;
    std::vector<const Sprite*> m_Sprites;
    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0; // particles due by the rate and not yet emitted
    bool m_Emitting = false;
    bool m_BurstDue = false;
};

} // namespace vessimor
