/*
 * Edits a line of text from the keyboard while the field holds the focus, which is one reference
 * shared by all fields, so focusing one takes it from another. The label asks for the text through
 * a function, so edits need no refresh.
 */
#include "ui/ui_input.h"

#include "scene/input/input.h"
#include "ui/ui_button.h"
#include "ui/ui_label.h"

namespace vessimor {

UIInput::UIInput(UIButton& button, UILabel& label, Accepts accepts, std::size_t mostBytes)
    : m_Accepts(accepts), m_MostBytes(mostBytes) {
    button.OnClick.Subscribe(*this, [this] { m_Focused = this; });
    label.SetText(LabelText([self = Ref<UIInput>(this)] { return self->m_Text + (self->HasFocus() ? "|" : ""); }));
}

void UIInput::SetText(std::string text) {
    m_Text = std::move(text);
}

void UIInput::Clear() {
    m_Text.clear();
    DropFocus();
}

void UIInput::OnCreate() {
    // Every field hears all typed text; Type drops it unless this one has the focus.
    CurrentInput().OnText.Subscribe(*this, [this](const std::string& typed) { Type(typed); });
}

void UIInput::OnUpdate() {
    if (!HasFocus()) {
        return;
    }
    const Input& input = CurrentInput();
    if (input.KeyWentDown("Backspace")) {
        EraseLast();
    }
    if (input.KeyWentDown("Return") || input.KeyWentDown("Keypad Enter")) {
        // Focus goes before the event, so a handler already finds IsTyping false.
        m_Focused = nullptr;
        OnSubmit.Raise();
    }
}

void UIInput::DropFocus() const {
    if (HasFocus()) {
        m_Focused = nullptr;
    }
}

// A piece is taken whole or not at all. The limit counts bytes, so "é" uses two.
void UIInput::Type(const std::string& typed) {
    const bool allowed = m_Accepts == Accepts::Anything || typed.find_first_not_of("0123456789") == std::string::npos;
    if (HasFocus() && allowed && m_Text.size() + typed.size() <= m_MostBytes) {
        m_Text += typed;
    }
}

void UIInput::EraseLast() {
    // In UTF-8 every byte of a character but its first looks like 10xxxxxx.
    bool insideCharacter = true;
    while (insideCharacter && !m_Text.empty()) {
        insideCharacter = (static_cast<unsigned char>(m_Text.back()) & 0xC0) == 0x80;
        m_Text.pop_back();
    }
}

} // namespace vessimor
