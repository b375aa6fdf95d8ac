/*
 * Gives the marker a light that stays dark until AddAction flashes it and briefly squashes the
 * marker.
 */
#include "pieces/routes/warp_panel.h"

#include "engine/match_services.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr Vec2 kLightSize{1, 0.7F};
constexpr Color kEntryLight = Rgb(0xD890FF);
constexpr Color kExitLight = Rgb(0x90FFE8);
constexpr float kLightDepth = -0.01F;
constexpr float kLightSeconds = 0.35F;

} // namespace

void WarpPanel::BuildLook() {
    SpriteRenderer& glow = AddSprite(GetNode(), "Light", "fx/glow", {0, 0}, kLightDepth);
    glow.SetSize(kLightSize);
    // The colour is chosen once, here, so m_PanelType must be set before the look is built.
    glow.SetColor(m_PanelType == PanelType::Warp_In ? kEntryLight : kExitLight);
    Light = glow.GetNode();
}

void WarpPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    Light->SetAlpha(0);
}

void WarpPanel::AddAction() {
    constexpr Vec2 kSquashed{1.4F, 0.8F};
    constexpr float kSeconds = 0.05F;
    // Only the entry sounds, so a passage that sets off both ends is heard once.
    if (m_PanelType == PanelType::Warp_In) {
        PlaySound("Warp");
    }
    if (ShowsDecoration()) {
        // Another piece may pass within the 0.35 s of the fade, and the old tween would then dim
        // the new flash.
        KillTweens(*Light);
        Light->SetAlpha(1);
        TweenAlpha(*Light, 0, kLightSeconds).Play();
        Sequence(*this)
            .Append(TweenScale(GetNode(), kSquashed, kSeconds))
            .Append(TweenScale(GetNode(), 1, kSeconds))
            .Play();
    }
}

} // namespace vessimor
