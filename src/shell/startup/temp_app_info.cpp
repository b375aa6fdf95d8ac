/*
 * Takes the two clock readings that give the loading time, and shows that time and a smoothed
 * frame rate in a corner panel. Build must run first to make the labels; OnUpdate then refreshes
 * the frame rate and the height above the banner, while the loading time changes only when
 * setLoadingTime is called.
 */
#include "shell/startup/temp_app_info.h"

#include "platform/clock.h"
#include "platform/current.h"
#include "services/ads/ad_manager.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {

void tempUtility::setLoadingTimeStart() {
    startLoadingTime = CurrentClock().SecondsSinceStart();
}

void tempUtility::setEndLoadingTime() {
    endLoadingTime = CurrentClock().SecondsSinceStart();
}

tempAppInfo& tempAppInfo::Build(Node& canvas) {
    Node& corner =
        AddAnchor(AddPanel(canvas, "AppInfo", Popup_Manager::kOverlayDepth).GetNode(), "Corner", kBottomLeft);
    auto& info = corner.Add<tempAppInfo>();
    info.m_Corner = corner.Get<UIAnchor>();
    info.loading_time = AddLabel(corner, "LoadingTime", "", OutlinedText(18, TextAlign::Left), {8, 38});
    info._fps = AddLabel(corner, "Fps", "", OutlinedText(18, TextAlign::Left), {8, 16});
    // Without this the first update would measure a frame as long as the whole run so far.
    info.m_LastFrame = CurrentClock().SecondsSinceStart();
    info.KeepAboveBanner();
    return info;
}

void tempAppInfo::setLoadingTime(double seconds) const {
    loading_time->SetText(fmt::format("LoadingTime : {:.2f}", seconds));
}

// The banner comes and goes with the screens and dialogs, which do not tell.
void tempAppInfo::KeepAboveBanner() {
    if (const bool above = AdManager::IsBannerShown(); above != m_AboveBanner) {
        m_AboveBanner = above;
        m_Corner->SetOffset({0, above ? AdManager::kBannerHeight : 0});
    }
}

void tempAppInfo::OnUpdate() {
    KeepAboveBanner();
    constexpr double kSmoothing = 0.1;
    const double now = CurrentClock().SecondsSinceStart();
    // Moves a tenth of the way to the newest frame: from 16 ms, a frame of 26 ms gives 17 ms,
    // shown as 59 fps.
    deltaTime += (now - std::exchange(m_LastFrame, now) - deltaTime) * kSmoothing;
    _fps->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

} // namespace vessimor
