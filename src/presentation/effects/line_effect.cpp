/*
 * Shows beams, small shots and big shots from nodes that Build() makes once and keeps hidden. A
 * straight or cross blast places the node, stretches a beam for each line, sends out pairs of
 * small shots and schedules the return. The bomb combination plays a charge and then big shots on
 * the same copy, and only the big shots schedule its return. Tween sequences drive the motion, and
 * EndHandOut() hides every part for the next user.
 */
#include "presentation/effects/line_effect.h"

#include "platform/random.h"
#include "presentation/effects/effect_colors.h"
#include "presentation/effects/effect_recipe.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/widgets/rotate.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/world.h"

#include <fmt/core.h>

#include <cmath>

namespace vessimor {
namespace {

constexpr float kBeamDepth = -1.5F;
constexpr float kBeamWidth = 1.5F;
constexpr float kBeamLength = 30;
constexpr float kBonusBeamLength = 4;
// About the square root of 2, so that a diagonal beam spans as many cells as a straight one: 30 *
// 1.4 = 42.
constexpr float kDiagonal = 1.4F;
constexpr float kBeamLife = 3;

constexpr float kShotDistance = 10;
constexpr float kShotSeconds = 1;
constexpr float kShotBackswing = 0.1F;
constexpr float kShotDepth = -0.5F;

constexpr float kBigDepth = -2.5F;
// The motion, the spin and the sound all start from this one time, so they stay together when it
// changes.
constexpr float kBigLaunch = 0.95F;
constexpr float kBigFlightSeconds = 0.75F;
// Must come before kBigLife, so that the shot is hidden before the copy goes back.
constexpr float kBigHidden = 2.45F;
constexpr float kBigLife = 2.5F;
constexpr float kBigSpin = -1080;

constexpr Color kTrailGold = Rgb(0xFFB830);

// By LineType. Upright is 0; a shot along the line flies at this angle or the opposite one.
constexpr std::array<float, 4> kLineDegrees{90, 0, 45, -45};

std::size_t IndexOf(LineType line) {
    return static_cast<std::size_t>(line);
}

bool IsCross(LineType line) {
    return line == LineType::CrossLT || line == LineType::CrossRT;
}

// Guards the arrays indexed by line. A negative value becomes a huge one in the cast, so this one
// comparison rejects it too.
bool IsKnown(LineType line) {
    return IndexOf(line) < kLineDegrees.size();
}

// The small shots and their trails are half the work of a blast, and a run that nobody sees can do without.
bool ShowsDecoration() {
    return World::Current().ShowsDecoration();
}

SpriteRenderer& AddHidden(Node& parent, std::string name, std::string_view sprite) {
    return parent.AddInactiveChild(std::move(name)).Add<SpriteRenderer>(sprite);
}

void Show(SpriteRenderer& sprite, Vec2 scale) {
    sprite.SetColor(kWhite);
    sprite.GetNode().SetScale(scale);
    sprite.GetNode().SetActive(true);
}

// The trail must stay the first child, because FireShot() tints Child(0).
Node& AddShot(Node& parent) {
    Node& shot = AddHidden(parent, "LineShot", "fx/comet").GetNode();
    AddLayer(shot, fx::Sparkles(kWhite, 1, 0.4F, 0.32F).Trailing(50), -0.01F);
    return shot;
}

Node& AddBigShot(Node& parent) {
    Node& shot = AddHidden(parent, "LineShotBig", "fx/big_shot").GetNode();
    shot.Add<Rotate>(kBigSpin);
    // FireBigShot() switches both trails through this node, as Child(0) of the shot, so it must be
    // added first.
    Node& trail = shot.AddInactiveChild("LineParticle");
    EffectLayer wake = fx::Halo(kTrailGold * Color(1, 1, 1, 0.3F), 3);
    wake.emitter.lifetime = 0.45F;
    AddLayer(trail, wake, 0.02F);
    AddLayer(trail, fx::Sparkles(kTrailGold, 1, 1, 0.45F).Trailing(90), 0.01F);
    return shot;
}

} // namespace

void LineEffect::Build(Node& node) {
    auto& effect = node.Add<LineEffect>();
    // Parent of all the big shots: turning this one node turns a straight pair of axes into a
    // cross.
    effect.m_BigShotAxes = node.AddChild("BigShots", {0, 0}, -0.1F);
    for (std::size_t i = 0; i < kLineDegrees.size(); ++i) {
        effect.m_Beams[i] = AddHidden(node, "Beam", "");
        effect.m_Beams[i]->GetNode().SetRotation(kLineDegrees[i]);
        effect.m_Shots[i] = AddShot(node);
        effect.m_BigShots[i] = AddBigShot(*effect.m_BigShotAxes);
    }
    effect.m_ChargeFlash = AddHidden(node, "LineBig_Sprite2", "fx/rays");
    effect.m_ChargeFlash->SetBlend(Blend::Additive);
    effect.m_ChargeRing = AddHidden(node, "LineBig_Sprite1", "fx/charge");
}

void LineEffect::LineXEffect(Vec3 pos, ColorType color) {
    FireStraight(pos, color, LineType::LineX);
}

void LineEffect::LineYEffect(Vec3 pos, ColorType color) {
    FireStraight(pos, color, LineType::LineY);
}

void LineEffect::LineCEffect(Vec3 pos, ColorType color, bool bonus) {
    // The full beam grows to 42 in 0.4 s and then fades. The bonus beam grows to only 5.6 and
    // fades from the start, over 0.8 s.
    constexpr BeamTiming kFull{kBeamLength * kDiagonal, 0.4F, 0.4F, 0.4F};
    constexpr BeamTiming kBonus{kBonusBeamLength * kDiagonal, 0.3F, 0, 0.8F};
    Reset({pos.x, pos.y, kBeamDepth});
    if (!bonus) {
        SoundManager::Instance().PlayEffect("WaterSplash");
    }
    for (const LineType line : {LineType::CrossLT, LineType::CrossRT}) {
        ShowBeam(line, color, bonus ? kBonus : kFull);
    }
    // One call is enough, since either cross line fires all four shots. With a bonus it fires
    // none.
    LineShotEffect(color, LineType::CrossLT, bonus);
    SetRestoreTime(kBeamLife);
}

// Sets no restore time, so LineShotBigEffect() has to follow on the same copy. The ring swells for
// 0.4 s, shrinks until 1 s and is gone at 1.2 s; the flash grows and fades from 0.5 s to 1 s.
void LineEffect::CombineBrust_Sprite1(Vec3 pos, ColorType /*color*/, bool cross) {
    Reset({pos.x, pos.y, kBigDepth});
    Show(*m_ChargeRing, Vec2(0));
    Show(*m_ChargeFlash, Vec2(1));
    Node& ring = m_ChargeRing->GetNode();
    ring.SetRotation(cross ? -45 : 0);
    Sequence(*this)
        .Append(TweenScale(ring, 2, 0.4F))
        .Append(TweenScale(ring, 1.5F, 0.6F))
        .Append(TweenAlpha(*m_ChargeRing, 0, 0.2F))
        .Insert(0.5F, TweenAlpha(*m_ChargeFlash, 0, 0.5F))
        .Insert(0.5F, TweenScale(m_ChargeFlash->GetNode(), 2.5F, 0.5F))
        .Play();
}

void LineEffect::LineShotBigEffect(Vec3 pos, ColorType /*color*/, LineType line) {
    Reset({pos.x, pos.y, kBigDepth});
    // Comes before the check, so that a copy asked for an unknown line is still returned.
    SetRestoreTime(kBigLife);
    if (!IsKnown(line)) {
        return;
    }
    // Both halves share this turn, so they must be of one kind: LineX with LineY, or CrossLT with
    // CrossRT.
    m_BigShotAxes->SetRotation(IsCross(line) ? -45 : 0);
    const bool firstHalf = line == LineType::LineX || line == LineType::CrossLT;
    const Vec2 axis = firstHalf ? Vec2(1, 0) : Vec2(0, 1);
    // The first half uses shots 0 and 1 and the second uses 3 and 2, so two calls on one copy do
    // not disturb each other.
    FireBigShot(*m_BigShots[firstHalf ? 0 : 3], -axis);
    FireBigShot(*m_BigShots[firstHalf ? 1 : 2], axis);
    // Only the first half plays the sound, so a pair is heard once.
    if (firstHalf) {
        CallAfter(kBigLaunch, [] { SoundManager::Instance().PlayEffect("bigline_1"); });
    }
}

// Neither places the node nor schedules a return; the caller does both. The tint is halfway from
// the colour's shine to white, or plain white without a colour.
void LineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
    if (!IsKnown(line) || (IsCross(line) && bonus) || !ShowsDecoration()) {
        return;
    }
    const Color tint = ColorsOf(color) ? Lerp(ColorsOf(color)->shine, kWhite, 0.5F) : kWhite;
    // Takes two neighbouring shots and sends them opposite ways along the line.
    const auto firePair = [&](std::size_t first, LineType along) {
        FireShot(*m_Shots[first], kLineDegrees[IndexOf(along)], tint);
        FireShot(*m_Shots[first + 1], kLineDegrees[IndexOf(along)] + 180, tint);
    };
    if (IsCross(line)) {
        firePair(0, LineType::CrossLT);
        firePair(2, LineType::CrossRT);
    } else {
        firePair(line == LineType::LineX ? 0 : 2, line);
    }
}

void LineEffect::Reset(Vec3 pos) {
    GetNode().SetPosition(pos);
}

void LineEffect::EndHandOut() {
    // The small shots, the ring and the flash only fade out and stay active, so they are switched
    // off here. It also covers a copy that ends before its sequences do.
    BaseRestore::EndHandOut();
    for (std::size_t i = 0; i < m_Beams.size(); ++i) {
        m_Beams[i]->GetNode().SetActive(false);
        m_Shots[i]->SetActive(false);
        m_BigShots[i]->SetActive(false);
    }
    m_ChargeRing->GetNode().SetActive(false);
    m_ChargeFlash->GetNode().SetActive(false);
}

void LineEffect::FireStraight(Vec3 pos, ColorType color, LineType line) {
    Reset({pos.x, pos.y, kBeamDepth});
    ShowBeam(line, color, {kBeamLength, 0.4F, 0.5F, 0.4F});
    LineShotEffect(color, line, false);
    SetRestoreTime(kBeamLife);
}

void LineEffect::ShowBeam(LineType line, ColorType color, const BeamTiming& timing) {
    const EffectColors* colors = color == ColorType::None
                                     ? &kEffectColors.at(DecorRandom().Range(0, int{kEffectColors.size()}))
                                     : ColorsOf(color);
    SpriteRenderer& beam = *m_Beams[IndexOf(line)];
    beam.SetSprite(colors ? fmt::format("fx/beam_{}", colors->name) : "");
    // Sets the colour and scale again, because the last run left the beam thin and faded.
    Show(beam, {kBeamWidth, 1});

    // It thins as it fades, which lets the pieces falling in behind it show sooner.
    Node& node = beam.GetNode();
    Sequence(*this)
        .Insert(0, TweenScaleY(node, timing.length, timing.growSeconds).SetEase(Ease::Linear))
        .Insert(timing.growSeconds / 2, TweenScaleX(node, kBeamWidth / 4, timing.fadeSeconds))
        .Insert(timing.fadeStart, TweenAlpha(beam, 0, timing.fadeSeconds).SetEase(Ease::InQuad))
        .OnComplete([this, line] { m_Beams[IndexOf(line)]->GetNode().SetActive(false); })
        .Play();
}

// A diagonal shot passes as many cells a second as a straight one.
void LineEffect::FireShot(Node& shot, float degrees, Color tint) {
    Vec2 way = DirectionOf(degrees + 90);
    // Scales the longer component to 1: for 45 degrees the direction is (-1, 1), so the shot
    // covers 10 cells on both axes in the second a straight shot takes for 10 on one.
    way /= std::max(std::abs(way.x), std::abs(way.y));
    // Starts slightly behind the centre, on the side away from its flight.
    shot.SetLocalPosition({-way * kShotBackswing, kShotDepth});
    shot.SetRotation(degrees);
    shot.Child(0).Get<ParticleSystem>().SetColor(tint);
    shot.SetAlpha(1);
    shot.SetActive(true);

    // A wide window shows the whole flight, so the shot must not be left hanging at the end of it.
    Sequence(*this)
        .Append(TweenLocalMove(shot, {way * kShotDistance, kShotDepth}, kShotSeconds).SetEase(Ease::Linear))
        .Insert(kShotSeconds * 0.7F, TweenAlpha(shot, 0, kShotSeconds * 0.3F))
        .Play();
}

// The shot jumps out to 1.2, is pulled back to 0.45 at 0.3 s and launches at 0.95 s. It reaches 10
// at 1.7 s while fading from 1.55 s to 1.85 s. The direction is in the space of m_BigShotAxes, so
// the turn of that node applies to it.
void LineEffect::FireBigShot(Node& shot, Vec2 direction) {
    const auto setFlying = [node = Ref<Node>(shot)](bool flying) {
        node->Get<Rotate>().SetEnabled(flying);
        node->Child(0).SetActive(flying && ShowsDecoration());
    };
    const auto moveTo = [&](float distance, float seconds) {
        return TweenLocalMove(shot, {direction * distance, 0}, seconds);
    };
    // The spin must be off while the shot waits, or it would turn away from the angle set below.
    setFlying(false);
    shot.SetLocalPosition({0, 0, 0});
    shot.SetRotation(DegreesOf(direction) - 45);
    shot.SetAlpha(1);
    shot.SetActive(true);
    Sequence(*this)
        .Insert(0, moveTo(1.2F, 0.05F))
        .Insert(0.3F, moveTo(0.45F, 0.05F))
        .CallAt(kBigLaunch, [setFlying] { setFlying(true); })
        .Insert(kBigLaunch, moveTo(kShotDistance, kBigFlightSeconds).SetEase(Ease::Linear))
        .Insert(kBigLaunch + kBigFlightSeconds * 0.8F, TweenAlpha(shot, 0, kBigFlightSeconds * 0.4F))
        .CallAt(kBigHidden, [node = Ref<Node>(shot)] { node->SetActive(false); })
        .Play();
}

} // namespace vessimor
