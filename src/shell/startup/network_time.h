// The time by a public time server, so that the daily gifts do not follow the device's clock.
#pragma once

#include "platform/date_time.h"

namespace vessimor {

// In UTC. The server is asked once a launch, and later calls add the time that has passed since. Without an answer
// the device's clock serves.
DateTime GetNetworkTime();

} // namespace vessimor
