/*
 * Shows and runs a piece whose m_Value falls by one each time MatchManager::SwitchingApply fires
 * while the piece is enabled. A tick goes through SetValue, which stores the count, redraws the
 * label and turns the dial. Nothing here ends the stage at 0; TimeBombStep looks for such a piece
 * on the board.
 */
#include "pieces/specials/time_bomb_item.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_label.h"

namespace vessimor {
namespace {

constexpr int kUrgentCount = 5;

constexpr Vec2 kDialPosition{0, -0.03F};
constexpr float kCountWidth = 28;
constexpr TextStyle kCalmStyle{.size = 22, .color = Rgb(0x2A1848)};
constexpr TextStyle kUrgentStyle{.size = 26, .color = Rgb(0xD01030)};

constexpr float kTickDegrees = -90;
constexpr float kTickSeconds = 0.2F;
constexpr float kPulseScale = 1.5F;
constexpr float kPulseSeconds = 0.3F;

} // namespace

void TimeBombItem::BuildLook() {
    Node& picture = Picture().GetNode();
    SpinObj = AddSprite(picture, "Dial", "board/time_bomb_dial", kDialPosition).GetNode();
    m_TextMesh = AddLabel(picture, "Count", "", kCalmStyle, kDialPosition, kCountWidth);
    m_TextMesh->GetNode().SetScale(kWorldArtUnit);
}

void TimeBombItem::OnEnable() {
    Item::OnEnable();
    MatchManager::SwitchingApply->Subscribe(*this, [this] { SetValue(m_Value - 1); });
}

void TimeBombItem::OnDisable() {
    Item::OnDisable();
    MatchManager::SwitchingApply->Unsubscribe(*this);
}

void TimeBombItem::Init(Board& board, ColorType color, int val, bool copy) {
    // A copy keeps the count it is handed; a new piece ignores val and starts from the stage's
    // TimeBomb_FirstCount.
    Item::Init(board, color, copy ? val : MatchManager::Instance().m_CSD.TimeBomb_FirstCount, copy);
    Picture().GetNode().SetScale(1);
    SpinObj->SetRotation(0);
    ShowCount();
}

void TimeBombItem::SetValue(int value) {
    Item::SetValue(value);
    ShowCount();
    // Relative to where the dial stands, so four ticks of -90 degrees bring it round once.
    TweenSpin(*SpinObj, kTickDegrees, kTickSeconds).Relative().Play();
    if (value <= kUrgentCount) {
        Node& picture = Picture().GetNode();
        // A pulse cut off half way would leave the picture enlarged, so the old tween is killed
        // and the scale put back to 1 before the next one starts.
        KillTweens(picture);
        picture.SetScale(1);
        TweenScale(picture, kPulseScale, kPulseSeconds).Yoyo(2).Play();
        PlaySound("timebomb_ticking");
    }
}

void TimeBombItem::ShowCount() {
    m_TextMesh->SetText(std::to_string(m_Value));
    m_TextMesh->SetStyle(m_Value <= kUrgentCount ? kUrgentStyle : kCalmStyle);
}

void TimeBombItem::Brust(Action Complete, ItemType /*type*/) {
    Effects().TimeBombEffect(m_Board->GetBoardPos(), m_Color);
    PlaySound("timebomb_destroy");
    Complete();
}

} // namespace vessimor
