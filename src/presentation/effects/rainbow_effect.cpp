/*
 * Aims a lightning bolt at a node and controls when it shows. SetInfo2() runs a whole strike by
 * itself, with the mark and fixed times. SetInfo() only aims, and the caller then switches the
 * bolt with TurnOnOffEff() and may swell and restore the target. Both go through Aim(), which
 * stores the target that the later calls use until EndHandOut() clears it.
 */
#include "presentation/effects/rainbow_effect.h"

#include "presentation/effects/effect_manager.h"
#include "presentation/effects/lightning_bolt.h"
#include "presentation/effects/particle_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr float kNearer = 2;
constexpr float kPointNearer = 2.1F;
constexpr float kPointSize = 3.7F;
constexpr float kPointScale = 0.25F;
constexpr float kPointSeconds = 0.2F;
constexpr float kStrikeSeconds = 1.5F;
constexpr float kLifeSeconds = 2.5F;
constexpr float kReturnSlack = 0.1F;
constexpr float kVibrationTime = 0.9F;
constexpr float kVibrationSwell = 1.2F;

} // namespace

RainbowEffect& RainbowEffect::Build(Node& node, Color color) {
    auto& effect = node.Add<RainbowEffect>();
    Node& point = node.AddInactiveChild("Point");
    auto& mark = point.Add<SpriteRenderer>("fx/mark");
    mark.SetSize(Vec2(kPointSize));
    mark.SetColor(color);
    mark.SetBlend(Blend::Additive);
    effect.m_Point = point;
    effect.m_Bolt = node.AddChild("Bolt").Add<LightningBolt>(color);
    effect.m_Bolt->SetEnabled(false);
    return effect;
}

void RainbowEffect::SetInfo2(Node& start, Node& end) {
    Aim(start, end, kPointNearer);
    m_Point->SetScale(0);
    m_Point->SetActive(true);
    m_Bolt->SetEnabled(true);
    // The mark waits 0.2 s and then grows from nothing to 0.25 by 0.4 s.
    Sequence(*this).Insert(kPointSeconds, TweenScale(*m_Point, kPointScale, kPointSeconds)).Play();
    CallAfter(kStrikeSeconds, [this] {
        m_Point->SetActive(false);
        m_Bolt->SetEnabled(false);
    });
    SetRestoreTime(kLifeSeconds);
}

void RainbowEffect::TurnOnOffEff(bool isTrue) {
    m_Bolt->SetEnabled(isTrue);
    // There is a target only between Aim() and EndHandOut(), so an idle copy throws no sparks.
    if (isTrue && m_End) {
        EffectManager::Instance().GetLightningEffect2().Play(m_End->Position(), 0, -kNearer);
    }
}

void RainbowEffect::SetInfo(Node& start, Node& end, float time) {
    Aim(start, end, kNearer);
    m_Bolt->SetEnabled(false);
    // The slack keeps the copy a little past the given time, so that calls made right at its end
    // still find the target.
    SetRestoreTime(time + kReturnSlack);
}

// Needs a target. The swelling starts from the node's present x scale: 1 becomes 1.2 in 0.9 s.
void RainbowEffect::OnVibration() {
    TweenScale(*m_End, m_End->Scale().x * kVibrationSwell, kVibrationTime).Play();
}

void RainbowEffect::RePosition() {
    // Only x goes back to where it was when aimed; y and z stay as they are now. The scale becomes
    // 1, whatever it was before the swelling.
    const Vec3 now = m_End->Position();
    m_End->SetPosition({m_TargetPosition.x, now.y, now.z});
    m_End->SetScale(1);
    m_End->SetActive(true);
}

void RainbowEffect::EndHandOut() {
    BaseRestore::EndHandOut();
    m_Point->SetActive(false);
    m_Bolt->SetEnabled(false);
    m_End = nullptr;
}

void RainbowEffect::Aim(Node& start, Node& end, float nearer) {
    m_End = end;
    m_TargetPosition = end.Position();
    GetNode().SetPosition(m_TargetPosition - Vec3(0, 0, nearer));
    // The ends are copied, so the bolt does not follow nodes that move later.
    m_Bolt->SetEnds(start.Position(), m_TargetPosition);
}

} // namespace vessimor
