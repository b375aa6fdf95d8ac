// Everything a phone would supply, as the game sees it. On the desktop, sandboxes stand behind these.
#pragma once

#include "platform/sdk/analytics.h"
#include "platform/sdk/device_plugin.h"
#include "platform/sdk/game_services.h"
#include "platform/sdk/store.h"

namespace vessimor {

struct Sdks {
    AdNetwork& mediation;
    AdNetwork& secondAdNetwork;
    AdNetwork& thirdAdNetwork;
    Store& store;
    GameServices& gameServices;
    Analytics& analytics;
    Attribution& attribution;
    PushMessaging& push;
    CrashReporting& crashReporting;
    MarketingPlugin& marketing;
    DevicePlugin& device;
    Launcher& launcher;
};

// Those of the run in progress; throws outside one.
const Sdks& CurrentSdks();

} // namespace vessimor
