/*
 * Shows three age groups as check boxes, keeps at most one ticked and stores the choice once the
 * sheet has slid away. The name of a toggle's node is the value that gets saved.
 */
#include "shell/startup/age_panel.h"

#include "data/save/security_player_prefs.h"
#include "platform/log.h"
#include "scene/animation/tween.h"
#include "shell/localized.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

namespace vessimor {

AgePanel& AgePanel::Open(Node& canvas) {
    constexpr int kAgeText = 1003;
    Node& node = AddPanel(canvas, "AgePanel", Popup_Manager::kOverlayDepth).GetNode();
    auto& panel = node.Add<AgePanel>();
    AddDimmer(node);
    Node& sheet = node.AddChild("Sheet");
    panel.m_Sheet = sheet;
    AddFrame(sheet, {480, 460});
    AddRibbon(sheet, Localized(kAgeText), {0, 222}, 440);
    float y = 100;
    for (const char* group : {"0-12", "13-17", "18+"}) {
        UIToggle& toggle = AddCheckBox(sheet, group, {-80, y});
        // The panel owns the handler, which passes on the toggle that changed, so one method
        // serves all three groups.
        toggle.OnChanged.Subscribe(panel, [&panel, &toggle](bool) { panel.CheckToggle(toggle); });
        panel.m_Toggles.emplace_back(toggle);
        AddLabel(sheet, "Group", group, BodyText(36, TextAlign::Left), {-30, y});
        y -= 90;
    }
    AddTextButton(sheet, "ok", Localized(kOkText), Paint::Green, {0, -212}, [&panel] { panel.SetAge(); });
    return panel;
}

void AgePanel::StoreAge(const std::string& age) {
    SecurityPlayerPrefs::SetBool("AGEKEY", true);
    SecurityPlayerPrefs::SetString("AGE", age);
}

// Ticking one box clears the others. Unticking the chosen one leaves no box on and empties
// _CurAge, which makes SetAge do nothing.
void AgePanel::CheckToggle(const UIToggle& toggle) {
    for (const Ref<UIToggle>& other : m_Toggles) {
        other->SetOn(other == &toggle && toggle.IsOn());
    }
    _CurAge = toggle.IsOn() ? toggle.GetNode().Name() : "";
    LogInfo("Checked: {}", _CurAge);
}

// Without a choice the panel stays open. Otherwise the age is stored only when the slide has
// finished, by OnfinishSetAgeAnimation.
void AgePanel::SetAge() {
    if (!_CurAge.empty()) {
        TweenLocalMoveY(*m_Sheet, -1400, 0.2F).OnComplete([this] { OnfinishSetAgeAnimation(); }).Play();
    }
}

void AgePanel::OnfinishSetAgeAnimation() const {
    GetNode().SetActive(false);
    StoreAge(_CurAge);
    LogInfo("Age: {}", _CurAge);
}

} // namespace vessimor
