/*
 * Checks how a file of defaults and an override file merge into one Settings, and which override
 * files make loading throw.
 */
#include "platform/settings.h"

#include "platform/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace vessimor {
namespace {

constexpr const char* kDefaults = "cheat = false\n[server]\nhost = ''\nport = 123\n";

TEST(Settings, AnOverrideChangesOnlyWhatItNames) {
    const TempFolder folder;
    // The dotted key reaches the same entry as host under [server], while port keeps its default
    // of 123.
    const Settings settings = Settings::Load(folder.Write("a", kDefaults), folder.Write("b", "server.host = 'here'"));
    EXPECT_EQ(settings.GetString("server.host"), "here");
    EXPECT_EQ(settings.GetInt("server.port"), 123);
    EXPECT_FALSE(settings.GetBool("cheat"));

    // An unknown name does not throw; it leaves one fault in the log.
    settings.GetInt("server.prot");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST(Settings, RefusesABadFile) {
    const TempFolder folder;
    const std::string defaults = folder.Write("a", kDefaults);
    EXPECT_THROW(Settings::Load(defaults, folder.Path("missing")), std::runtime_error);
    // One text does not parse; the others give a string for a number and an array for a boolean.
    // An override has to keep the type of the default.
    for (const char* text : {"[server", "server.port = 'high'", "cheat = [1]"}) {
        EXPECT_THROW(Settings::Load(defaults, folder.Write("b", text)), std::runtime_error) << text;
    }
}

} // namespace
} // namespace vessimor
