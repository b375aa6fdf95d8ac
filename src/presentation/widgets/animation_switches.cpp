#include "presentation/widgets/animation_switches.h"

#include "scene/animation/animator.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr std::string_view kEnlarged = "SCALE_CHK";

} // namespace

void spriteAlpha::OnStart() {
    UITweener::Motion& fade = GetNode().Get<UITweener>().Settings();
    // Starting below zero keeps the node unseen for the first half.
    fade.from = Vec2{-1};
    fade.to = Vec2{1};
    fade.duration = kFadeSeconds;
}

void ScaleAni::ScaleAnichk() const {
    GetNode().Get<Animator>().SetBool(kEnlarged, true);
}

void ScaleAni::Scaleidlechk() const {
    GetNode().Get<Animator>().SetBool(kEnlarged, false);
}

} // namespace vessimor
