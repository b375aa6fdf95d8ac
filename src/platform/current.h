// The devices of the run in progress (see devices.h). Asking for one outside a run throws.
#pragma once

namespace vessimor {

class Audio;
class Clock;
class Files;
class PreferenceStore;
class Renderer;
class Settings;

Audio& CurrentAudio();
Clock& CurrentClock();
Files& CurrentFiles();
PreferenceStore& CurrentPreferences();
Renderer& CurrentRenderer();
Settings& CurrentSettings();

} // namespace vessimor
