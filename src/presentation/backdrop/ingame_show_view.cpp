/*
 * Builds the backdrop tree: a root with its own camera, and under it one inactive node for each
 * landscape row, holding an IngameAnim, a sky and a land. The helpers create the sprites and store
 * them in the public fields of that IngameAnim, so it has to be added before they run. The host is
 * passed on to the day cycle and to the shaking of the vehicle, the match camera to the ground
 * strip. Once all rows are built, the first backdrop is switched on and the IngameShow registers
 * as the instance.
 */
#include "presentation/backdrop/ingame_show.h"

#include "presentation/backdrop/ingame_anim.h"
#include "presentation/scenery/fliers.h"
#include "presentation/scenery/ground.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/particle_system.h"
#include "ui/layout.h"
#include "ui/ui_sprite.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

using Property = UITweener::Property;
using Style = UITweener::Style;

constexpr float kLandWidth = 1024;
constexpr float kLandAboveBottom = 70;
constexpr float kLane = 182;

struct Landscape {
    const char* name;
    BackGroundType type;
    const char* land;
    const char* vehicle;
    float crossingSeconds;
};

// The row order becomes the order of the backdrops. IngameShow takes an array of exactly three, so
// a fourth row does not compile until that type changes too.
constexpr auto kLandscapes = std::to_array<Landscape>({
    {"A", BackGroundType::House, "backdrop/land_house", "backdrop/truck", 40},
    {"B", BackGroundType::Field, "backdrop/land_field", "backdrop/tractor", 70},
    {"C", BackGroundType::Farm, "backdrop/land_farm", "backdrop/tractor", 60},
});

constexpr auto kWindows =
    std::to_array<Vec2>({{-241, 208}, {-159, 208}, {-200, 250}, {192, 202}, {258, 202}, {225, 236}});

UITweener& AddMotion(Node& node, Property property, Vec2 from, Vec2 to, float seconds, Style style) {
    // Back-and-forth motion slows down at its turning points. Loops and single runs keep a
    // constant speed, so a loop shows no slowing where it starts over.
    const Ease ease = style == Style::PingPong ? Ease::InOutSine : Ease::Linear;
    return node.Add<UITweener>(UITweener::Motion{property, from, to, seconds, style, ease});
}

void AddSky(Node& backdrop, IngameAnim& cycle) {
    cycle.Sky = AddImage(backdrop, "Sky", "backdrop/sky");
    cycle.Sky->GetNode().Add<UIStretch>();

    cycle.Sky_Stars = AddImage(backdrop, "Stars", "backdrop/stars");
    cycle.Sky_Stars->SetTiled(true);
    // The 240 equals the whole drift below, from 120 to -120, so change the two together.
    cycle.Sky_Stars->GetNode().Add<UIStretch>(Vec2{1, 1}, Vec2{240, 0});
    AddMotion(cycle.Sky_Stars->GetNode(), Property::Position, {120, 0}, {-120, 0}, 1, Style::Once);

    Node& top = AddAnchor(backdrop, "Top", kTop, {0, -150});
    cycle.Moon = AddImage(top, "Moon", "backdrop/moon", {250, -110});
    // The loop goes over the addresses of the two fields, so both stars are built alike and start
    // switched off.
    for (Ref<Node>* star : {&cycle.StarFall, &cycle.StarFall2}) {
        *star = AddImage(top, "StarFall", "backdrop/shooting_star").GetNode();
        (*star)->SetRotation(-8);
        (*star)->SetActive(false);
    }

    Node& limit = AddAnchor(backdrop, "CloudLimit", kRight, {130, 0});
    for (const Vec3 cloud : {Vec3{-230, -95, 7}, Vec3{120, -30, 4}, Vec3{330, -130, 9}}) {
        // The third number of a cloud is no depth: Vec2 drops it from the position. It chooses the
        // picture, so 7 and 9 get cloud_1 and 4 gets cloud_2, and is then handed on by itself.
        const char* sprite = cloud.z > 5 ? "backdrop/cloud_1" : "backdrop/cloud_2";
        cycle.Clouds.emplace_back(AddDriftingCloud(top, sprite, Vec2(cloud), cloud.z, limit));
    }
}

UISprite& AddVehicle(Node& ground, const Landscape& landscape, IngameAnim& cycle, Component& host) {
    // The rattle moves this parent and the drive moves the vehicle below it. Two position tweens
    // on a single node would overwrite each other.
    Node& suspension = ground.AddChild("Suspension");
    UITweener& rattle = AddMotion(suspension, Property::Position, {0, 0}, {0, 1.5F}, 0.12F, Style::PingPong);
    UISprite& vehicle = AddImage(suspension, "Vehicle", landscape.vehicle, {-kLandWidth / 2, kLane});
    // The path runs from -614.4 to 614.4, which is 1228.8 units; the truck covers it in 40
    // seconds, at about 31 units a second.
    AddMotion(vehicle.GetNode(), Property::Position, {-kLandWidth * 0.6F, kLane}, {kLandWidth * 0.6F, kLane},
              landscape.crossingSeconds, Style::Loop);
    vehicle.GetNode().Add<CarShake>(host, rattle);
    const Vec2 exhaust = landscape.type == BackGroundType::House ? Vec2{-62, -30} : Vec2{32, 30};
    cycle.Tractor_Gas = vehicle.GetNode()
                            .AddChild("Gas", exhaust)
                            .Add<ParticleSystem>(Emitter{.sprites = {"backdrop/cloud_2"},
                                                         .color = Rgb(0xFFFFFF, 0.6F),
                                                         .rate = 2.5F,
                                                         .duration = 1,
                                                         .loop = true,
                                                         .trails = true,
                                                         .direction = {90, 130},
                                                         .speed = {14, 24},
                                                         .lifetime = {1.2F, 1.8F},
                                                         .size = {24, 36},
                                                         .sizeOverLife = {{0, 0.4F}, {1, 1.2F}},
                                                         .alphaOverLife = {{0, 1}, {1, 0}}});
    return vehicle;
}

void AddLand(Node& backdrop, const Landscape& landscape, IngameAnim& cycle, Component& host, Camera& matchCamera) {
    Node& ground = AddAnchor(backdrop, "Land", kBottom, {0, kLandAboveBottom});
    UISprite& balloon = AddImage(ground, "Balloon", "backdrop/balloon", {-260, 640});
    AddMotion(balloon.GetNode(), Property::Position, {-290, 600}, {290, 760}, 90, Style::PingPong);

    // An odd number of copies keeps the middle one, and its windows, in the middle.
    UISprite& land = AddImage(ground, "Picture", landscape.land);
    land.SetSize(land.Size() * Vec2{5, 1});
    land.SetTiled(true);
    // Standing on its lower edge, the picture begins at the height of the ground anchor, 70 above
    // the bottom.
    land.SetPivot(kBottom);
    for (std::size_t i = 0; landscape.type == BackGroundType::House && i < kWindows.size(); ++i) {
        UISprite& light = AddImage(ground, "Window", "backdrop/window_light", kWindows[i]);
        // Each window gets its own duration, from 0.9 seconds for the first to 2.05 for the sixth,
        // so they do not flicker in step.
        AddMotion(light.GetNode(), Property::Alpha, Vec2{1}, Vec2{0.7F}, 0.9F + 0.23F * static_cast<float>(i),
                  Style::PingPong);
        cycle.NightLights.emplace_back(light);
    }

    SpriteRenderer& foreground = AddSprite(backdrop, "Background", "backdrop/ground");
    foreground.GetNode().SetLayer(Layer::World);
    // The foot lies 2 above the lower edge of the land picture, so the strip, which another camera
    // draws, overlaps it and leaves no gap.
    foreground.GetNode().Add<Background>(matchCamera, ground.AddChild("Foot", {0, 2}));
    // The order is fixed by IngameAnim: kVehicle is index 2 and kDrifter index 3, and both must
    // carry a position tween.
    cycle.LandObjs = {land, foreground, AddVehicle(ground, landscape, cycle, host), balloon};
}

} // namespace

IngameShow& IngameShow::Build(Node& parent, Component& host, Camera& matchCamera) {
    Node& root = parent.AddChild("Backdrop");
    root.SetLayer(Layer::Backdrop);
    root.Add<Camera>(kCanvasSize, std::initializer_list<Layer>{Layer::Backdrop}, matchCamera.Depth() - 1);
    std::array<Ref<Node>, kLandscapes.size()> backdrops;
    for (std::size_t i = 0; i < backdrops.size(); ++i) {
        // Inactive while it is being filled, so that the cycle is not enabled before its sprite
        // fields are set.
        backdrops[i] = root.AddInactiveChild(kLandscapes[i].name);
        auto& cycle = backdrops[i]->Add<IngameAnim>(host, kLandscapes[i].type);
        AddSky(*backdrops[i], cycle);
        AddLand(*backdrops[i], kLandscapes[i], cycle, host, matchCamera);
    }
    backdrops.front()->SetActive(true);
    instance = root.Add<IngameShow>(backdrops);
    return **instance;
}

} // namespace vessimor
