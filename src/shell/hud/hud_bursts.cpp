/*
 * Plays a burst of sparkles at a point on the canvas. The kind selects a recipe, and the recipe's
 * name and a builder form the template with which the object pool supplies a ParticleManager to
 * play.
 */
#include "shell/hud/hud_bursts.h"

#include "core/object_pool.h"
#include "presentation/effects/effect_recipe.h"
#include "presentation/effects/particle_manager.h"
#include "scene/drawing/sprite_renderer.h"

#include <array>

namespace vessimor {
namespace {

constexpr Color kGold = Rgb(0xFFE070);

// The recipes follow the order of HudBurst. They are static because PlayBurst's builder keeps a
// reference to one of them, which must not die with this call.
const EffectRecipe& RecipeOf(HudBurst burst) {
    static const std::array<EffectRecipe, 3> recipes{{
        {"PF_GetStarEffect2", {fx::Flash(kGold, 0.9F), fx::Sparkles(kGold, 5, 0.55F, 0.24F)}},
        {"PF_GetStarEffect", {fx::Flash(kGold, 1.3F), fx::Ring(kGold, 1.2F), fx::Sparkles(kGold, 12, 0.8F)}},
        {"PF_StelePiece", {fx::Flash(kWhite, 3), fx::Puffs(Rgb(0xE8DCC0), 14, 1.3F), fx::Sparkles(kGold, 106, 2.2F)}},
    }};
    return recipes.at(static_cast<std::size_t>(burst));
}

} // namespace

void PlayBurst(HudBurst burst, Node& parent, Vec3 position) {
    constexpr float kInFront = -2;
    const EffectRecipe& recipe = RecipeOf(burst);
    const Template source{recipe.name, [&recipe](Node& node) {
                              // Recipes are sized in world units, so the node is scaled to suit
                              // the canvas.
                              node.SetScale(1 / kWorldArtUnit);
                              ParticleManager::Build(node, recipe);
                          }};
    ObjectPool::Instance().GetObject<ParticleManager>(source, parent).Play(position, kWhite, kInFront);
}

} // namespace vessimor
