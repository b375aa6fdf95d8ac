/*
 * Keeps the current face of a piece and turns it into a sprite name. SetFace stores a face and
 * shows it, while the idle loop blinks through Show alone, so the stored face outlasts the blink.
 */
#include "pieces/creatures/creature_item.h"

#include "engine/match_services.h"
#include "platform/strings.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr Vec2 kBreathIn{0.97F, 1.04F};
constexpr float kBlinkSeconds = 0.15F;

} // namespace

void CreatureItem::Init(Board& board, ColorType color, int val, bool copy) {
    Item::Init(board, color, val, copy);
    SetFace(kAtEase);
    FaceLeft(false);
}

void CreatureItem::OnEnable() {
    Item::OnEnable();
    if (ShowsDecoration()) {
        StartRoutine(Co_Idle());
    }
}

// Each keeps its own time, so that a crowd of them does not move as one.
Routine CreatureItem::Co_Idle() {
    Picture().GetNode().SetScale(1);
    TweenScale(Picture().GetNode(), kBreathIn, DecorRandom().Range(0.8F, 1.2F))
        .SetEase(Ease::InOutSine)
        .Yoyo(kEndless)
        .Play();
    for (;;) {
        co_await Seconds(DecorRandom().Range(3.0F, 5.0F));
        if (m_Face == kAtEase) {
            Show("blink");
            co_await Seconds(kBlinkSeconds);
            // The face may have changed during the 0.15 s, so the stored one is shown rather than
            // the idle one.
            Show(m_Face);
        }
    }
}

void CreatureItem::SetSprite(int /*index*/) {
    Show(m_Face);
}

void CreatureItem::SetFace(std::string_view face) {
    m_Face = face;
    Show(face);
}

void CreatureItem::Show(std::string_view face) {
    // The face takes the place of the word idle in the item's sprite name, so a name without that
    // word would look the same for every face.
    Picture().SetSprite(ReplaceAll(ItemSpriteName(m_ItemType, m_Color), kAtEase, face));
}

void CreatureItem::FaceLeft(bool left) {
    Picture().GetNode().SetAngles({0, left ? 180 : 0, 0});
}

} // namespace vessimor
