/*
 * Builds a hidden panel of empty widgets and lets AdMob_Manager fill them with a loaded ad. Build
 * keeps the widget references in the component, Init hands them over and shows the panel if they
 * were filled, and OnUpdate hides it once ads are paid off. The separate banner opens links to
 * other games.
 */
#include "services/ads/native_ad.h"

#include "platform/current.h"
#include "platform/sdk/sdks.h"
#include "platform/settings.h"
#include "services/native_brige.h"
#include "shell/game_manager.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {

NativeAD& NativeAD::Build(Node& parent) {
    Node& node = AddAnchor(parent, "NativeAD", kBottom, {0, 54});
    auto& panel = node.Add<NativeAD>();
    AddImage(node, "Card", "theme/card", {0, 0}, Vec2{600, 100});
    AdMob_Manager::NativeWidgets& widgets = panel.m_Widgets;
    widgets.main = AddImage(node, "Main", "", {-242, 3}, Vec2{76});
    widgets.icon = AddImage(node, "Icon", "", {-178, 20}, Vec2{32});
    widgets.headline = AddLabel(node, "Headline", "", BodyText(24, TextAlign::Left), {-154, 20}, 250);
    widgets.body = AddLabel(node, "Body", "", BodyText(18, TextAlign::Left), {-194, -13}, 302);
    widgets.button = AddTextButton(node, "native_ad", "", Paint::Blue, {196, 2}, nullptr, {160, 72});
    widgets.logoButton = AddRoundButton(node, "ad_choices", "", Paint::Grey, {288, 38}, nullptr, 34);
    // The logo sits on the button's face, so it belongs to that button's node and not to the panel
    // directly.
    widgets.logo = AddImage(widgets.logoButton->Face(), "Logo", "", {0, 1}, Vec2{22});
    node.SetActive(false);
    return panel;
}

void NativeAD::Init(AdMob_Manager::NativePanelType type, bool isAutoSize) {
    // The paid check comes first, so for a player without ads SetNativeData is not even called.
    GetNode().SetActive(!PlayerData().AdsFreeChk && AdMob_Manager::SetNativeData(m_Widgets, type, isAutoSize));
}

void NativeAD::SetButtonState(bool isOn) const {
    m_Widgets.button->SetEnabled(isOn);
    m_Widgets.logoButton->SetEnabled(isOn);
    // The grey paint appears in cheat mode only; otherwise the button's state changes without a
    // repaint here.
    if (GameManager::Instance().isCheatModeOn) {
        Repaint(*m_Widgets.button, isOn ? Paint::Blue : Paint::Grey);
    }
}

// The ad goes as soon as the player pays to be rid of it.
void NativeAD::OnUpdate() {
    if (PlayerData().AdsFreeChk) {
        GetNode().SetActive(false);
    }
}

void NativeADBanner::Show(int type) {
    constexpr int kOtherGames = 3;
    // Types count from 0 but the settings keys from 1: type 0 opens links.other_game_1 and type 2
    // opens links.other_game_3, while -1 or 3 goes to CallMoreGame.
    if (type >= 0 && type < kOtherGames) {
        CurrentSdks().launcher.OpenUrl(CurrentSettings().GetString(fmt::format("links.other_game_{}", type + 1)));
    } else {
        Native_Brige::CallMoreGame();
    }
}

} // namespace vessimor
