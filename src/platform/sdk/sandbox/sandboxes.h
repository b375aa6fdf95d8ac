// The desktop's stand-ins for a phone's SDKs. The game uses them through sdks.h; only the presenter and tests come
// here.
#pragma once

#include "platform/sdk/sandbox/ad_sandbox.h"
#include "platform/sdk/sandbox/analytics_sandbox.h"
#include "platform/sdk/sandbox/desktop_device.h"
#include "platform/sdk/sandbox/game_services_sandbox.h"
#include "platform/sdk/sandbox/store_sandbox.h"
#include "platform/sdk/sdks.h"

namespace vessimor {

struct Sandboxes {
    Sandboxes(std::string dataFolder, const Clock& clock, std::string locale, bool startsPrograms)
        : host(std::move(dataFolder)), analytics(host, clock), device(host, std::move(locale), startsPrograms) {}

    SandboxHost host;
    AdSandbox mediation{host};
    AdSandbox secondAdNetwork{host};
    AdSandbox thirdAdNetwork{host};
    StoreSandbox store{host};
    GameServicesSandbox gameServices{host};
    AnalyticsSandbox analytics;
    DesktopDevice device;

    const Sdks sdks{mediation, secondAdNetwork, thirdAdNetwork, store,     gameServices, analytics,
                    analytics, analytics,       analytics,      analytics, device,       device};
};

// Those of the run in progress; throws outside one.
Sandboxes& CurrentSandboxes();

} // namespace vessimor
