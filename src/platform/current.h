// The devices of the run in progress (see devices.h). Asking for one outside a run throws.
#pragma once

#include <string_view>

namespace vessimor {

class Audio;
class Clock;
class Files;
class Network;
class PreferenceStore;
class Renderer;
class Settings;

Audio& CurrentAudio();
Clock& CurrentClock();
Files& CurrentFiles();
Network& CurrentNetwork();
PreferenceStore& CurrentPreferences();
Renderer& CurrentRenderer();
Settings& CurrentSettings();

// The device's language as a locale names it, with or without a country: "en", "pt_BR".
std::string_view CurrentLocale();

} // namespace vessimor
