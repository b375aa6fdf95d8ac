// Puts a long text into a scrolling list, which starts at the top each time it is shown.
#pragma once

#include "ui/ui_label.h"
#include "ui/ui_scroll_view.h"

namespace vessimor {

class AddUITextList : public Component {
public:
    static AddUITextList& Build(Node& parent, LabelText text, Vec2 position, Vec2 size);

private:
    void OnEnable() override;

    Ref<UIScrollView> m_UITextList;
    Ref<UILabel> m_Text;
};

} // namespace vessimor
