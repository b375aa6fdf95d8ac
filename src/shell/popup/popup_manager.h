// Owns the dialogs and the stack of those that are open, dims the screen behind them, and answers the back key.
#pragma once

#include "platform/per_run.h"
#include "shell/popup/back_click_pop.h"
#include "shell/popup/popup_list.h"

#include <array>
#include <vector>

namespace vessimor {

class Popup_Manager : public Component {
public:
    // Dialogs are drawn at this depth of the canvas and above, and all below kOverlayDepth.
    static constexpr int kFirstDepth = 100;
    static constexpr int kOverlayDepth = 500;

    static Popup_Manager& Build(Node& canvas);
    // Throws outside the main scene.
    static Popup_Manager& Instance() { return **instance; }

    // Opens the dialog at popup_index, unless it is open already.
    void Popup_Push();
    void Popup_Push(Popup index);
    // The same without the pause.
    void Popup_Push1();
    // Closes the top dialog at once. With none open, and outside a stage, it asks whether to quit.
    void Popup_Pop();
    // Closes that dialog at once, wherever it is in the stack.
    void Popup_Pop(const Node& dialog);
    // Closes everything, without the after-close actions.
    void Init();
    void UIResetting();
    // The application has come back: pause the stage, or perhaps show an ad.
    void OnResumePauseChk();

    // The dialog's node, open or not. Throws for a number that holds none.
    Node& NodeOf(Popup index);
    template <class T>
    T& Get(Popup index) {
        return NodeOf(index).Get<T>();
    }

    // A dialog is open from its push, a moment before it is seen.
    bool IsOpen(Popup index) const;
    bool IsAnyOpen() const { return !popup_stack.empty(); }
    // The top one is last.
    std::vector<Popup> OpenDialogs() const;
    // The top dialog is on its way in or out, or is playing something out.
    bool IsBusy();

    Popup popup_index = Popup::None;

private:
    struct Entry {
        Popup index;
        RoutineHandle display;
    };

    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    bool Stack(Popup index);
    Routine displaypop(Popup index);
    void Show(Popup index);
    void Hide(const Entry& entry);
    void Close(std::size_t place);
    void Relayer();
    void FadeBackground();
    bool IsTopClosing();
    void PressBack();

    static inline PerRun<Ref<Popup_Manager>> instance;
    Ref<Node> popup_bg;
    std::array<Ref<Node>, kPopupCount> popup_list;
    std::vector<Entry> popup_stack;
    PopUpType m_popuptype = PopUpType::parents;
    bool isPause = false;
};

} // namespace vessimor
