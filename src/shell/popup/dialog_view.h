// What every dialog is made from. A new dialog is a BackClickPop with a Build() and a row in popup_list.cpp:
//
//     void NoticePop::Build() {
//         const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kNoticeText), {540, 460});
//         AddTextButton(view.body, "ok", Localized(kOkText), Paint::Green, view.foot, [this] { ButtonClick(); });
//     }
#pragma once

#include "shell/localized.h"
#include "shell/popup/back_click_pop.h"
#include "shell/popup/slide_drivers.h"
#include "ui/theme.h"

namespace vessimor {

struct DialogView {
    Node& body;     // its origin is the middle of the frame
    UILabel& title; // the ribbon takes the top 70 of the frame
    UIButton& close;
    Vec2 foot; // for a button that straddles the frame's lower edge
};

// A frame with a ribbon and a close button, which does what the back key does.
DialogView AddDialogFrame(Node& body, BackClickPop& dialog, LabelText title, Vec2 size);

// The same, sliding in and out by a driver of that kind, which is added to the dialog's node.
template <class Driver>
DialogView BuildDialog(BackClickPop& dialog, LabelText title, Vec2 size) {
    return AddDialogFrame(dialog.GetNode().Add<Driver>().BuildBody(), dialog, std::move(title), size);
}

} // namespace vessimor
