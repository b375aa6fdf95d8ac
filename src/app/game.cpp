#include "app/game.h"

#include "scene/drawing/camera.h"
#include "scene/world.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

void BuildLogoScene(Node& scene) {
    AddImage(AddCanvas(scene).GetNode(), "Logo", "title/logo");
}

} // namespace

void LaunchGame(World& world) {
    world.AddScene({"logo", BuildLogoScene});
    world.LoadScene("logo");
}

} // namespace vessimor
