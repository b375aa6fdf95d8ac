// The bases of the dialogs. A dialog is built once, on first need, and is then only shown and hidden.
#pragma once

#include "scene/node.h"

namespace vessimor {

class Pop : public Component {
public:
    // Each time it is shown.
    virtual void Init() {}
    // The dialog above it has closed.
    virtual void OnUncovered() {}
    // It has been hidden and taken off the stack.
    virtual void AfterClose() {}
    // It is playing something out, and the player has only to watch.
    virtual bool IsBusy() const { return false; }
};

class BackClickPop : public Pop {
public:
    // The back key, while this dialog is on top.
    virtual void BackButtonClick() = 0;
    // After a purchase.
    virtual void ResetUI() {}
};

} // namespace vessimor
