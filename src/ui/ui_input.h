// A one-line text field. A click gives it the keyboard; Return, or switching it off, takes it away.
#pragma once

#include "platform/per_run.h"
#include "scene/event.h"
#include "scene/node.h"

namespace vessimor {

class UIButton;
class UILabel;

class UIInput : public Component {
public:
    enum class Accepts { Anything, Digits };

    UIInput(UIButton& button, UILabel& label, Accepts accepts, std::size_t mostBytes);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    // Empties the field and takes the keyboard from it.
    void Clear();
    // It shows neither text nor a cursor, so a prompt may stand in it.
    bool IsBlank() const { return m_Text.empty() && !HasFocus(); }

    // While true, key presses are meant for a field and not for shortcuts.
    static bool IsTyping() { return static_cast<bool>(*m_Focused); }

    Event<> OnSubmit;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { DropFocus(); }

    bool HasFocus() const { return *m_Focused == this; }
    void DropFocus() const;
    void Type(const std::string& typed);
    void EraseLast();

    static inline PerRun<Ref<UIInput>> m_Focused;

    std::string m_Text;
    Accepts m_Accepts;
    std::size_t m_MostBytes;
};

} // namespace vessimor
