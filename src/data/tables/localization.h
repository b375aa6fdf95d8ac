// How labels come by their texts and their font.
#pragma once

#include "ui/ui_label.h"

namespace vessimor {

// Gives the label on its node the text of one id, which then follows a change of language.
class TextLocalization : public Component {
public:
    explicit TextLocalization(int textIndex) : TextIndex(textIndex) {}

    // Needed only after changing TextIndex.
    void Refresh();

    int TextIndex;
    Ref<UILabel> Text;

private:
    void OnEnable() override { Refresh(); }
};

struct FontManager {
    // Gives every label the font of the current language. A font resource lists font families in order of preference.
    static void FontSetting();
};

} // namespace vessimor
