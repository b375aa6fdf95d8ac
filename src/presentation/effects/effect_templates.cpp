/*
 * Maps a template name to the function that builds its node tree and to its throttle. The map is
 * filled once: a particle builder for each recipe, then the builders of sprites, bolts and beams,
 * chained behind the particles where a recipe has the same name. That order matters, because some
 * later builders move the children they find before they add their own.
 */
#include "presentation/effects/effect_templates.h"

#include "presentation/effects/effect_recipes.h"
#include "presentation/effects/line_effect.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/rainbow_effect.h"
#include "presentation/effects/sprite_effects.h"
#include "presentation/widgets/rotate.h"
#include "scene/animation/frame_animation.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_tweener.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace vessimor {
namespace {

using Templates = std::map<std::string, EffectTemplate, std::less<>>;

void BuildBoardFlash(Node& node) {
    SpriteRenderer& flash = AddSprite(node, "Flash", "fx/glow", {0, 0}, -0.1F);
    flash.SetSize(Vec2(14));
    flash.SetBlend(Blend::Additive);
    flash.GetNode().Add<UITweener>(UITweener::Motion{.from = Vec2(0.9F), .to = Vec2(0), .duration = 0.9F});
}

// Its user moves it between pieces, at their depth.
void BuildRainbowSpark(Node& node) {
    // These children were added before this builder ran. They move 2 nearer first, because the
    // star and the parts of RainbowEffect must keep the depths they are given below.
    for (Node* layer : node.Children()) {
        layer->SetLocalPosition(layer->LocalPosition() - Vec3(0, 0, 2));
    }
    SpriteRenderer& star = AddSprite(node, "Star", "fx/twinkle", {0, 0}, -2.1F);
    star.SetBlend(Blend::Additive);
    star.GetNode().Add<Rotate>(360.0F);
    RainbowEffect::Build(node, Rgb(0xC88CFF));
}

void BuildOwl(Node& node) {
    node.Add<SpriteRenderer>("fx/owl");
    // Puts the children already there just behind the owl. The point and the bolt that Build()
    // adds next are not moved.
    for (Node* layer : node.Children()) {
        layer->SetLocalPosition({0, 0, 0.01F});
    }
    RainbowEffect::Build(node, Rgb(0xB0F0E0));
}

void BuildRoadMarker(Node& node) {
    node.Add<SpriteRenderer>("fx/road_marker");
}

void BuildChameleonPoof(Node& node) {
    constexpr int kFrames = 7;
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kFrames; ++frame) {
        frames.push_back(fmt::format("fx/poof_{}", frame));
    }
    node.Add<SpriteRenderer>(frames.front());
    node.Add<FrameAnimation>(frames, 20.0F, false);
    node.Add<SprAnimManager>();
}

// The lambda keeps the bare pointer, so the name must live as long as the template, as a string
// literal does.
std::function<void(Node&)> Picture(const char* sprite) {
    return [sprite](Node& node) {
        node.Add<SpriteRenderer>(sprite);
        node.Add<BaseRestore>();
    };
}

// A template that also has a recipe gets its particles first.
std::vector<Template> OtherParts() {
    return {
        {"PF_BombBigEffect2", BuildBoardFlash},
        {"PF_RainbowEffect", BuildRainbowSpark},
        {"PF_OwlEffect", BuildOwl},
        {"PF_OwlEffect2", Picture("fx/owl")},
        {"PF_CakeBurstEffect", Picture("fx/cake")},
        {"PF_LizardLoadEffect", BuildRoadMarker},
        {"PF_ChameleonEffect", BuildChameleonPoof},
        {"PF_LightningEffect", [](Node& node) { RainbowEffect::Build(node, Rgb(0x6CC8FF)); }},
        {"PF_LineEffect", LineEffect::Build},
        {"PF_SignEffect", SignEffect::Build},
        {"PF_PanelEffect", PanelEffect::Build},
        {"PF_FootEffect", FootEffect::Build},
    };
}

Templates MakeTemplates() {
    Templates templates;
    for (const EffectRecipe& recipe : EffectRecipes()) {
        // The lambda refers to the recipe and ParticleManager keeps a reference too, so the
        // recipes must outlive this table.
        templates[recipe.name] = {{recipe.name, [&recipe](Node& node) { ParticleManager::Build(node, recipe); }},
                                  recipe.throttle};
    }
    for (const Template& part : OtherParts()) {
        // A name without a recipe gets a new entry here, with an empty build function and the
        // default throttle. Only the source is replaced below, so a recipe keeps its throttle.
        Template& whole = templates[part.name].source;
        whole = {part.name, [particles = whole.build, rest = part.build](Node& node) {
                     if (particles) {
                         particles(node);
                     }
                     rest(node);
                 }};
    }
    return templates;
}

} // namespace

const EffectTemplate& FindEffectTemplate(std::string_view name) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Templates templates = MakeTemplates();
    const auto found = templates.find(name);
    if (found == templates.end()) {
        throw std::invalid_argument(fmt::format("there is no effect template \"{}\"", name));
    }
    return found->second;
}

} // namespace vessimor
