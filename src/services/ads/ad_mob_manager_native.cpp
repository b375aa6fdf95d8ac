/*
 * Fetches one native ad per panel type and fills a dialog's widgets from it. Init_Banner() starts
 * the staggered requests; each answer is stored in the slot numbered by its NativePanelType, and a
 * failed one schedules another try. SetNativeData() later reads that slot without waiting, so a
 * dialog opened before its ad has arrived simply gets false. The settings list, the stored ads and
 * the pending requests share the same slot numbers and must stay in step.
 */
#include "services/ads/ad_mob_manager.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdk/sdks.h"
#include "services/while_alive.h"
#include "ui/theme.h"

#include <algorithm>
#include <cmath>

namespace vessimor {
namespace {

// By NativePanelType. They are requested a second apart.
constexpr std::array kUnitSettings{"native_result", "native_quit", "native_continue"};
constexpr float kRetrySeconds = 10;

void ShowOneImage(UISprite& widget, const std::vector<std::string>& images, bool isAutoSize) {
    widget.SetSprite(images.empty() ? "" : images[DecorRandom().Range(0, static_cast<int>(images.size()))]);
    const Vec2 size = widget.Size();
    // Without a set size the widget reports the picture's own, which gives the proportions.
    widget.SetSize(std::nullopt);
    const Vec2 own = widget.Size();
    const bool narrows = isAutoSize && own.x > 0 && own.x < own.y;
    // Keeps the height and narrows only an upright picture: one of 300 by 600 in a box of 400 by
    // 200 becomes 100 by 200. A wide, square or empty picture keeps the box. The test for width
    // below height also rules out a division by zero.
    widget.SetSize(Vec2{narrows ? std::trunc(own.x / own.y * size.y) : size.x, size.y});
}

} // namespace

void AdMob_Manager::Init_Banner() {
    if (std::exchange(m_NativeRequested, true)) {
        return;
    }
    std::vector<std::string> units;
    for (std::size_t slot = 0; slot < kUnitSettings.size(); ++slot) {
        units.push_back(Setting(kUnitSettings.at(slot)));
        // The three slots wait 1, 2 and 3 seconds.
        RequestNative(slot, static_cast<float>(slot + 1));
    }
    // The listener outlives this call, so it holds its own copy of the unit names. Revenue of any
    // other unit is ignored.
    Sdk().SetRevenueListener([units](const AdRevenue& paid) {
        if (std::ranges::count(units, paid.unit) > 0) {
            CurrentSdks().attribution.TrackAdRevenue("applovin_max_sdk", {paid.amount, paid.currency, "AdMob", "", ""});
        }
    });
}

void AdMob_Manager::RequestNative(std::size_t slot, float delay) {
    // Leaves at most one scheduled request per slot.
    m_NativeRequests.at(slot).Cancel();
    m_NativeRequests.at(slot) = CallAfter(delay, [this, slot] {
        const std::string unit = Setting(kUnitSettings.at(slot));
        Sdk().LoadNative(unit, WhileAlive(*this, [this, slot, unit](const std::optional<NativeAd>& ad) {
                             if (ad) {
                                 m_NativeAds.at(slot) = ad;
                             } else {
                                 LogInfo("[admobCustomErr]: {} \n ERR:no ad was delivered", unit);
                                 RequestNative(slot, kRetrySeconds);
                             }
                         }));
    });
}

bool AdMob_Manager::SetNativeData(const NativeWidgets& widgets, NativePanelType type, bool isAutoSize) {
    AdMob_Manager& self = Instance();
    const auto slot = static_cast<std::size_t>(type);
    // Returns before any widget is touched, so the caller can still hide the panel or show
    // something else.
    if (slot >= self.m_NativeAds.size() || !self.m_NativeAds.at(slot)) {
        return false;
    }
    const NativeAd& ad = *self.m_NativeAds.at(slot);
    widgets.icon->SetSprite(ad.icon);
    widgets.logo->SetSprite(ad.adChoicesLogo);
    ShowOneImage(*widgets.main, ad.images, isAutoSize);
    widgets.headline->SetText(ad.headline);
    widgets.body->SetText(ad.body);
    CaptionOf(*widgets.button).SetText(ad.callToAction);

    const std::string unit = self.Setting(kUnitSettings.at(slot));
    for (const Ref<UIButton>& button : {widgets.logoButton, widgets.button}) {
        // The same buttons may be filled again on a later showing. Without this, handlers would
        // pile up and one press would open several ads.
        button->OnClick.Unsubscribe(self);
        button->OnClick.Subscribe(self, [&self, unit] { self.Sdk().OpenNative(unit); });
    }
    self.Sdk().ReportNativeShown(unit);
    return true;
}

} // namespace vessimor
