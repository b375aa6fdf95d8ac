/*
 * Builds a paragraph inside a scroll view and works out the scrolling range from the text's height
 * whenever the list is enabled.
 */
#include "shell/popup/add_ui_text_list.h"

#include "ui/theme.h"

#include <algorithm>

namespace vessimor {

AddUITextList& AddUITextList::Build(Node& parent, LabelText text, Vec2 position, Vec2 size) {
    // So tall that the text wraps and never shrinks.
    constexpr float kEndlessHeight = 8000;
    // Inactive until both members are set, because OnEnable reads them.
    Node& node = parent.AddInactiveChild("TextList");
    auto& list = node.Add<AddUITextList>();
    list.m_UITextList = AddScrollView(node, "Scroll", position, size);
    list.m_Text = AddParagraph(list.m_UITextList->Content(), "Text", std::move(text), BodyText(), {0, 0},
                               {size.x, kEndlessHeight});
    node.SetActive(true);
    return list;
}

void AddUITextList::OnEnable() {
    const float overhang = m_Text->Size().y - m_UITextList->Area().Size().y;
    // A text 900 high in an area of 600 overhangs by 300 and moves down 150, so their tops meet. A
    // shorter text has a negative overhang, which lifts it to the top and leaves no range.
    m_Text->GetNode().SetLocalXY({0, -overhang / 2});
    m_UITextList->SetRange(0, std::max(overhang, 0.0F));
    m_UITextList->MoveTo(0);
}

} // namespace vessimor
