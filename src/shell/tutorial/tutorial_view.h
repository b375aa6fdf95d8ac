// What a page of the tutorial looks like: the shade with its holes, the finger, the arrow and the talking character.
#pragma once

#include "scene/animation/tween.h"
#include "shell/tutorial/tutorial_info.h"

namespace vessimor {

class Camera;
class UIButton;
class UILabel;
class UIMask;

class TutorialView : public Component {
public:
    struct Surroundings {
        Ref<Node> hud; // holds what pages point at
        Ref<Camera> matchCamera;
    };

    // It begins hidden.
    static TutorialView& Build(Node& parent, const Surroundings& surroundings, Action next, Action skip);

    void Show(const TutorialInfo& page, bool isLast);
    // Takes the finger away and offers Next in place of the move.
    void GiveUpMove();
    // The talk box leaves, and the board takes no more presses.
    void SlideOut();
    void Hide();
    bool IsSlidingIn() const { return m_SlideIn.IsPlaying(); }

private:
    // Holes follow the board, which moves and changes size with the window.
    void OnUpdate() override { Place(); }

    void BuildTalkBox(Action next, Action skip);
    void Place() const;
    void ShowCharacter();
    void ShowButtons(bool withNext) const;
    void StartPointers();
    Rect CellHole(int cell) const;
    Rect TargetHole() const;

    Surroundings m_Around;
    TutorialInfo m_Page;
    std::vector<int> m_TouchCells;
    Ref<Node> m_Target;

    Ref<UIMask> m_Shade;
    Ref<UIMask> m_Gate; // unseen; open only where the player is to touch
    Ref<Node> Finger;
    Ref<Node> Arrow;
    Ref<Node> TalkBox;
    Ref<Node> CharacterRoot;
    Ref<UILabel> m_Talk;
    Ref<UIButton> Btn_Next;
    Ref<UIButton> Btn_Skip;
    TweenHandle m_SlideIn;
    float m_FingerTravel = 0; // from 0 at the first touch cell to 1 at the second
};

} // namespace vessimor
