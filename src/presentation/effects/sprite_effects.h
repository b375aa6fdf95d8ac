// The pooled effects that are made of sprites, not particles.
#pragma once

#include "core/enums.h"
#include "presentation/effects/base_restore.h"

namespace vessimor {

class ParticleSystem;
class SpriteRenderer;
struct Sprite;

// Makes a sprite flash, by adding its own light to it.
class SignEffect : public BaseRestore {
public:
    static void Build(Node& node);

    // Moves under the sprite's node, flashes for `time` and returns.
    void Play(SpriteRenderer& render, float brightness, float time);

    // Glows slowly over the sprite until it is restored.
    void Init(const SpriteRenderer& render, float brightness);
    void SetSprite(const Sprite* sprite) const;

private:
    void Cover(const SpriteRenderer& render, float brightness, float pulseSeconds);
};

// Lights up an area of cells for a moment.
class PanelEffect : public BaseRestore {
public:
    static void Build(Node& node);

    void ShowPanelEffect(Vec3 pos, Vec2 size, ColorType color, float delay);
};

// A foot piece flying to the lizard.
class FootEffect : public BaseRestore {
public:
    static void Build(Node& node);

    void SetEffect(ColorType color);
    void Fly(Vec2 from, Vec2 to);

private:
    void Land();

    Ref<SpriteRenderer> m_Foot;
    Ref<SpriteRenderer> m_Glow;
    Ref<ParticleSystem> m_Trail;
    Ref<ParticleSystem> m_Landing;
};

// Plays the frame animation on its node once, and returns.
class SprAnimManager : public BaseRestore {
public:
    void Play(Vec3 pos);

private:
    void OnUpdate() override;
};

} // namespace vessimor
