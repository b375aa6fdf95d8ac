// The behaviour of characters that stand in the scenery.
#pragma once

#include "scene/node.h"

namespace vessimor {

class SpriteRenderer;

// Gives the player's equipped character an idle move every 3 to 10 seconds, through the animator on or beneath its
// node.
class CharacterIdle : public Component {
public:
    std::string_view GetRandomStateName() const;

private:
    void OnEnable() override { Init(); }
    void Init();
    void Play(std::string_view state) const;
    Routine PlayIdleAnimation();

    int CharacterIndex = 0;
};

enum class AnimState {
    Mission,
    Tutorial,
    Move5,
    Test,
    char_Idle = 20,
    char_Idle_2,
    char_Idle_3,
    char_Idle_4,
    char_breath,
    char_breath2
};

// What the events of the mission character's clips call to change its hand, face and eyes.
class CharAnim : public Component {
public:
    // The atlas that holds the character's pictures.
    explicit CharAnim(std::string atlas) : m_Atlas(std::move(atlas)) {}

    void ChangeHand(int num) const;
    void ChangeFace(int num) const;
    void EyesOnOff(int num) const;
    void ChangeToIdleAnim() const;

    AnimState State = AnimState::Mission;
    Ref<SpriteRenderer> HandSprite;
    Ref<SpriteRenderer> BallSprite;
    Ref<SpriteRenderer> FaceSprite;
    Ref<SpriteRenderer> CloseEyesSprite;

private:
    void OnEnable() override;
    void Show(SpriteRenderer& part, const std::string& sprite) const;

    std::string m_Atlas;
};

} // namespace vessimor
