// The table of all dialogs: how each is built, when it appears and what it sounds like.
#pragma once

#include "shell/popup/popup_index.h"

#include <optional>
#include <string_view>

namespace vessimor {

class Node;

// A parent appears after a short pause, a child on the next frame.
enum class PopUpType { parents, child };

struct PopupRow {
    Popup index;
    std::string_view name;
    // Without one the dialog is timed like the one pushed before it.
    std::optional<PopUpType> timing;
    std::string_view sound;
    // Is handed an inactive node, and must add a Pop to it.
    void (*build)(Node& root);
};

// Null for a number that holds no dialog.
const PopupRow* FindPopupRow(Popup index);

} // namespace vessimor
