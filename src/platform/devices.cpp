/*
 * Builds the devices of a run from its options, makes them reachable through one global pointer,
 * and takes them down again. Parts constructs its members in the order of their declaration, with
 * later ones drawing on earlier ones. The pointer is set only once all of them exist, and the
 * Current functions go through it. At the end of a run the per-run statics are reset while the
 * pointer still works, and the devices themselves are destroyed last.
 */
#include "platform/devices.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/graphics/headless_renderer.h"
#include "platform/graphics/png.h"
#include "platform/network/network.h"
#include "platform/per_run.h"
#include "platform/random.h"
#include "platform/sdk/sandbox/sandboxes.h"
#include "platform/settings.h"
#include "platform/storage/preference_store.h"
#include "platform/window/window.h"

#include <fmt/core.h>

#include <cstdlib>
#include <malloc.h>
#include <random>
#include <stdexcept>

namespace vessimor {
namespace {

bool IsHeadless(const DeviceOptions& options) {
    return options.display == DeviceOptions::Display::Headless;
}

// An empty result means there is no folder to keep data in; Parts then makes a PreferenceStore
// without one. A headless run that names a home does use it.
std::string DataFolder(const DeviceOptions& options) {
    return options.home.empty() && !IsHeadless(options) ? Files::DefaultDataFolder() : options.home;
}

std::string Locale(const DeviceOptions& options) {
    if (!options.language.empty()) {
        return options.language;
    }
    // In order of precedence: the first variable that is set and not empty decides. A headless run
    // skips them all, so its language does not depend on the machine.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = IsHeadless(options) ? nullptr : std::getenv(variable);
        if (const std::string name = value ? value : ""; !name.empty()) {
            // Cuts off encoding and variant: "pt_BR.UTF-8" becomes "pt_BR", and "C.UTF-8" becomes
            // "C", which then counts as English.
            const std::string locale = name.substr(0, name.find_first_of(".@"));
            return locale == "C" || locale == "POSIX" ? "en" : locale;
        }
    }
    return "en";
}

std::unique_ptr<Clock> MakeClock(const DeviceOptions& options) {
    if (!IsHeadless(options)) {
        return std::make_unique<SystemClock>();
    }
    const std::optional<DateTime> start = DateTime::Parse(options.now);
    if (!start) {
        throw std::runtime_error(fmt::format("\"{}\" is no time; write it like 2027-01-05T08:00:00", options.now));
    }
    return std::make_unique<VirtualClock>(*start);
}

// A network passed in the options wins in every display mode.
std::shared_ptr<Network> MakeNetwork(const DeviceOptions& options, const Settings& settings) {
    if (options.network) {
        return options.network;
    }
    return IsHeadless(options) ? MakeOfflineNetwork()
                               : MakeSystemNetwork(settings.GetString("network.authorities_file"));
}

// Null stands for a headless run, and Parts picks the renderer and the sound output by it.
std::unique_ptr<Window> OpenWindow(const DeviceOptions& options, const Files& files) {
    if (IsHeadless(options)) {
        return nullptr;
    }
    const bool wide = options.display == DeviceOptions::Display::Wide;
    auto window = std::make_unique<Window>(wide ? Window::Shape::Wide : Window::Shape::Portrait);
    // An icon that cannot be loaded is no error; the window then opens without one.
    if (const std::optional<Image> icon = LoadPng(files.BakedPath("icon.png"))) {
        window->SetIcon(*icon);
    }
    return window;
}

// Not a PerRun: it must still lead to the devices while those are being reset.
Devices::Parts* g_current = nullptr;

Devices::Parts& Current() {
    if (!g_current) {
        throw std::logic_error("no run is in progress; make a Devices first");
    }
    return *g_current;
}

} // namespace

// In the order in which they can fail, so that no window flashes up before a bad setting is reported.
struct Devices::Parts {
    explicit Parts(const DeviceOptions& options)
        : files(Files::FindContentFolder(), DataFolder(options)),
          settings(Settings::Load(files.ResourcePath("settings.toml"), options.settingsFile)), locale(Locale(options)),
          clock(MakeClock(options)),
          preferences(files.DataFolder().empty() ? PreferenceStore() : PreferenceStore(files.DataFolder())),
          window(OpenWindow(options, files)),
          headlessRenderer(window ? nullptr : MakeHeadlessRenderer(options.frameSize)),
          audio(files.BakedPath("sound"), window ? OpenAudioOutput() : nullptr),
          network(MakeNetwork(options, settings)), sandboxes(files.DataFolder(), *clock, locale, !IsHeadless(options)) {
    }

    // The order of these members matters. The settings are read through files, the network needs
    // the settings, the headless renderer and the audio test window, and the sandboxes are given
    // the clock. Destruction runs the other way, so what is used outlives its user.
    Files files;
    Settings settings;
    std::string locale;
    std::unique_ptr<Clock> clock;
    PreferenceStore preferences;
    std::unique_ptr<Window> window;
    // Null when there is a window, whose own renderer serves instead.
    std::unique_ptr<Renderer> headlessRenderer;
    Audio audio;
    std::shared_ptr<Network> network;
    Sandboxes sandboxes;
};

Devices::Devices(const DeviceOptions& options) {
    if (g_current) {
        throw std::logic_error("a run is in progress already; end it before starting another");
    }
    // Left to itself the allocator keeps the buffers of decoded pictures, tens of megabytes, after they are freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // If a part throws, g_current is still null, so another Devices can be tried afterwards. Until
    // this line is done, the Current functions throw.
    m_Parts = std::make_unique<Parts>(options);
    g_current = m_Parts.get();
    // A given seed wins. Otherwise a headless run takes 0 and so repeats itself, while a run with
    // a window differs each time.
    SeedRandomStreams(options.seed.value_or(IsHeadless(options) ? 0 : std::random_device()()));
}

Devices::~Devices() {
    // Statics hold textures, which must go before their renderer.
    ResetPerRunStatics();
    // The parts are still alive here; m_Parts destroys them after this body, when no run counts as
    // in progress any more.
    g_current = nullptr;
}

Window* Devices::GetWindow() {
    return m_Parts->window.get();
}

void Devices::ResizeFrame(IVec2 pixels) {
    if (m_Parts->window) {
        throw std::logic_error("only a headless run's frame is resized from code; a window is resized by its player");
    }
    ResizeHeadlessRenderer(*m_Parts->headlessRenderer, pixels);
}

void Devices::EndStep(double seconds) {
    // The clock moves first, so the rest of the step's end sees the new time. The commit comes
    // last and so takes in whatever the delivered answers have stored.
    m_Parts->clock->Advance(seconds);
    m_Parts->audio.Update(seconds);
    m_Parts->sandboxes.host.EndStep();
    m_Parts->preferences.Commit();
}

Audio& CurrentAudio() {
    return Current().audio;
}

Clock& CurrentClock() {
    return *Current().clock;
}

Files& CurrentFiles() {
    return Current().files;
}

Network& CurrentNetwork() {
    return *Current().network;
}

Sandboxes& CurrentSandboxes() {
    return Current().sandboxes;
}

const Sdks& CurrentSdks() {
    return Current().sandboxes.sdks;
}

PreferenceStore& CurrentPreferences() {
    return Current().preferences;
}

Renderer& CurrentRenderer() {
    Devices::Parts& parts = Current();
    return parts.window ? parts.window->GetRenderer() : *parts.headlessRenderer;
}

Settings& CurrentSettings() {
    return Current().settings;
}

std::string_view CurrentLocale() {
    return Current().locale;
}

} // namespace vessimor
