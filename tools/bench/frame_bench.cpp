// The cost of the game's worst frames. Those drawn in a window need a display; `make bench` provides a virtual one.
#include "bench/bench.h"

#include "app/game.h"
#include "app/main_loop.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "harness/playtest.h"
#include "meta/garage/car_port_manager.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input_event.h"
#include "platform/log.h"
#include "scene/world.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fmt/ranges.h>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace vessimor {
namespace {

using Milliseconds = std::vector<double>;

constexpr int kCascades = 6;
constexpr int kMostFramesToADialog = 3000;

// A throwaway profile, which a run in a window needs so as to stay out of the player's.
class ScratchHome {
public:
    ScratchHome() {
        std::filesystem::create_directories(m_Path);
        std::ofstream(m_Path / "settings.toml") << "[time_server]\nhost = \"\"\n";
    }
    ~ScratchHome() { std::filesystem::remove_all(m_Path); }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    DeviceOptions InWindow() const {
        return {.display = DeviceOptions::Display::Portrait,
                .home = m_Path,
                .settingsFile = m_Path / "settings.toml",
                .seed = 1};
    }

private:
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("vessimor-bench-" + std::to_string(getpid()));
};

PlaytestOptions Veteran(DeviceOptions devices = {}) {
    return {std::move(devices), {{"GamePalyFirst", "False"}, {"CurrentStage", "150"}}};
}

double Percentile99(Milliseconds times) {
    std::ranges::sort(times);
    return times.at(times.size() * 99 / 100);
}

void ShowFrame() {
    World::Current().Step(true);
    CurrentRenderer().EndFrame();
}

// As long as a player sees the logo and the title, and then a moment of the map.
void WatchTheStart(Playtest& game) {
    constexpr double kMilliseconds = 2500;
    for (double watched = 0; watched < kMilliseconds;) {
        watched += WallMilliseconds(ShowFrame);
    }
    game.Settle();
    ShowFrame();
}

void Begin(Playtest& game, int stage) {
    game.Settle();
    game.Do("stage " + std::to_string(stage));
    for (const char* command : {"settle", "tap start", "settle"}) {
        game.Do(command);
    }
}

// Bonus time with forty moves left sets off more special pieces at once than any move can.
void DuringHeavyCascades(Playtest& game, const std::function<void()>& frame) {
    for (int cascade = 0; cascade < kCascades; ++cascade) {
        Begin(game, 30);
        MatchManager& match = MatchManager::Instance();
        match.m_CSD.limit_Move = 40;
        for (MissionInfo& goal : MissionManager::Instance().List_MsInfo_PC) {
            goal.count = 0;
        }
        match.SetStep(StepType::Clear);
        while (!Popup_Manager::Instance().IsAnyOpen()) {
            frame();
        }
    }
}

double HeaviestSteps() {
    Playtest game(Veteran());
    Milliseconds steps;
    DuringHeavyCascades(game, [&] { steps.push_back(1000 * CpuSeconds([&] { game.GetWorld().Step(); })); });
    return Percentile99(steps);
}

void DrawBareQuads(const Texture& texture) {
    Renderer& renderer = CurrentRenderer();
    const auto draw = [&](Vec2 corner, Vec2 size) {
        constexpr std::array kIndices{0, 1, 2, 2, 1, 3};
        const std::array<Vertex, 4> corners{{{corner, {0, 0}},
                                             {corner + Vec2{size.x, 0}, {1, 0}},
                                             {corner + Vec2{0, size.y}, {0, 1}},
                                             {corner + size, {1, 1}}}};
        renderer.Draw(&texture, Blend::Alpha, corners, kIndices);
    };
    renderer.BeginFrame(kWhite);
    draw({0, 0}, Vec2(renderer.Size()));
    for (int quad = 0; quad < 550; ++quad) {
        draw(Vec2(IVec2(quad % 22 * 30, quad / 22 * 45)), Vec2{76});
    }
    renderer.EndFrame();
}

double HeaviestFramesOverBareQuads() {
    const ScratchHome home;
    Playtest game(Veteran(home.InWindow()));
    WatchTheStart(game);
    Image picture = Image::Blank({128, 128});
    std::ranges::fill(picture.pixels, 200);
    const std::unique_ptr<Texture> texture = CurrentRenderer().MakeTexture(picture);
    Milliseconds frames;
    Milliseconds bare;
    DuringHeavyCascades(game, [&] {
        if (game.GetWorld().StepCount() % 10 != 0) {
            game.GetWorld().Step();
            return;
        }
        frames.push_back(WallMilliseconds(ShowFrame));
        bare.push_back(WallMilliseconds([&] { DrawBareQuads(*texture); }));
    });
    return Percentile99(frames) / Percentile99(bare);
}

double StatusMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double PeakMebibytes() {
    return StatusMebibytes("VmHWM:");
}

// With VESSIMOR_BENCH_FRAMES set, the tours tell on standard error how long each frame took and what was held.
bool Verbose() {
    const bool verbose = std::getenv("VESSIMOR_BENCH_FRAMES") != nullptr;
    SetVerboseLog(verbose);
    return verbose;
}

void TellMemory(std::string_view when) {
    if (Verbose()) {
        fmt::print(stderr, "{}: resident {:.1f} MiB, peak {:.1f} MiB\n", when, StatusMebibytes("VmRSS:"),
                   PeakMebibytes());
    }
}

// Opens every dialog of the map for the first time, visits the garage, then starts a few stages. Returns the time of
// each frame.
Milliseconds TourOfOpenings(Playtest& game) {
    Milliseconds frames;
    // The frames after the one recorded last.
    const auto watchOn = [&](std::string_view name) {
        const std::size_t first = frames.size() - 1;
        // A screen whose pictures are still being decoded is veiled; its own frames count from when it shows.
        while (World::Current().IsVeiled()) {
            frames.push_back(WallMilliseconds(ShowFrame));
        }
        for (int frame = 0; frame < 30; ++frame) {
            frames.push_back(WallMilliseconds(ShowFrame));
        }
        if (Verbose()) {
            fmt::print(stderr, "{:<12} {:.0f}\n", name,
                       fmt::join(frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end(), " "));
            TellMemory("  then");
        }
    };
    const auto watch = [&](std::string_view name, const std::function<void()>& open) {
        frames.push_back(WallMilliseconds([&] {
            open();
            ShowFrame();
        }));
        watchOn(name);
    };
    // The end of a stage, up to the dialog that it leads to and on; the dialogs on the way count too.
    const auto awaitDialog = [&](std::string_view name, MatchState end, Popup dialog) {
        Popup_Manager::Instance().Init();
        frames.push_back(WallMilliseconds([&] {
            MatchManager::Instance().SetMatchState(end);
            ShowFrame();
        }));
        const std::size_t first = frames.size() - 1;
        for (int wait = 0; wait < kMostFramesToADialog && !Popup_Manager::Instance().IsOpen(dialog); ++wait) {
            frames.push_back(WallMilliseconds(ShowFrame));
        }
        if (Verbose()) {
            fmt::print(stderr, "{:<12} {} frames, the longest {:.0f}\n", name, frames.size() - first,
                       *std::max_element(frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end()));
        }
        watchOn(name);
    };
    WatchTheStart(game);
    TellMemory("after the start");
    for (const Popup dialog : {Popup::Option, Popup::Shop, Popup::Help, Popup::Calendar, Popup::Bank, Popup::FreeReward,
                               Popup::SpecialItem, Popup::DailyFree, Popup::StarReward}) {
        Popup_Manager::Instance().Init();
        watch(fmt::format("dialog {}", static_cast<int>(dialog)),
              [dialog] { Popup_Manager::Instance().Popup_Push(dialog); });
    }
    // The garage is the one screen with an atlas of its own, reached and left the way a player does. The press and the
    // frames of the map while its pictures are decoded count as well.
    Popup_Manager::Instance().Init();
    watch("garage", [&game] { game.Do("tap garage"); });
    watch("map", [] { UI_CarPort::MoveToWorldMap(); });
    Popup_Manager::Instance().Init();
    watch("stage start", [&game] { game.Do("tap play"); });
    const auto start = [&](int stage) {
        Popup_Manager::Instance().Init();
        watch(fmt::format("stage {}", stage), [stage] {
            GameManager::Instance().SetGameState(GAMESTATE::ThreeMatch);
            GameManager::Instance().GameStart(stage);
        });
    };
    // In a stage: its pause, a loss and its offer to go on, and a win and its result.
    start(30);
    Popup_Manager::Instance().Init();
    watch("pause", [] { Popup_Manager::Instance().Popup_Push(Popup::Pause); });
    awaitDialog("lost", MatchState::GameFail, Popup::Continue);
    start(140);
    MatchManager& match = MatchManager::Instance();
    match.GameScore = static_cast<int>(match.m_CSD.scoreStar3);
    awaitDialog("won", MatchState::GameClear, Popup::GameResult);
    start(290);
    return frames;
}

double LongestOpeningFrame() {
    const ScratchHome home;
    Playtest game(Veteran(home.InWindow()));
    return std::ranges::max(TourOfOpenings(game));
}

double PeakMemoryAboveAnEmptyWindow() {
    const ScratchHome home;
    double empty = 0;
    {
        const Devices devices(home.InWindow());
        DrawBareQuads(*CurrentRenderer().MakeTexture(Image::Blank({1, 1})));
        empty = PeakMebibytes();
    }
    TellMemory("an empty window");
    Playtest game(Veteran(home.InWindow()));
    TourOfOpenings(game);
    game.Do("back");
    game.Settle();
    game.Do("autoplay");
    game.Settle();
    ShowFrame();
    TellMemory("after a stage");
    return PeakMebibytes() - empty;
}

// In real time: from before the window opens until its first frame is shown.
double SecondsToFirstFrame() {
    const ScratchHome home;
    std::optional<Playtest> run;
    return WallMilliseconds([&] {
               run.emplace(Veteran(home.InWindow()));
               ShowFrame();
           }) /
           1000;
}

// In real time, as the window's loop plays it: from before the window opens until the map is drawn and takes presses.
double SecondsToPlayable() {
    const ScratchHome home;
    std::optional<Playtest> run;
    const double milliseconds = WallMilliseconds([&] {
        run.emplace(Veteran(home.InWindow()));
        const std::chrono::duration<double> step(kStepSeconds);
        auto due = std::chrono::steady_clock::now() + step;
        for (; !GameManager::Exists() || GameManager::Instance().loading || !GameManager::Instance().m_isTouch ||
               World::Current().IsVeiled();
             due += step) {
            ShowFrame();
            std::this_thread::sleep_until(due);
        }
    });
    return milliseconds / 1000;
}

// A virtual display has no window manager to minimise for us, so the event that it would cause is sent by hand.
double PercentOfACoreWhileMinimised() {
    constexpr std::chrono::seconds kAway{5};
    const ScratchHome home;
    Devices devices(home.InWindow());
    World world(devices);
    LaunchGame(world);
    while (!GameManager::Exists() || GameManager::Instance().loading) {
        world.Step();
    }
    world.Send({.type = InputEvent::Type::Pause});
    const std::jthread quitter([kAway] {
        std::this_thread::sleep_for(kAway);
        kill(getpid(), SIGTERM);
    });
    return 100 * CpuSeconds([&] { RunInWindow(world, *devices.GetWindow()); }) / static_cast<double>(kAway.count());
}

const Measure kFirstFrame("start: first frame in a window", "s", AtMost(0.5), SecondsToFirstFrame);
const Measure kPlayable("start: playable on the map", "s", AtMost(2), SecondsToPlayable);
const Measure kMinimised("processor use while minimised", "%", AtMost(1), PercentOfACoreWhileMinimised);
const Measure kStep("heaviest cascade: a step, 99th percentile", "ms", AtMost(1), HeaviestSteps);
const Measure kFrame("heaviest cascade: a drawn frame, 99th percentile", "x bare", AtMost(3),
                     HeaviestFramesOverBareQuads);
const Measure kOpening("longest frame as a dialog opens or a stage starts", "ms", AtMost(33), LongestOpeningFrame);
const Measure kMemory("peak memory above an empty window", "MiB", AtMost(120), PeakMemoryAboveAnEmptyWindow);

} // namespace
} // namespace vessimor
