/*
 * Plays an ad network whose replies all go through Answer() or the closing of a sheet. Load puts
 * the listener in the unit's slot, Show spends the loaded ad, and Report delivers each event to
 * the slot's current listener. Setting `misbehaviour.fail` makes loads and showings fail, so that
 * callers' failure paths can be run.
 */
#include "platform/sdk/sandbox/ad_sandbox.h"

#include "platform/log.h"

namespace vessimor {
namespace {

constexpr int kRewardedSeconds = 3;
constexpr int kInterstitialSeconds = 1;

NativeAd TestNativeAd() {
    return {
        "theme/star", "theme/icon_help", {"services/television"}, "Test ad", "A sandbox panel. Nothing is advertised.",
        "Test"};
}

} // namespace

void AdSandbox::Start(const Options& /*options*/, std::function<void()> started) {
    Answer(started);
}

void AdSandbox::SetRevenueListener(std::function<void(const AdRevenue&)> listener) {
    m_RevenueListener = std::move(listener);
}

void AdSandbox::Load(const std::string& unit, AdFormat format, std::function<void(AdEvent)> listener) {
    ++m_LoadCount;
    // Replaces the whole slot, so a unit that was ready is not ready again until the new Loaded
    // event is delivered.
    m_Slots[unit] = {format, std::move(listener)};
    // Without a presenter there is nowhere to show a sheet, so the load fails rather than the
    // showing.
    Report(unit, misbehaviour.fail || unit.empty() || !Host().Presenter() ? AdEvent::LoadFailed : AdEvent::Loaded);
}

bool AdSandbox::IsReady(const std::string& unit) const {
    const auto slot = m_Slots.find(unit);
    return slot != m_Slots.end() && slot->second.loaded;
}

void AdSandbox::Show(const std::string& unit) {
    if (!IsReady(unit)) {
        // No event is sent, so check IsReady() before waiting for one.
        return;
    }
    Slot& slot = m_Slots.at(unit);
    // Spent before anything is reported: one load gives one showing, even if that showing fails.
    slot.loaded = false;
    if (misbehaviour.fail) {
        Report(unit, AdEvent::DisplayFailed);
        return;
    }
    Report(unit, AdEvent::Displayed);
    ReportRevenue(unit);
    const bool rewarded = slot.format == AdFormat::Rewarded;
    const SandboxSheet sheet{.kind = rewarded ? SandboxSheet::Kind::RewardedAd : SandboxSheet::Kind::InterstitialAd,
                             .countdown = rewarded ? kRewardedSeconds : kInterstitialSeconds};
    ShowSheet(sheet, [this, unit, rewarded](bool watched) {
        // The reward is reported ahead of the closing. A rewarded ad left early gives Closed
        // alone.
        if (rewarded && watched) {
            Report(unit, AdEvent::Rewarded);
        }
        Report(unit, AdEvent::Closed);
    });
}

void AdSandbox::CreateBanner(const std::string& unit) {
    m_BannerUnit = unit;
}

void AdSandbox::ShowBanner(bool visible) {
    // A repeated call changes nothing and reports no second revenue. Failure blocks showing but
    // not hiding, so DestroyBanner() can still clear the screen.
    if (!m_BannerUnit || !Host().Presenter() || visible == m_BannerVisible || (visible && misbehaviour.fail)) {
        return;
    }
    m_BannerVisible = visible;
    Host().Presenter()->ShowBanner(visible);
    if (visible) {
        ReportRevenue(*m_BannerUnit);
    }
}

void AdSandbox::DestroyBanner() {
    // Comes before the reset, because ShowBanner() does nothing without a unit.
    ShowBanner(false);
    m_BannerUnit.reset();
}

void AdSandbox::LoadNative(const std::string& unit, std::function<void(std::optional<NativeAd>)> loaded) {
    ++m_LoadCount;
    // Settled now, so a later change to `misbehaviour` does not alter this reply.
    const bool fails = misbehaviour.fail || unit.empty();
    Answer([loaded, fails] { loaded(fails ? std::nullopt : std::optional(TestNativeAd())); });
}

void AdSandbox::OpenNative(const std::string& /*unit*/) {
    ShowSheet({SandboxSheet::Kind::InterstitialAd}, [](bool) {});
}

void AdSandbox::ShowDebugger() {
    for (const auto& [unit, slot] : m_Slots) {
        LogWarning("ad sandbox: unit \"{}\" is {}", unit, slot.loaded ? "loaded" : "not loaded");
    }
}

void AdSandbox::Report(const std::string& unit, AdEvent event) {
    Answer([this, unit, event] {
        // The unit must have been passed to Load() before, or at() throws. The lookup happens on
        // delivery, so an event still under way reaches the listener of the latest load.
        Slot& slot = m_Slots.at(unit);
        slot.loaded = slot.loaded || event == AdEvent::Loaded;
        // A copy, because the listener may load again and so replace itself.
        const auto listener = slot.listener;
        listener(event);
    });
}

void AdSandbox::ReportRevenue(const std::string& unit) {
    if (m_RevenueListener) {
        Answer([listener = m_RevenueListener, unit] { listener({0, "USD", "Sandbox", unit, ""}); });
    }
}

} // namespace vessimor
