// The dialogs that any screen may fill with a message of its own.
#pragma once

#include "platform/per_run.h"
#include "shell/popup/back_click_pop.h"
#include "ui/ui_label.h"

namespace vessimor {

class UISprite;

// As a text id, shows nothing.
inline constexpr int kNoText = -1;

// A dialog that only closes. Its builder gives it a Parent_Pop.
class NormalPop : public BackClickPop {
public:
    void BackButtonClick() override { ExitClick(); }
    void ExitClick() const;
};

// A picture, an amount and a message. Set the statics, then push Popup::OneButton.
class OneButtonPopup : public NormalPop {
public:
    static inline PerRun<int> TitleIndex{kNoText};
    static inline PerRun<int> NoticeIndex{kNoText};
    static inline PerRun<int> Count; // below 0 shows none
    static inline PerRun<std::string> ImageName;
    // Runs once, on OK or back, after the dialog has closed.
    static inline PerRun<Action> OKButtonAction;

    void Build();
    void Init() override;
    void BackButtonClick() override { OnOKClickButton(); }
    void OnOKClickButton();

protected:
    Node& BuildMessage();

private:
    Ref<UILabel> TitleText;
    Ref<UILabel> NoticeText;
    Ref<UILabel> CountText;
    Ref<UISprite> ImageSprite;
};

// The same as an offer that can be turned down; push Popup::TwoButton.
class TwoButtonPopup : public OneButtonPopup {
public:
    // Runs once, on close or back.
    static inline PerRun<Action> CloseButtonAction;

    void Build();
    void BackButtonClick() override { OnCloseClickButton(); }
    void OnCloseClickButton();
};

class NoticePop : public BackClickPop {
public:
    // Sets the notice dialog up and pushes it.
    static void Show(LabelText notice, Action action = nullptr, Action cancelAction = nullptr);

    void Build();
    void notice_setting(LabelText notice, Action action, Action cancelAction);
    void BackButtonClick() override { ExitClick(); }
    void ExitClick();
    void ButtonClick();

private:
    void AfterClose() override;
    void CloseWith(Action action);

    Ref<UILabel> notice_txt;
    Action button_action;
    Action button_Cancelaction;
};

} // namespace vessimor
