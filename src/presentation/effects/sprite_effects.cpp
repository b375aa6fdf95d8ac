/*
 * Runs four small pooled effects built on sprites: a pulsing light over another sprite, a coloured
 * panel, a flying foot and a frame animation. The first three are driven by tweens, and the last
 * watches its animation and returns itself when that is disabled. A foot needs SetEffect() before
 * Fly(), since the first sets its sprites and starts the trail, and the second moves it and ends
 * in Land().
 */
#include "presentation/effects/sprite_effects.h"

#include "presentation/effects/effect_colors.h"
#include "presentation/effects/effect_recipe.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/frame_animation.h"
#include "scene/drawing/sprite_renderer.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vessimor {
namespace {

constexpr Vec3 kJustInFront{0, 0, -0.01F};
constexpr float kFlashPulse = 0.1F;
constexpr float kGlowPulse = 1;

constexpr float kPanelDepth = 0.5F;
constexpr float kPanelLife = 6;

constexpr float kFootDepth = -2;
constexpr float kFootFlight = 0.4F;
constexpr float kFootLife = 1.3F;

} // namespace

void SignEffect::Build(Node& node) {
    node.Add<SpriteRenderer>().SetBlend(Blend::Additive);
    node.Add<SignEffect>();
}

// Becomes a child of the sprite's node, so that the light moves with it, and then resets its own
// scale and rotation.
void SignEffect::Play(SpriteRenderer& render, float brightness, float time) {
    GetNode().SetParent(render.GetNode());
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
    Cover(render, brightness, kFlashPulse);
    // Must follow Cover(), which calls EndHandOut() and so closes whatever was set up before it.
    SetRestoreTime(time);
}

// Leaves the parent alone and schedules no return, so the light pulses until its user ends it.
void SignEffect::Init(const SpriteRenderer& render, float brightness) {
    Cover(render, brightness, kGlowPulse);
}

void SignEffect::SetSprite(const Sprite* sprite) const {
    GetNode().Get<SpriteRenderer>().SetSprite(sprite);
}

void SignEffect::Cover(const SpriteRenderer& render, float brightness, float pulseSeconds) {
    EndHandOut();
    GetNode().SetPosition(render.GetNode().Position() + kJustInFront);
    SetSprite(render.GetSprite());
    const auto setLight = [light = Ref<SpriteRenderer>(GetNode().Get<SpriteRenderer>())](float level) {
        // The blend is additive, so level 0 adds nothing and the level alone sets how strong the
        // light is; alpha stays 1.
        light->SetColor({level, level, level, 1});
    };
    setLight(0);
    // Rises to the brightness and falls back, without end: a full cycle takes 0.2 s from Play()
    // and 2 s from Init().
    TweenValue(*this, 0, brightness, pulseSeconds, setLight).SetEase(Ease::OutSine).Yoyo(kEndless).Play();
}

void PanelEffect::Build(Node& node) {
    node.Add<SpriteRenderer>("fx/panel");
    node.Add<PanelEffect>();
}

void PanelEffect::ShowPanelEffect(Vec3 pos, Vec2 size, ColorType color, float delay) {
    auto& sprite = GetNode().Get<SpriteRenderer>();
    GetNode().SetPosition({pos.x, pos.y, kPanelDepth});
    GetNode().SetScale(0);
    sprite.SetSize(size);
    // A colour without an entry falls back to blue. The alpha is set afterwards, because setting
    // the colour would replace it.
    sprite.SetColor(ColorsOf(ColorsOf(color) ? color : ColorType::BLUE)->panel);
    sprite.SetAlpha(0);
    // With a delay of 0.2 s the panel grows and appears from 0.2 s to 0.3 s, fades from 0.6 s to
    // 0.8 s and returns at 6.2 s.
    Sequence(*this)
        .Insert(delay, TweenScale(GetNode(), 1, 0.1F))
        .Insert(delay, TweenAlpha(sprite, 1, 0.1F))
        .Insert(delay + 0.4F, TweenAlpha(sprite, 0, 0.2F))
        .Play();
    SetRestoreTime(delay + kPanelLife);
}

void FootEffect::Build(Node& node) {
    auto& effect = node.Add<FootEffect>();
    effect.m_Glow = AddSprite(node, "EffectBG", "fx/glow", {0, 0}, 0.02F);
    effect.m_Glow->SetBlend(Blend::Additive);
    effect.m_Glow->GetNode().SetScale(1.4F);
    effect.m_Foot = AddSprite(node, "Foot", "");
    effect.m_Trail = AddLayer(node, fx::Flutter({}, 1, 0.2F, 0.14F).Trailing(40), 0.01F);
    effect.m_Landing = AddLayer(node, fx::Sparkles(Rgb(0xFFC83C), 12, 0.9F, 0.4F), -0.01F);
}

void FootEffect::SetEffect(ColorType color) {
    const EffectColors* colors = ColorsOf(color);
    if (!colors) {
        // The copy is returned before the throw, since the caller gets no chance to go on and fly
        // it.
        Restore();
        throw std::invalid_argument("a foot must have one of the six colours");
    }
    m_Foot->SetSprite(fmt::format("board/foot_{}", colors->name));
    // Land() disables the foot and the glow, so a reused copy has to enable them again.
    m_Foot->SetEnabled(true);
    m_Glow->SetColor(colors->footGlow);
    m_Glow->SetEnabled(true);
    m_Trail->SetSprites({fmt::format("fx/confetti_{}", colors->name)});
    m_Trail->Play();
}

void FootEffect::Fly(Vec2 from, Vec2 to) {
    Node& node = GetNode();
    node.SetPosition({from, kFootDepth});
    node.SetScale(1);
    // The foot swells to 1.3 until halfway, at 0.2 s, and shrinks to 0.8 as it lands at 0.4 s, as
    // if it rose and fell.
    Sequence(*this)
        .Append(TweenScale(node, 1.3F, kFootFlight / 2))
        .Append(TweenScale(node, 0.8F, kFootFlight / 2))
        .Insert(0, TweenMove(node, {to, kFootDepth}, kFootFlight))
        .OnComplete([this] { Land(); })
        .Play();
    // Counted from the start of the flight, which leaves 0.9 s after landing for the burst and the
    // last of the trail.
    SetRestoreTime(kFootLife);
}

void FootEffect::Land() {
    SoundManager::Instance().PlayEffect("foot");
    m_Landing->Play();
    m_Trail->Stop();
    m_Foot->SetEnabled(false);
    m_Glow->SetEnabled(false);
}

void SprAnimManager::Play(Vec3 pos) {
    GetNode().SetPosition(pos);
    GetNode().Get<FrameAnimation>().Restart();
}

void SprAnimManager::OnUpdate() {
    // Checked on every update in place of a restore time, so the return follows the animation
    // however long it is.
    if (!GetNode().Get<FrameAnimation>().IsEnabled()) {
        Restore();
    }
}

} // namespace vessimor
