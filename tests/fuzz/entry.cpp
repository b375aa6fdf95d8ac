/*
 * Runs Fuzz on each libFuzzer input and aborts if any fault has been counted by then.
 */
#include "fuzz.h"

#include "platform/devices.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const vessimor::Devices devices;
    vessimor::Fuzz({reinterpret_cast<const char*>(bytes), size});
    vessimor::Demand(vessimor::FaultCount() == 0);
    return 0;
}
