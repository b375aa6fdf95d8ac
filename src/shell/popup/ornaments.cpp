/*
 * Dresses nodes in two ways: the Add functions hang images or particle emitters under a parent and
 * return the new node, while the movement functions act on a node that already exists. A burst is
 * assembled from the layers of its kind and stays still until PlayParticles, which, like
 * StopParticles, finds the emitters by searching the children, so no list of them is kept. The
 * idle movements are ping-pong UITweener components, whereas Pulse and PopIn are single tweens
 * that first kill those on the node.
 */
#include "shell/popup/ornaments.h"

#include "presentation/effects/effect_colors.h"
#include "presentation/effects/effect_recipe.h"
#include "presentation/widgets/rotate.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_sprite.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr Color kGold = Rgb(0xFFE27A);

// Makes one name for each entry of kEffectColors, so a colour added there also needs a sprite
// called confetti_ and its name.
SpriteNames ConfettiSprites() {
    SpriteNames names;
    for (const EffectColors& colors : kEffectColors) {
        names.push_back("confetti_" + std::string(colors.name));
    }
    return names;
}

std::vector<EffectLayer> LayersOf(Burst kind) {
    switch (kind) {
    case Burst::Sparkle: return {fx::Flash(kGold, 1.6F), fx::Sparkles(kGold, 10, 0.9F)};
    case Burst::Stars:
        return {fx::Ring(kGold, 2.6F), fx::Debris({"star"}, 9, 0.3F, 1.5F), fx::Sparkles(kWhite, 10, 1.4F)};
    case Burst::Confetti: return {fx::Flutter(ConfettiSprites(), 46, 3, 0.24F), fx::Sparkles(kGold, 12, 2.2F)};
    case Burst::Coins: return {fx::Debris({"coin"}, 10, 0.36F, 1.4F), fx::Sparkles(kGold, 6, 0.8F)};
    }
    // Each Burst kind returns above; a value outside the enum gives a burst without layers.
    return {};
}

void AddPingPong(Node& node, UITweener::Property property, Vec2 from, Vec2 to, float seconds) {
    node.Add<UITweener>(UITweener::Motion{property, from, to, seconds, UITweener::Style::PingPong});
}

} // namespace

Node& AddRays(Node& parent, Vec2 position, float diameter, Color color) {
    constexpr float kDegreesPerSecond = -18;
    Node& node = parent.AddChild("Rays", position);
    AddImage(node, "Glow", "theme/glow", {0, 0}, Vec2{diameter * 0.9F}).SetColor(color);
    UISprite& rays = AddImage(node, "Beams", "theme/rays", {0, 0}, Vec2{diameter});
    rays.SetColor(color);
    rays.GetNode().Add<Rotate>(kDegreesPerSecond);
    return node;
}

Node& AddTwinkles(Node& parent, Vec2 position, Vec2 area) {
    Node& node = parent.AddChild("Twinkles", position);
    node.Add<ParticleSystem>(Emitter{.sprites = {"fx/twinkle"},
                                     .otherColor = kGold,
                                     .rate = 5,
                                     .duration = 1,
                                     .loop = true,
                                     .playOnEnable = true,
                                     .box = area,
                                     .lifetime = {0.7F, 1.1F},
                                     .size = {22, 44},
                                     .spin = {-60, 60},
                                     .sizeOverLife = {{0, 0}, {0.5F, 1}, {1, 0}}});
    return node;
}

Node& AddBurst(Node& parent, Burst kind, Vec2 position, float scale) {
    Node& node = parent.AddChild("Burst", position);
    node.SetScale(scale / kWorldArtUnit);
    for (EffectLayer& layer : LayersOf(kind)) {
        // The layers are fresh for this call, so the change touches this burst alone. Without it
        // the burst could go off as soon as its node is enabled.
        layer.emitter.playOnEnable = false;
        AddLayer(node, layer);
    }
    return node;
}

void PlayParticles(const Node& burst) {
    for (ParticleSystem* particles : burst.FindAllInChildren<ParticleSystem>()) {
        particles->Play();
    }
}

void StopParticles(const Node& burst) {
    for (ParticleSystem* particles : burst.FindAllInChildren<ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
    }
}

// Reads the scale at the time of the call, so give the node its resting scale first. From 2, a
// swell of 0.05 runs between 2 and 2.1.
void Breathe(Node& node, float swell, float seconds) {
    AddPingPong(node, UITweener::Property::Scale, node.Scale(), node.Scale() * (1 + swell), seconds);
}

void Bob(Node& node, float height, float seconds) {
    const Vec2 rest(node.LocalPosition());
    AddPingPong(node, UITweener::Property::Position, rest, rest + Vec2{0, height}, seconds);
}

// Swings to both sides of the present angle, so 10 with 5 degrees runs from 5 to 15, while Bob
// moves to one side of its rest only.
void Sway(Node& node, float degrees, float seconds) {
    AddPingPong(node, UITweener::Property::Rotation, Vec2{node.Rotation() - degrees}, Vec2{node.Rotation() + degrees},
                seconds);
}

void Pulse(Node& node, float scale, float seconds) {
    // A pulse cut short by the next one would leave the node swollen, so the old tween goes and
    // the scale restarts at 1.
    KillTweens(node);
    node.SetScale(1);
    TweenScale(node, scale, seconds).Yoyo(2).Play();
}

void PopIn(Node& node, float delay) {
    constexpr float kSeconds = 0.3F;
    KillTweens(node);
    node.SetActive(true);
    // The node is active but has no size while the delay runs.
    node.SetScale(0);
    TweenScale(node, 1, kSeconds).Delay(delay).SetEase(Ease::OutBack).Play();
}

} // namespace vessimor
