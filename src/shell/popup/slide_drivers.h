// The three ways in which dialogs come and go. The end of a slide-out pops the dialog and routes the flow on.
#pragma once

#include "scene/animation/animator.h"
#include "scene/node.h"

namespace vessimor {

// From the start of a slide-out the dialog takes no more input, and a second slide-out does nothing.
class SlideDriver : public Component {
public:
    // Adds the node that slides, which is to hold all that is seen of the dialog.
    Node& BuildBody();

    bool IsClosing() const { return m_Shield->IsActive(); }
    bool IsMoving() const { return IsClosing() || ani->IsInMotion(); }

protected:
    virtual Clip Entrance() const = 0;
    virtual void AddExits(ClipSet& clips) const = 0;
    virtual void BindEnds() = 0;
    void Leave(std::string_view parameter);
    void PopDialog() const;

    Ref<Animator> ani;

private:
    void OnEnable() override { m_Shield->SetActive(false); }

    Ref<Node> m_Shield;
};

// For a large dialog.
class Parent_Pop : public SlideDriver {
public:
    // Towards the map: on the match screen this ends the stage.
    void MoveToBottom() { Leave("TO_BOTTOM"); }
    // Back to whatever lies beneath.
    void ComeBackGame() { Leave("COMEBACK_GAME"); }
    void Vib_Start() const { ani->SetBool("VIB_CHK", true); }
    void Vib_End() const { ani->SetBool("VIB_CHK", false); }

private:
    Clip Entrance() const override;
    void AddExits(ClipSet& clips) const override;
    void BindEnds() override;
    void Popup_pop_WorldMap() const;
    void Popup_pop_Game() const;
};

// For a small one.
class Child_Pop : public SlideDriver {
public:
    void MoveToTop() { Leave("TO_TOP"); }

private:
    Clip Entrance() const override;
    void AddExits(ClipSet& clips) const override;
    void BindEnds() override;
    void Popup_pop() const;
};

// For a band across the board.
class Banner_Pop : public SlideDriver {
public:
    void MoveToBottom() { Leave("TO_BOTTOM"); }
    // Only slides away: whoever leaves for the map closes the dialog.
    void MoveToExit() { Leave("MoveToWorldMap"); }
    // Pops the dialog at once.
    void Popup_pop() const;

    // Is called at the end of the slide-out in place of Popup_pop.
    Action onSlidOut;

private:
    Clip Entrance() const override;
    void AddExits(ClipSet& clips) const override;
    void BindEnds() override;
};

} // namespace vessimor
