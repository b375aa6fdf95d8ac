/*
 * Plays one of three particle systems that share a node. Each effect goes through PlayOnly(),
 * which moves the node, stops all three systems, starts the wanted one and schedules the return. A
 * copy therefore shows one effect at a time, and a new one cuts off the last.
 */
#include "presentation/effects/item_effect.h"

#include "platform/random.h"
#include "presentation/effects/effect_colors.h"
#include "presentation/effects/effect_recipe.h"

namespace vessimor {
namespace {

constexpr Vec3 kInFront{0, 0, -1};
constexpr float kShineSeconds = 1;
constexpr float kPowderSeconds = 1.5F;

} // namespace

void ItemEffect::Build(Node& node) {
    auto& effect = node.Add<ItemEffect>();
    effect.m_Touch = AddLayer(node, fx::Ring(kWhite, 0.9F));
    effect.m_Shine = AddLayer(node, fx::Sparkles(kWhite, 5, 0.4F));
    effect.m_Powder = AddLayer(node, fx::Puffs(kWhite, 10, 0.5F, 0.2F));
}

void ItemEffect::Reset(Vec3 pos) {
    GetNode().SetPosition(pos);
    for (const Ref<ParticleSystem>& system : {m_Touch, m_Shine, m_Powder}) {
        system->Stop();
    }
}

void ItemEffect::TouchEffect(const Node& target) {
    PlayOnly(*m_Touch, target.Position() + kInFront, kShineSeconds);
}

void ItemEffect::SwitchEffect(Vec3 pos) {
    PlayOnly(*m_Shine, pos + kInFront, kShineSeconds);
}

void ItemEffect::BrustEffect(Vec3 pos, ColorType color) {
    // This random tint lasts only if the colour has no entry; otherwise BrustEffect_NotPiece()
    // replaces it before the powder plays.
    m_Powder->SetColor(kEffectColors.at(DecorRandom().Range(0, int{kEffectColors.size()})).shine);
    BrustEffect_NotPiece(pos, color);
}

void ItemEffect::BrustEffect_NotPiece(Vec3 pos, ColorType color) {
    if (const EffectColors* colors = ColorsOf(color)) {
        m_Powder->SetColor(colors->shine);
    }
    // The depth is fixed at -1 here, while the other two effects add -1 to the depth they are
    // given.
    PlayOnly(*m_Powder, {pos.x, pos.y, kInFront.z}, kPowderSeconds);
}

void ItemEffect::PlayOnly(ParticleSystem& system, Vec3 pos, float seconds) {
    Reset(pos);
    system.Play();
    SetRestoreTime(seconds);
}

} // namespace vessimor
