// An ad made of the game's own widgets, at the foot of a dialog.
#pragma once

#include "services/ads/ad_mob_manager.h"

namespace vessimor {

class NativeAD : public Component {
public:
    // At the bottom of the screen. It starts hidden.
    static NativeAD& Build(Node& parent);

    // Shows the ad that has been loaded for that dialog, or else nothing.
    void Init(AdMob_Manager::NativePanelType type, bool isAutoSize);
    // Off, the panel is seen but takes no presses.
    void SetButtonState(bool isOn) const;

private:
    void OnUpdate() override;

    AdMob_Manager::NativeWidgets m_Widgets;
};

class NativeADBanner {
public:
    // Opens the store page of another of the publisher's games, or the publisher's own for an unknown type.
    static void Show(int type);
};

} // namespace vessimor
