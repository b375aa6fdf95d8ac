// One pooled object with the small effects of a single piece: touched, swapped and burst to powder.
#pragma once

#include "core/enums.h"
#include "presentation/effects/base_restore.h"

namespace vessimor {

class ParticleSystem;

class ItemEffect : public BaseRestore {
public:
    static void Build(Node& node);

    void Reset(Vec3 pos);
    void TouchEffect(const Node& target);
    void SwitchEffect(Vec3 pos);

    // Without a colour the first takes one at random, and the second keeps the last.
    void BrustEffect(Vec3 pos, ColorType color);
    void BrustEffect_NotPiece(Vec3 pos, ColorType color);

private:
    void PlayOnly(ParticleSystem& system, Vec3 pos, float seconds);

    Ref<ParticleSystem> m_Touch;
    Ref<ParticleSystem> m_Shine;
    Ref<ParticleSystem> m_Powder;
};

} // namespace vessimor
