// Renders the sheets that the documents show, with the game's own drawing code: `gallery SHEET FILE.png`.

#include "gallery/sheets.h"
#include "platform/current.h"
#include "platform/devices.h"
#include "platform/graphics/png.h"
#include "platform/log.h"
#include "scene/world.h"

#include <array>
#include <span>

namespace vessimor {
namespace {

// One picture that can be asked for by name. The size is in pixels, and build fills the empty
// scene root it is given.
struct Sheet {
    std::string_view name;
    IVec2 size;
    void (*build)(Node& scene);
};

constexpr auto kSheets = std::to_array<Sheet>({
    {"theme", {720, 1200}, BuildThemeSheet},
    {"editor", {1600, 900}, BuildEditorSheet},
    {"effects", {1950, 1950}, BuildEffectSheet},
    {"pieces", {840, 720}, BuildPieceSheet},
    {"obstacles", {840, 720}, BuildObstacleSheet},
    {"routes", {840, 800}, BuildRouteSheet},
    {"stages", {2772, 2822}, BuildStageSheet},
});

bool Render(const Sheet& sheet, const std::string& path) {
    // The devices come before the world that is built on them, so they are also destroyed after
    // it.
    Devices devices({.frameSize = sheet.size});
    World world(devices);
    sheet.build(world.SceneRoot());
    // The sheets count on this single step after they are built: the effect sheet leaves the last
    // step of its ages to it.
    world.Step(true);
    // The file is written even when faults were logged, but the run then still counts as failed.
    return SavePng(path, CurrentRenderer().ReadPixels()) && FaultCount() == 0;
}

// The first argument is the program's own name, hence three for a sheet and a file. Returns 0 for
// a good picture, 1 for a failed one and 2 for wrong usage. The names gathered on the way are
// complete by the time the usage text needs them, as no sheet matched.
int Run(std::span<char*> arguments) {
    std::string names;
    for (const Sheet& sheet : kSheets) {
        if (arguments.size() == 3 && sheet.name == arguments[1]) {
            return Render(sheet, arguments[2]) ? 0 : 1;
        }
        names += fmt::format(" {}", sheet.name);
    }
    fmt::print(stderr, "usage: gallery SHEET FILE.png\nsheets:{}\n", names);
    return 2;
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    return vessimor::Run({argv, static_cast<std::size_t>(argc)});
}
