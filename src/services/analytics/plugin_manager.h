// The two lesser analytics SDKs: the marketing plug-in, and the crash reporter that only needs starting.
#pragma once

#include "scene/component.h"

#include <string>

namespace vessimor {

struct PluginManager {
    static void ADB_start();
    static void ADB_resume();
    static void ADB_pause();
    static void ADB_setUserID(const std::string& id);
    static void ADB_setFTE(const std::string& event);
    static void ADB_setRET(const std::string& event);
    static void ADB_setPurchase(const std::string& orderId, const std::string& productId,
                                const std::string& productName, int price, const std::string& category);
};

class FlurryManager : public Component {
    void OnStart() override;
};

} // namespace vessimor
