/*
 * Starts the HUD captions and times their end. The banner and the picture go back to the pool
 * through BaseRestore, one after a fixed time, the other when its clip is over; the jelly monster
 * hint only schedules its burst anew whenever it is enabled.
 */
#include "presentation/effects/captions.h"

#include "platform/log.h"
#include "scene/animation/animator.h"
#include "scene/drawing/particle_system.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr float kBannerSeconds = 2;

} // namespace

void Text_Ani::SetTextAni(int index) {
    for (int i = 0; i < static_cast<int>(m_Texts.size()); ++i) {
        if (m_Texts[i]) {
            m_Texts[i]->SetActive(i == index);
        }
    }
    SetRestoreTime(kBannerSeconds);
}

void Text_Ani::OnEnable() {
    GetNode().Get<UITweener>().Restart();
}

void Anim_Text::SetSprite(std::string_view spritename) {
    auto& sprite = GetNode().Get<SpriteRenderer>();
    sprite.SetSprite(spritename);
    sprite.SetSize(std::nullopt);
    // Has to come before the new routine: it ends the wait of an earlier call, which could return
    // the copy too soon, and would end the new one as well.
    EndHandOut();
    StartRoutine(Co_RestoreAfterClip());
}

Routine Anim_Text::Co_RestoreAfterClip() {
    const Ref<Animator> animator = GetNode().Get<Animator>();
    animator->Play(animator->CurrentClip());
    co_await Until([animator] { return !animator->IsInMotion(); });
    Restore();
}

JellyMonText::JellyMonText(ParticleSystem& particles, float timingOffset)
    : m_ParticleSystem(particles), m_ParticleTimingOffset(timingOffset) {}

void JellyMonText::InvokeParticleEffect() {
    m_ParticleSystem->Play();
}

void JellyMonText::OnEnable() {
    auto& tween = GetNode().Get<UITweener>();
    tween.Restart();
    LogInfo("Offset Timing is : {}", m_ParticleTimingOffset);
    CancelAllCalls();
    // With a tween of 2 seconds and an offset of 0.3, the burst comes after 0.7 seconds.
    CallAfter(tween.Settings().duration / 2 - m_ParticleTimingOffset, [this] { InvokeParticleEffect(); });
    m_ParticleSystem->Stop();
}

} // namespace vessimor
