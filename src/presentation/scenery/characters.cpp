/*
 * Drives characters by naming animator states and atlas pictures. One component starts a routine
 * on each enable that plays a random idle move after a random pause; the other swaps single parts
 * of a character's picture according to the number it is called with.
 */
#include "presentation/scenery/characters.h"

#include "data/save/security_player_prefs.h"
#include "platform/random.h"
#include "scene/animation/animator.h"
#include "scene/drawing/sprite_renderer.h"

#include <array>
#include <cmath>

namespace vessimor {
namespace {

// The two idle moves of each character.
constexpr std::array<std::array<std::string_view, 2>, 4> kIdleStates{{
    {"Eye", "mouth"},
    {"Eye", "Idle"},
    {"Eye", "ear_move"},
    {"face", "weapon"},
}};

} // namespace

std::string_view CharacterIdle::GetRandomStateName() const {
    const int flip = DecorRandom().Range(0, 2);
    const bool known = CharacterIndex >= 0 && CharacterIndex < static_cast<int>(kIdleStates.size());
    // An index outside 0 to 3 falls back to "Idle"; index 2 with a flip of 1 gives "ear_move".
    return known ? kIdleStates[CharacterIndex][flip] : "Idle";
}

void CharacterIdle::Init() {
    CharacterIndex = SecurityPlayerPrefs::GetInt("EquipCharacterIndex", 0);
    Play("Initialize");
    // Ends an idle routine that is still running, so that two do not play moves side by side.
    StopAllRoutines();
    StartRoutine(PlayIdleAnimation());
}

void CharacterIdle::Play(std::string_view state) const {
    Ref<Animator>(GetNode().FindInChildren<Animator>())->Play(state);
}

Routine CharacterIdle::PlayIdleAnimation() {
    while (IsEnabled()) {
        // Rounds the pause to quarter seconds: a draw of 4.6 becomes 18.4, then 18, then 4.5 s.
        co_await Seconds(std::nearbyint(DecorRandom().Range(3.0F, 10.0F) * 4) / 4);
        Play(GetRandomStateName());
    }
}

void CharAnim::OnEnable() {
    if (State == AnimState::Mission) {
        GetNode().Get<Animator>().Play("Char_Mission_Action");
    }
}

// Number 2 pairs "Char_03_2" with the ball; with other numbers the ball's part gets "NONE".
void CharAnim::ChangeHand(int num) const {
    Show(*HandSprite, "Char_03_" + std::to_string(num));
    Show(*BallSprite, num == 2 ? "Char_19" : "NONE");
}

void CharAnim::ChangeFace(int num) const {
    Show(*FaceSprite, "Face_" + std::to_string(num));
}

void CharAnim::EyesOnOff(int num) const {
    Show(*CloseEyesSprite, num == 1 ? "Char_18" : "NONE");
}

void CharAnim::ChangeToIdleAnim() const {
    GetNode().Get<Animator>().Play("Char_Mission_Idle");
}

void CharAnim::Show(SpriteRenderer& part, const std::string& sprite) const {
    part.SetSprite(m_Atlas + "/" + sprite);
}

} // namespace vessimor
