/*
 * Hands out pooled effects and starts them with a place, a colour and a time. Every copy comes
 * through Take, which first ends what the copy still had scheduled; only then may a caller set it
 * up and schedule its return. Effects shown by name can also be throttled: m_Slots counts the live
 * copies of a slot, and a callback on the copy lowers the count when it returns. Some effects are
 * skipped altogether when the world shows no decoration, while others take a copy in any case.
 */
#include "presentation/effects/effect_manager.h"

#include "core/object_pool.h"
#include "platform/log.h"
#include "presentation/effects/effect_colors.h"
#include "presentation/effects/effect_templates.h"
#include "presentation/effects/line_effect.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/rainbow_effect.h"
#include "presentation/effects/sprite_effects.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/world.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr float kRoadStepSeconds = 0.08F;
constexpr float kRoadLingerSeconds = 1;
constexpr Vec3 kAboveRoad{0, 0, -0.01F};
constexpr Vec3 kCakeMiddle{0.36F, -0.36F, -1.5F};
constexpr float kCakeBursts = 0.7F;
constexpr float kCakeLife = 2.5F;
constexpr float kGasLife = 3;
constexpr float kOwlPerchSeconds = 0.7F;
constexpr float kOwlLife = 2;

PerRun<Ref<EffectManager>> g_instance;

// In a run that nobody sees, an effect on which nothing else hangs is not even taken from the pool.
bool IsSeen() {
    return World::Current().ShowsDecoration();
}

Color ColorFromTable(ColorType color, Color EffectColors::*column) {
    if (const EffectColors* colors = ColorsOf(color)) {
        return colors->*column;
    }
    // None is a valid input and quietly gives white. Any other colour without a row, such as Rnd,
    // gives white too, but is logged.
    if (color != ColorType::None) {
        LogError("여기를 타는건 문제 있음!!");
    }
    return kWhite;
}

// The tiles after the start, up to and including the end, or as far as a broken or circular road goes.
std::vector<int> TraceRoad(std::span<const RoadTile> tiles, int start) {
    const auto exists = [&](int tile) { return tile >= 0 && tile < static_cast<int>(tiles.size()); };
    std::vector<int> road;
    // If 0 leads to 3 and 3 to 5, which is the end, the result is {3, 5}. If 5 led back to 3
    // instead, the search in the road would stop the walk with the same two tiles.
    for (int tile = exists(start) ? tiles[start].next : -1;
         exists(tile) && tile != start && std::ranges::find(road, tile) == road.end();
         tile = tiles[tile].isEnd ? -1 : tiles[tile].next) {
        road.push_back(tile);
    }
    return road;
}

} // namespace

EffectManager& EffectManager::Build(Node& field) {
    auto& manager = field.Add<EffectManager>();
    g_instance = manager;
    return manager;
}

// Needs Build to have run earlier in the same run, as that is what sets g_instance.
EffectManager& EffectManager::Instance() {
    return **g_instance;
}

Color EffectManager::GetColor(ColorType color) {
    return ColorFromTable(color, &EffectColors::shine);
}

void EffectManager::SwitchEffect1(Vec3 StartPos, Vec3 TargetPos) {
    if (IsSeen()) {
        auto& effect = Take("PF_SwitchEffect1").Get<ParticleManager>();
        // Turned before Play, so that the particles of this burst already point along the swap.
        // The first system of the template is the one that shows the direction.
        effect.Systems().at(0)->Settings().rotation = DegreesOf(TargetPos - StartPos);
        effect.Play(Lerp(StartPos, TargetPos, 0.5F), 0, kInFront);
    }
}

void EffectManager::TimeBombEffect(Vec3 pos, ColorType color) {
    // Two layers show the colour in different ways: this one picks a particle group by it, the
    // next is tinted from the blast column.
    Show("PF_TimeBombEffect", pos, GroupOf(color));
    ShowTinted("PF_TimeBombEffect2", pos, color);
}

void EffectManager::SignEffect(SpriteRenderer& spr, float brightness, float time) {
    if (IsSeen()) {
        // The namespace is needed because inside this class the plain name means the method. The
        // same holds for RainbowEffect below.
        Take("PF_SignEffect").Get<vessimor::SignEffect>().Play(spr, brightness, time);
    }
}

void EffectManager::PanelColorEffect(Vec3 pos, Vec2 size, ColorType color, float delay) {
    Take("PF_PanelEffect").Get<PanelEffect>().ShowPanelEffect(pos, size, color, delay);
}

void EffectManager::BombEffect(Vec3 pos, ColorType color) {
    ShowTinted("PF_BombEffect", pos, color);
}

Node& EffectManager::BombBigEffect2(Vec3 pos) {
    Node& copy = Take("PF_BombBigEffect2");
    copy.Get<ParticleManager>().Play(pos, 0, kInFront);
    return copy;
}

Node& EffectManager::GasEffect(Vec3 vec, Vec3 ParticleVec) {
    auto& effect = Take("PF_GasEffect").Get<ParticleManager>();
    effect.GetNode().SetRotation(0);
    effect.GetNode().Child(0).SetLocalPosition(ParticleVec);
    effect.Play_Loop_Start(vec, 0);
    effect.Play_Loop_Stop(kGasLife);
    return effect.GetNode();
}

LineEffect& EffectManager::GetLineEffect() {
    return Take("PF_LineEffect").Get<LineEffect>();
}

RainbowEffect& EffectManager::GetLightningEffect() {
    return Take("PF_LightningEffect").Get<vessimor::RainbowEffect>();
}

RainbowEffect& EffectManager::GetRainbowEffect() {
    return Take("PF_RainbowEffect").Get<vessimor::RainbowEffect>();
}

RainbowEffect& EffectManager::GetOwlEffect() {
    return Take("PF_OwlEffect").Get<vessimor::RainbowEffect>();
}

ParticleManager& EffectManager::GetLightningEffect2() {
    return Take("PF_LightningEffect2").Get<ParticleManager>();
}

ParticleManager& EffectManager::RainbowEffect() {
    // The same template as in GetRainbowEffect, seen through another of its components.
    return Take("PF_RainbowEffect").Get<ParticleManager>();
}

void EffectManager::CakeBurstEffect(Vec3 pos) {
    Node& cake = Take("PF_CakeBurstEffect");
    auto& life = cake.Get<BaseRestore>();
    const auto scaleTo = [&](Vec2 scale, float seconds) -> Tween {
        return TweenScale(cake, scale, seconds).SetEase(Ease::Linear);
    };
    // The sequence below leaves the cake flat and fully transparent, so a reused copy needs its
    // scale and alpha put back first.
    cake.SetPosition(pos + kCakeMiddle);
    cake.SetScale(0.5F);
    cake.SetAlpha(1);
    // The appended steps last 0.2 + 0.2 + 0.2 + 0.1 = 0.7 seconds, so kCakeBursts is the moment of
    // the largest scale. The fade then runs from 0.7 to 1.0 and the flattening from 0.8 to 1.0. If
    // a step changes its length, kCakeBursts and the 0.8 must follow.
    Sequence(life)
        .Append(scaleTo(Vec2(1.5F), 0.2F))
        .Append(scaleTo(Vec2(1.2F), 0.2F))
        .Append(scaleTo(Vec2(1.7F), 0.2F))
        .Append(scaleTo(Vec2(2), 0.1F))
        .CallAt(kCakeBursts, [pos] { Instance().Show("PF_CakeBurstParticles", pos + kCakeMiddle); })
        .Insert(kCakeBursts, TweenAlpha(cake, 0, 0.3F).SetEase(Ease::Linear))
        .Insert(0.8F, scaleTo({0.5F, 0}, 0.2F))
        .Play();
    life.SetRestoreTime(kCakeLife);
}

ParticleManager& EffectManager::BottleShine(Vec3 pos, ColorType color) {
    auto& effect = Take("PF_BottleShine").Get<ParticleManager>();
    effect.GetNode().SetScale(1);
    effect.Play(pos, GetColor(color), kInFront);
    return effect;
}

void EffectManager::JellymonEffect(Vec3 pos, float delay) {
    auto& effect = Take("PF_JellymonEffect").Get<ParticleManager>();
    effect.Play_Loop_Start(pos, kInFront);
    effect.Play_Loop_Stop(delay);
}

void EffectManager::ChameleonEffect(Vec3 pos) {
    Take("PF_ChameleonEffect").Get<SprAnimManager>().Play(pos + Vec3(0, 0, kInFront));
}

void EffectManager::FootMoveEffect(Vec3 pos, Vec3 target, ColorType color) {
    auto& foot = Take("PF_FootEffect").Get<FootEffect>();
    foot.SetEffect(color);
    foot.Fly(pos, target);
}

void EffectManager::OwlEffect(const Node& parent, Node& target, float time) {
    constexpr Vec3 kAbove{0, 0, kInFront};
    auto& owl = Take("PF_OwlEffect").Get<ParticleManager>();
    owl.GetNode().SetScale(1);
    owl.GetNode().SetPosition(parent.Position() + kAbove);
    // Holds references because the piece may be gone or hidden when the owl lands. The owl returns
    // to the pool in either case.
    const auto land = [self = Ref<ParticleManager>(owl), piece = Ref<Node>(target)] {
        if (piece && piece->IsActiveInHierarchy()) {
            // Run on the piece and not on the owl, whose own sequences end as soon as it is
            // restored below.
            Sequence(*piece).Append(TweenScale(*piece, 1.5F, 0.1F)).Append(TweenScale(*piece, 1, 0.1F)).Play();
            Instance().ItemChangeEffect(piece->Position());
        }
        self->Restore();
    };
    // The target's position is read once, at the start, so the owl does not follow a piece that
    // moves during the flight.
    Sequence(owl).Append(TweenMove(owl.GetNode(), target.Position() + kAbove, time)).OnComplete(land).Play();
}

void EffectManager::OwlEffect2(Node& target, float delay) {
    auto& owl = Take("PF_OwlEffect2").Get<BaseRestore>();
    const Ref<SpriteRenderer> sprite = owl.GetNode().Get<SpriteRenderer>();
    sprite->SetEnabled(false);
    // With a delay of 0.5 the owl appears at 0.5, disappears at 1.2 and returns to the pool at 2.5
    // seconds. The calls belong to the owl, so they are dropped if its hand-out ends earlier.
    owl.CallAfter(delay, [sprite, perch = Ref<Node>(target)] {
        if (perch) {
            sprite->GetNode().SetPosition(perch->Position() + Vec3(0, 0, kInFront));
            sprite->SetEnabled(true);
        }
    });
    owl.CallAfter(delay + kOwlPerchSeconds, [sprite] { sprite->SetEnabled(false); });
    owl.SetRestoreTime(delay + kOwlLife);
}

void EffectManager::LizardLoadEffect(std::span<const RoadTile> tiles, int start, std::function<void(int)> arrive) {
    std::vector<int> road = TraceRoad(tiles, start);
    const int end = !road.empty() && tiles[road.back()].isEnd ? road.back() : -1;
    // The marker stops on the tile before the end, and the end itself is only reported. For a road
    // {3, 5} with its end at 5, {3} remains. On a road without an end the value is -1, which
    // matches no tile, so nothing is removed.
    std::erase(road, end);
    if (road.empty()) {
        return;
    }

    auto& marker = Take("PF_LizardLoadEffect").Get<ParticleManager>();
    Node& node = marker.GetNode();
    node.Get<SpriteRenderer>().SetEnabled(true);
    node.SetPosition(tiles[road.front()].position + kAboveRoad);
    Sequence run(marker);
    // The marker already stands on the first tile, so four tiles make three moves, 0.24 seconds in
    // all. The return above guarantees that there is a first tile to skip.
    for (const int tile : std::span(road).subspan(1)) {
        run.Append(TweenMove(node, tiles[tile].position + kAboveRoad, kRoadStepSeconds).SetEase(Ease::Linear));
    }
    run.OnComplete([self = Ref<ParticleManager>(marker), end, arrive = std::move(arrive)] {
           self->GetNode().Get<SpriteRenderer>().SetEnabled(false);
           for (const Ref<ParticleSystem>& trail : self->Systems()) {
               trail->Stop();
           }
           // Counted from the arrival, so the particles already out have a second to fade after
           // their systems stop.
           self->SetRestoreTime(kRoadLingerSeconds);
           if (end >= 0 && arrive) {
               arrive(end);
           }
       })
        .Play();
}

ParticleManager* EffectManager::CheckParticleCount(const Template& source, int slot, int cap) {
    // A slot outside the table still gets a copy, but one that is not counted.
    if (slot < 0 || slot >= ParticleOnOffCount) {
        LogWarning("파티클 인덱스 번호 초과함");
        return &Take(source).Get<ParticleManager>();
    }
    Slot& state = m_Slots[slot];
    // Requests pass freely until more than `cap` copies are live: with a cap of 3, the fourth is
    // still served without a check. From then on every second request gets null, until enough
    // copies have returned. Those served in between are counted too.
    if (state.live > cap) {
        state.servedLast = !state.servedLast;
        if (!state.servedLast) {
            return nullptr;
        }
    }
    auto& copy = Take(source).Get<ParticleManager>();
    ++state.live;
    // Pairs with the increment above, so each counted copy lowers its slot again when it returns.
    // The reference is tested because a copy may return after the manager is gone.
    copy.SetOnReturn([manager = Ref<EffectManager>(this), slot] {
        if (manager) {
            --manager->m_Slots[slot].live;
        }
    });
    return &copy;
}

void EffectManager::Show(std::string_view name, Vec3 pos, int group) {
    if (!IsSeen()) {
        return;
    }
    const auto& [source, throttle] = FindEffectTemplate(name);
    // A negative slot marks an effect without a limit. Otherwise the result may be null, and this
    // request then shows nothing.
    ParticleManager* copy = throttle.slot < 0 ? &Take(source).Get<ParticleManager>()
                                              : CheckParticleCount(source, throttle.slot, throttle.cap);
    if (copy) {
        copy->Play(pos, group, kInFront);
    }
}

void EffectManager::ShowTinted(std::string_view name, Vec3 pos, ColorType color) {
    if (IsSeen()) {
        Take(name).Get<ParticleManager>().Play(pos, ColorFromTable(color, &EffectColors::blast), kInFront);
    }
}

Node& EffectManager::Take(const Template& source) {
    Node& copy = ObjectPool::Instance().GetObject(source, GetNode());
    // A copy that was out while the field was hidden never heard that it had been switched off.
    for (const auto& component : copy.Components()) {
        // The cast finds every component derived from BaseRestore and passes over the rest.
        // Because this cancels a scheduled return as well, SetRestoreTime has to be called after
        // Take.
        if (auto* life = dynamic_cast<BaseRestore*>(component.get())) {
            life->EndHandOut();
        }
    }
    return copy;
}

Node& EffectManager::Take(std::string_view name) {
    return Take(FindEffectTemplate(name).source);
}

} // namespace vessimor
