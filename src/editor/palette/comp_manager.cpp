/*
 * Runs one palette button: its picture, its highlight and the fly-out with the rest of its group.
 * A left click selects the entry on show, while a choice in the fly-out first replaces that entry
 * and then selects it. The selection itself lives in EditorManager, which each button polls to
 * light its highlight.
 */
#include "editor/palette/comp_manager.h"

#include "editor/editor_manager.h"
#include "ui/theme.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr float kButtonSize = 60;
constexpr float kPictureSize = 48;
constexpr int kExtensionDepth = 10;

} // namespace

void ShowEntry(Node& holder, const Comp& entry, float size) {
    for (Node* child : holder.Children()) {
        child->DestroyNow();
    }
    AddImage(holder, "Picture", SpriteOf(entry)).FitInto(Vec2{size});
    // The plain random piece gets no badge, since its own picture already stands for any colour.
    // At size 48 the badge is 20.16 across and sits 15.36 off the centre on both axes.
    if (HasRandomColor(entry) && entry != Comp(ItemComp{})) {
        AddImage(holder, "AnyColour", "editor/any_colour", Vec2{0.32F, -0.32F} * size).FitInto(Vec2{size * 0.42F});
    }
}

void CompManager::OnCreate() {
    // The callback reads ShowComp at the time of the click, so it follows later changes by
    // SetShowComp.
    UIButton& button =
        AddButton(GetNode(), GetNode().Name(), {0, 0}, Vec2{kButtonSize}, [this] { SetSelectComp(ShowComp); });
    button.SetTakesSecondary(true);
    button.OnPress.Subscribe(*this, [this](const PointerEvent& press) {
        if (press.secondary && m_Entries.size() > 1) {
            SetShowExtension(!m_Extension->IsActive());
        }
    });
    AddImage(button.Face(), "Well", "editor/well", {0, 0}, Vec2{kButtonSize});
    m_Highlight = AddImage(button.Face(), "Highlight", "editor/selected", {0, 0}, Vec2{kButtonSize}).GetNode();
    m_Picture = button.Face().AddChild("Picture");
    if (m_Entries.size() > 1) {
        AddImage(button.Face(), "More", "editor/more", Vec2{0.36F, 0.36F} * kButtonSize);
    }
    ShowEntry(*m_Picture, ShowComp, kPictureSize);
    SetExtension();
}

// The fly-out stands beside the button and grows towards the middle of the window, so that it always fits.
void CompManager::SetExtension() {
    const float height = kButtonSize * static_cast<float>(m_Entries.size());
    const float towardsMiddle = GetNode().Position().y > 0 ? -1 : 1;
    m_Extension = AddPanel(GetNode(), "Extension", kExtensionDepth).GetNode();
    // Shifts the centre so that one end stays level with the button: five entries are 300 high,
    // and a shift of 120 makes them span -30 to 270 around it.
    m_Extension->SetLocalXY({kButtonSize, towardsMiddle * (height - kButtonSize) / 2});
    AddImage(*m_Extension, "Back", "editor/flyout", {0, 0}, Vec2{kButtonSize, height} + 12.0F);
    Node& list = m_Extension->AddChild("Entries");
    for (const Comp& entry : m_Entries) {
        const auto choose = [this, entry] {
            SetShowComp(entry);
            SetSelectComp(entry);
        };
        ShowEntry(AddButton(list, "pick_" + NameOf(entry), {0, 0}, Vec2{kButtonSize}, choose).Face(), entry,
                  kPictureSize);
    }
    list.Add<UIGrid>(Vec2{kButtonSize}, 1);
    m_Extension->SetActive(false);
}

void CompManager::OnUpdate() {
    // Searches the whole group, so the button is also lit while an entry other than the shown one
    // is selected.
    m_Highlight->SetActive(std::ranges::find(m_Entries, EditorManager::Get().SelectComp()) != m_Entries.end());
}

void CompManager::SetShowComp(const Comp& entry) {
    ShowComp = entry;
    ShowEntry(*m_Picture, entry, kPictureSize);
    EditorManager::Get().SetSelectComp(entry);
}

void CompManager::SetSelectComp(const Comp& entry) {
    EditorManager::Get().SetSelectComp(entry);
    // Closes the fly-outs of all the buttons, not just this one's.
    SetShowExtension(false);
}

// Only one is open at a time, because they would cover each other.
void CompManager::SetShowExtension(bool open) {
    // Reaches only buttons below the editor's node, and each must have been through OnCreate,
    // which makes its m_Extension.
    for (const CompManager* button : EditorManager::Get().GetNode().FindAllInChildren<CompManager>()) {
        button->m_Extension->SetActive(open && button == this);
    }
}

} // namespace vessimor
