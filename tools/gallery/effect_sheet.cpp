/*
 * Lays out the particle effects in strips of four frames, each frame showing the same effect at
 * another age. The frames cannot be wound forward one by one, since they share a world, so
 * BuildEffectSheet starts the oldest first and steps the world between starts. PlayFrame places
 * one frame and starts its effect there.
 */
#include "gallery/sheets.h"

#include "presentation/effects/effect_recipes.h"
#include "presentation/effects/particle_manager.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/world.h"
#include "ui/ui_label.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

constexpr Vec2 kSheetSize{26, 26};
constexpr int kStripsAcross = 4;
constexpr float kFrameSide = 1.55F;

// The age of each frame of a strip, in steps, oldest first.
constexpr std::array kAges{28, 18, 10, 4};

// A large blast is shrunk into its frame.
float ScaleFor(const EffectRecipe& recipe) {
    // Starting from the frame side keeps the scale at 1 or below, so small effects are not blown
    // up. A layer that grows to 3.1 counts as 2.48 and gives 1.55 / 2.48 = 0.625.
    float widest = kFrameSide;
    for (const EffectLayer& layer : recipe.layers) {
        widest = std::max(widest, layer.emitter.size.to * 0.8F);
    }
    return kFrameSide / widest;
}

void PlayFrame(Node& scene, int strip, int frame) {
    const EffectRecipe& recipe = EffectRecipes().at(strip);
    // Counted in frames: strip 5, frame 2 stands in column 1 * 4 + 2 = 6 of the second row, which
    // is -1 because y points up.
    const Vec2 place(strip % kStripsAcross * (static_cast<int>(kAges.size())) + frame, -(strip / kStripsAcross));
    const Vec2 centre = Vec2(-kSheetSize.x, kSheetSize.y) / 2.0F + (place + Vec2(0.8F, -0.7F)) * kFrameSide;
    Node& node = scene.AddChild(recipe.name, centre);
    node.SetScale(ScaleFor(recipe));
    AddSprite(node, "Tile", "board/tile_light", {0, 0}, 1);
    const int groups = static_cast<int>(recipe.sheet.frames.size()) / recipe.sheet.groupSize;
    // Strips take turns through the groups of the sprite sheet. The test for zero groups keeps the
    // remainder from dividing by zero.
    ParticleManager::Build(node, recipe).Play({centre, 0}, groups > 0 ? strip % groups : 0, 0);
    if (frame == 0) {
        Node& caption = scene.AddChild("Caption", centre + Vec2(-0.7F, 0.65F), -1);
        caption.SetScale(kWorldArtUnit);
        caption.Add<UILabel>(recipe.name, TextStyle{.size = 18, .align = TextAlign::Left});
    }
}

} // namespace

void BuildEffectSheet(Node& scene) {
    scene.AddChild("Camera").Add<Camera>(kSheetSize, std::initializer_list<Layer>{Layer::World});
    // The loop ends at 2 because the caller takes one more step before it reads the picture. A
    // frame started at age 4 gets the steps for 4, 3 and 2 here and its fourth there. Frames are
    // filled from the right, so the oldest is frame 3 and the youngest, frame 0, carries the
    // caption.
    for (int age = kAges.front(), frame = kAges.size(); age > 1; --age) {
        if (std::ranges::count(kAges, age) > 0) {
            --frame;
            for (int strip = 0; strip < static_cast<int>(EffectRecipes().size()); ++strip) {
                PlayFrame(scene, strip, frame);
            }
        }
        World::Current().Step();
    }
}

} // namespace vessimor
