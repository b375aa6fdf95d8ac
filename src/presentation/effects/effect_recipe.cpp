/*
 * Turns a few numbers such as colour, count, reach and size into particle emitter settings. The
 * functions in `fx` start from a single still particle, a scatter that drag brings to rest, or
 * debris that falls, and then overwrite the fields that set each look apart. The chained modifiers
 * change a finished layer, so they see the burst that its function chose. AddLayer comes last and
 * makes a child node with a particle system out of a layer.
 */
#include "presentation/effects/effect_recipe.h"

namespace vessimor {

// Returns this same layer for chaining. On a temporary, as in Flash(...).Tinted(), the result has
// to be copied before the full expression ends.
EffectLayer& EffectLayer::Tinted() {
    tinted = true;
    return *this;
}

EffectLayer& EffectLayer::After(float delay) {
    emitter.delay = delay;
    return *this;
}

EffectLayer& EffectLayer::Over(float duration) {
    emitter.duration = duration;
    // The burst is turned into a rate before it is overwritten. One particle still starts at once
    // and the rest follow: 30 over 1.5 seconds become 1 plus 29 / 1.5, about 19.3 a second. The
    // duration must not be zero, and a trailing layer, whose burst is 0, would get a negative
    // rate.
    emitter.rate = static_cast<float>(emitter.burst - 1) / duration;
    emitter.burst = 1;
    return *this;
}

EffectLayer& EffectLayer::Trailing(float rate) {
    emitter.burst = 0;
    emitter.rate = rate;
    emitter.duration = 1;
    emitter.loop = emitter.playOnEnable = emitter.trails = true;
    return *this;
}

ParticleSystem& AddLayer(Node& parent, const EffectLayer& layer, float z) {
    // Works on a copy, so that the recipe keeps its bare names. Prefixing the recipe itself would
    // turn "star" into "fx/fx/star" the second time it is built.
    Emitter emitter = layer.emitter;
    for (std::string& sprite : emitter.sprites) {
        sprite.insert(0, "fx/");
    }
    return parent.AddChild("Particles", {0, 0}, z).Add<ParticleSystem>(std::move(emitter));
}

namespace fx {
namespace {

constexpr Spread kAnyAngle{0, 360};

// Particles slowed at this rate come to rest about speed / kDrag away, which lets a recipe give a reach.
constexpr float kDrag = 6;

Curve FadeFrom(float life) {
    // The first key sits at `life`, a share of the lifetime, so full opacity before it relies on
    // the curve holding its first value.
    return {{life, 1}, {1, 0, Ease::InOutSine}};
}

Curve Swell(float from) {
    return {{0, from}, {1, 1, Ease::OutCubic}};
}

Curve PopAndShrink(float peak) {
    return {{0, 0.4F}, {peak, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
}

Spread Around(float value) {
    return {value * 0.7F, value * 1.25F};
}

// One particle that stays where it is.
EffectLayer Single(const std::string& sprite, Color color, float size, float seconds, Curve growth, Curve fade) {
    return {{.sprites = {sprite},
             .blend = Blend::Additive,
             .color = color,
             .burst = 1,
             .lifetime = seconds,
             .size = size,
             .sizeOverLife = std::move(growth),
             .alphaOverLife = std::move(fade)}};
}

// Particles that fly out and come to rest.
EffectLayer Scatter(SpriteNames sprites, int count, float reach, float size, Spread lifetime) {
    // With a reach of 0.5 the speeds run from 1.2 to 3, which drag stops about 0.2 to 0.5 from
    // where each particle began. The start itself lies up to 0.125 off centre.
    return {{.sprites = std::move(sprites),
             .burst = count,
             .radius = {0, reach * 0.25F},
             .speed = {reach * kDrag * 0.4F, reach * kDrag},
             .drag = kDrag,
             .lifetime = lifetime,
             .size = Around(size)}};
}

} // namespace

EffectLayer Flash(Color color, float size, float seconds) {
    return Single("glow", color, size, seconds, Swell(0.6F), FadeFrom(0.15F));
}

EffectLayer Halo(Color color, float size) {
    EffectLayer layer = Single("glow", color, size, 0.25F, {{0, 1}, {1, 0.2F, Ease::Linear}}, FadeFrom(0));
    // Each glow lives a quarter of a second, so about kStepsPerSecond / 4 of them overlap and read
    // as one light with a tail.
    return layer.Trailing(kStepsPerSecond);
}

EffectLayer Ring(Color color, float size, float seconds) {
    return Single("ring", color, size, seconds, Swell(0.2F), FadeFrom(0.25F));
}

EffectLayer ClosingRing(Color color, float size, float seconds) {
    return Single("ring", color, size, seconds, {{0, 1}, {1, 0.15F, Ease::InQuad}}, {{0, 0}, {0.5F, 1}});
}

EffectLayer Whirl(const std::string& sprite, Color color, float size, float seconds, float spin) {
    EffectLayer layer = Single(sprite, color, size, seconds, Swell(0.3F), FadeFrom(0.35F));
    layer.emitter.rotation = kAnyAngle;
    layer.emitter.spin = spin;
    return layer;
}

EffectLayer Sparkles(Color color, int count, float reach, float size) {
    EffectLayer layer = Scatter({"twinkle"}, count, reach, size, {0.35F, 0.7F});
    layer.emitter.blend = Blend::Additive;
    layer.emitter.color = color;
    layer.emitter.otherColor = Lerp(color, kWhite, 0.7F);
    layer.emitter.spin = {-90, 90};
    layer.emitter.sizeOverLife = PopAndShrink(0.3F);
    return layer;
}

EffectLayer Streaks(Color color, int count, float reach, const std::string& sprite) {
    EffectLayer layer = Scatter({sprite}, count, reach, 0.2F + reach * 0.3F, {0.22F, 0.38F});
    layer.emitter.blend = Blend::Additive;
    layer.emitter.color = color;
    layer.emitter.radius = reach * 0.25F;
    layer.emitter.speed.from = layer.emitter.speed.to * 0.7F;
    layer.emitter.facesMotion = true;
    layer.emitter.sizeOverLife = PopAndShrink(0.25F);
    return layer;
}

EffectLayer Stamp(const std::string& sprite, Color color, float size, float seconds) {
    EffectLayer layer =
        Single(sprite, color, size, seconds, {{0, 0.3F}, {0.4F, 0.92F, Ease::OutCubic}, {1, 1}}, FadeFrom(0.4F));
    layer.emitter.blend = Blend::Alpha;
    layer.emitter.rotation = kAnyAngle;
    return layer;
}

EffectLayer Debris(SpriteNames sprites, int count, float size, float force) {
    // `force` scales only the speed. Gravity and lifetime stay the same, so a stronger burst flies
    // farther but does not last longer.
    return {{.sprites = std::move(sprites),
             .burst = count,
             .radius = {0.08F, 0.24F},
             .direction = {-35, 215},
             .speed = {1.6F * force, 3.6F * force},
             .gravity = {0, -11},
             .drag = 1.6F,
             .lifetime = {0.5F, 0.75F},
             .size = Around(size),
             .rotation = kAnyAngle,
             .spin = {-480, 480},
             .sizeOverLife = {{0.55F, 1}, {1, 0, Ease::InQuad}}}};
}

EffectLayer Drops(SpriteNames sprites, int count, float size, float force) {
    EffectLayer layer = Debris(std::move(sprites), count, size, force);
    // Drops are turned along their path, so the random angle and spin that Debris sets are
    // cleared.
    layer.emitter.rotation = layer.emitter.spin = 0;
    layer.emitter.facesMotion = true;
    layer.emitter.lifetime = {0.4F, 0.6F};
    return layer;
}

EffectLayer Flutter(SpriteNames sprites, int count, float reach, float size) {
    EffectLayer layer = Scatter(std::move(sprites), count, reach, size, {0.7F, 1.1F});
    // The drag from Scatter limits the fall: pull and drag balance at about 4.5 / 6 = 0.75 units a
    // second.
    layer.emitter.gravity = {0, -4.5F};
    layer.emitter.rotation = kAnyAngle;
    layer.emitter.spin = {-300, 300};
    layer.emitter.sizeOverLife = {{0.65F, 1}, {1, 0, Ease::InQuad}};
    return layer;
}

EffectLayer Puffs(Color color, int count, float reach, float size) {
    EffectLayer layer = Scatter({"puff"}, count, reach, size, {0.35F, 0.6F});
    layer.emitter.color = color;
    layer.emitter.speed.from = layer.emitter.speed.to * 0.65F;
    layer.emitter.gravity = {0, 1.5F};
    layer.emitter.rotation = {-30, 30};
    layer.emitter.spin = {-60, 60};
    layer.emitter.sizeOverLife = PopAndShrink(0.25F);
    layer.emitter.alphaOverLife = FadeFrom(0.7F);
    return layer;
}

EffectLayer Bubbles(int count, float reach) {
    EffectLayer layer = Scatter({"bubble"}, count, reach, 0.18F, {0.5F, 0.9F});
    layer.emitter.gravity = {0, 4};
    layer.emitter.sizeOverLife = Swell(0.4F);
    layer.emitter.alphaOverLife = FadeFrom(0.8F);
    return layer;
}

} // namespace fx
} // namespace vessimor
