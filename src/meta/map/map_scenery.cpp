/*
 * Builds the props of a map row, gives each its movement by name, and keeps finished landscapes
 * for when the row shows them again. Show builds a landscape once through AddProps, which finds
 * each prop's entry in kKinds and calls its animate function. Some movements loop by themselves;
 * hops, turns and glints join the list of a Director higher up, and the reactions to weather wait
 * for the row's Gusts. DirectScenery must therefore run on the map before the rows beneath it are
 * filled.
 */
#include "meta/map/map_scenery.h"

#include "platform/random.h"
#include "presentation/scenery/animation_manager.h"
#include "presentation/scenery/fliers.h"
#include "presentation/scenery/ground.h"
#include "presentation/scenery/sky.h"
#include "presentation/scenery/weather_reactions.h"
#include "presentation/widgets/rotate.h"
#include "scene/animation/frame_animation.h"
#include "scene/drawing/particle_system.h"
#include "ui/layout.h"
#include "ui/ui_sprite.h"

#include <algorithm>

namespace vessimor {
namespace {

using Property = UITweener::Property;
using Style = UITweener::Style;

constexpr const char* kGlint = "Glint";
constexpr Spread kCalmSeconds{12, 30};
constexpr float kGustSeconds = 8;

// Registered under kGlint, the name that Glitter gives its actors, so both must go on using the
// same constant.
void BuildGlint(Node& node) {
    UISprite& star = AddImage(node, "Star", "map/glint");
    star.SetEnabled(false);
    star.GetNode().Add<UITweener>(UITweener::Motion{Property::Scale, Vec2{0}, Vec2{1}, 0.35F, Style::PingPong});
    node.Add<MyTweenerActor>().IsPublicObj = true;
}

class Director : public AnimationManager {
public:
    explicit Director(Node& middle) {
        EarlyEffectActors = {{kGlint, BuildGlint}};
        WorldCamera = middle;
        NearDistance = kCanvasSize.y / 2;
    }

private:
    void OnEnable() override { OnPlay(); }
};

// Decorations know rough weather as rain, and its passing as wind.
class Gusts : public Component {
    void OnEnable() override { StartRoutine(Co_Blow()); }

    // A round lasts 20 to 38 seconds: a calm of 12 to 30, then a gust of 8. Each set of props
    // draws its own calms, so the rows are not struck in step.
    Routine Co_Blow() {
        while (true) {
            co_await Seconds(DecorRandom().Range(kCalmSeconds.from, kCalmSeconds.to));
            Tell(WeatherType::Rain);
            co_await Seconds(kGustSeconds);
            Tell(WeatherType::Wind);
            Tell(WeatherType::Sun);
        }
    }

    // Looks the decorations up at each change instead of keeping a list, so props added later are
    // told as well.
    void Tell(WeatherType weather) const {
        for (RotAnim* tree : GetNode().FindAllInChildren<RotAnim>()) {
            tree->ChageWeather(weather);
        }
        for (CandleAnim* chimney : GetNode().FindAllInChildren<CandleAnim>()) {
            chimney->ChageWeather(weather);
        }
        for (FlagAnim* flag : GetNode().FindAllInChildren<FlagAnim>()) {
            flag->ChagneWeather(weather, true);
        }
        for (BatAnim* bat : GetNode().FindAllInChildren<BatAnim>()) {
            bat->WeatherChange(weather);
        }
    }
};

// The search happens once, while the prop is being built. Without a Director above it the actor
// joins no list, and a Director added later does not pick it up.
void LeaveToDirector(WorldObjectAnimation& actor) {
    if (auto* director = actor.GetNode().FindInParents<Director>()) {
        director->AnimationObjs.emplace_back(actor);
    }
}

// The frames wait, switched off, for the weather.
Node& AddResting(Node& parent, const std::string& name, Vec2 position, float framesPerSecond) {
    const std::string sprite = "map/" + name;
    Node& node = AddImage(parent, name, sprite + "_rest", position).GetNode();
    node.Add<FrameAnimation>(std::vector{sprite + "_up", sprite + "_down"}, framesPerSecond).SetEnabled(false);
    node.Get<UISprite>().SetSprite(sprite + "_rest");
    return node;
}

void SwayInWind(Node& tree) {
    // If 2.4 is drawn, a calm swing takes 2.4 seconds and a gust swing 1.2, though it is wider:
    // from 4 to -1.5 instead of 1.5 to -1.5. The random length keeps neighbouring trees out of
    // step.
    const float seconds = DecorRandom().Range(1.8F, 2.8F);
    // Calm and gust share one end of the swing, which is where they take over from each other.
    tree.Add<UITweener>(UITweener::Motion{Property::Rotation, Vec2{1.5F}, Vec2{-1.5F}, seconds, Style::PingPong});
    tree.Add<RotAnim>(RotAnim::Swing{4, -1.5F, seconds / 2});
}

void ShedPetals(Node& tree) {
    SwayInWind(tree);
    // At 0.6 a second and 3 to 4 seconds of life, about two petals are in the air at a time. They
    // fade in over the first tenth of their life and out over the last three tenths.
    tree.AddChild("Petals", {0, 56})
        .Add<ParticleSystem>(Emitter{.sprites = {"map/petal"},
                                     .rate = 0.6F,
                                     .duration = 10,
                                     .loop = true,
                                     .playOnEnable = true,
                                     .box = {70, 30},
                                     .direction = {230, 280},
                                     .speed = {14, 24},
                                     .lifetime = {3, 4},
                                     .size = {11, 15},
                                     .rotation = {0, 360},
                                     .spin = {-90, 90},
                                     .alphaOverLife = {{0, 0}, {0.1F, 1}, {0.7F, 1}, {1, 0}}});
}

void Smoke(Node& house) {
    // Offsets on a prop count from its foot, where AddProps puts the pivot, and shrink with its
    // scale: at 0.9 the chimney is 117 above the foot instead of 130.
    Node& chimney = house.AddChild("Chimney", {36, 130});
    chimney.Add<ParticleSystem>(Emitter{.sprites = {"map/smoke"},
                                        .rate = 1.5F,
                                        .duration = 2,
                                        .loop = true,
                                        .playOnEnable = true,
                                        .direction = {85, 100},
                                        .speed = {16, 20},
                                        .lifetime = {2.4F, 3},
                                        .size = {24, 32},
                                        .spin = {-20, 20},
                                        .sizeOverLife = {{0, 0.35F}, {1, 1.1F}},
                                        .alphaOverLife = {{0, 0.9F}, {0.5F, 0.7F}, {1, 0}}});
    chimney.Add<CandleAnim>(8.0F);
}

void Graze(Node& sheep) {
    sheep.Add<Spring>().RepeatTime = 0.1F;
    auto& hop = sheep.Add<Jump>();
    hop.RepeatTime = 0.25F;
    LeaveToDirector(hop);
    LeaveToDirector(sheep.Add<Reverse>());
}

void Float(Node& node) {
    auto& bob = node.Add<Dounce>();
    bob.UpMove = bob.DownMove = 3;
    bob.RepeatTime = DecorRandom().Range(0.9F, 1.3F);
    bob.IsLoop = true;
}

void Sail(Node& boat) {
    Float(boat);
    auto& roll = boat.Add<Rocking>();
    roll.RotateZ_Max = 4;
    roll.RotateZ_Min = -4;
    roll.RepeatTime = 1.7F;
    roll.IsLoop = true;
}

void Paddle(Node& duck) {
    Float(duck);
    LeaveToDirector(duck.Add<Reverse>());
}

void Drift(Node& lily) {
    auto& drift = lily.Add<csLotusAnim>();
    drift.minMoveRange = 2;
    drift.maxMoveRange = 4;
    drift.minTime = 3;
    drift.maxTime = 5;

    auto& bubbles = lily.Add<csEffLava>();
    bubbles.LavaUps = {AddImage(lily, "Bubble", "map/bubble", {32, 8}).GetNode()};
    bubbles.LavaBubbles = {AddImage(lily, "Burst", "map/bubble", {32, 8}).GetNode()};
    bubbles.minDelay = DecorRandom().Range(4.0F, 7.0F);
    bubbles.minSize = 0.3F;
    bubbles.maxSize = 0.5F;
    bubbles.bubbleScale = 1.8F;
}

void Glitter(Node& crystal) {
    auto& glint = crystal.AddChild("Tip", {-4, 62}).Add<EffectActpr>();
    glint.EffectName = kGlint;
    LeaveToDirector(glint);
}

void TurnSails(Node& windmill) {
    AddImage(windmill, "Sails", "map/windmill_sails", {0, 118}).GetNode().Add<Rotate>(-30.0F);
}

void Shine(Node& lighthouse) {
    AddImage(lighthouse, "Lamp", "map/lamp", {0, 128}).GetNode().Add<LightAnim>();
}

void HouseBat(Node& mine) {
    constexpr Vec2 kPerch{0, 66};
    // Two bats share the perch. One rests in view; the other starts hidden, carries the flight
    // path and is given the resting one to work with.
    Node& perched = AddResting(mine, "bat", kPerch, 8);
    Node& flying = AddResting(mine, "bat", kPerch, 8);
    flying.Get<UISprite>().SetEnabled(false);
    auto& bat = flying.Add<BatAnim>(perched, "map/bat_rest");
    bat.OutPosition = {{{70, 110}, 1.5F}, {{130, 80}, 1.5F}, {{60, 150}, 1.5F}, {{-40, 120}, 2}};
    bat.InPosition = {{{-20, 90}, 0.8F}};
}

void FlyFlags(Node& castle) {
    for (const float side : {-1.0F, 1.0F}) {
        AddResting(castle, "flag", {side * 27, 96}, 5).Add<FlagAnim>("map/flag_rest");
    }
}

struct Kind {
    std::string_view prefix;
    float below; // how much of the picture is below the foot
    void (*animate)(Node&) = nullptr;
};

// The first matching prefix wins, so tree_blossom must stay above tree, or blossom trees would
// sway without shedding petals. The last entry takes what the others leave, such as bush and
// mountain, and must stay last: AddProps relies on the search always finding an entry.
constexpr auto kKinds = std::to_array<Kind>({
    {"tree_blossom", 12, ShedPetals},
    {"tree", 12, SwayInWind},
    {"pine", 12, SwayInWind},
    {"house", 16, Smoke},
    {"sheep", 8, Graze},
    {"boat", 12, Sail},
    {"duck", 8, Paddle},
    {"lily", 16, Drift},
    {"crystal", 12, Glitter},
    {"windmill", 16, TurnSails},
    {"lighthouse", 14, Shine},
    {"mine", 4, HouseBat},
    {"castle", 16, FlyFlags},
    {"", 10},
});

void AddButterfly(Node& parent) {
    // The path ends where it starts, at {60, 30}, so that one round can pass into the next without
    // a jump. Frame 7 comes twice because the wings pass through it both ways.
    AddFlier(parent, {"map/butterfly_10", "map/butterfly_7", "map/butterfly_3", "map/butterfly_7"}, 14,
             {{60, 30, 0}, {-40, 90, 0}, {-130, 10, 0}, {-20, -170, 0}, {150, -190, 0}, {200, -60, 0}, {60, 30, 0}},
             DecorRandom().Range(36.0F, 48.0F));
}

} // namespace

void DirectScenery(Node& map) {
    map.Add<Director>(map);
}

void AddProps(Node& parent, std::span<const Prop> props) {
    for (const Prop& prop : props) {
        const Kind& kind =
            *std::ranges::find_if(kKinds, [&](const Kind& k) { return prop.name.starts_with(k.prefix); });
        // The actors scale and move the picture, so its size and place are on a node of their own.
        Node& stand = parent.AddInactiveChild(std::string(prop.name));
        stand.SetLocalXY(prop.foot);
        stand.SetScale(prop.scale);
        UISprite& picture = AddImage(stand, "Picture", "map/" + stand.Name());
        // Puts the node's origin at the prop's foot, so that it scales and sways about the ground.
        // A tree picture 120 high with 12 below the foot would get a pivot of 0.1.
        picture.SetPivot({0.5F, kind.below / picture.Size().y});
        if (kind.animate != nullptr) {
            kind.animate(picture.GetNode());
        }
        // Switched on last, because the animate functions fill in fields after adding a component,
        // and these must be set before it starts.
        stand.SetActive(true);
    }
    parent.Add<Gusts>();
}

void MapScenery::Show(Landscape landscape) {
    Ref<Node>& shown = m_Landscapes.at(static_cast<std::size_t>(landscape));
    if (!shown) {
        shown = GetNode().AddInactiveChild("Props");
        AddProps(*shown, PropsOf(landscape));
        if (landscape == Landscape::Village || landscape == Landscape::Castle) {
            AddButterfly(*shown);
        }
    }
    for (const Ref<Node>& props : m_Landscapes) {
        if (props) {
            // Going from Village to Lake and back builds each once; the return only switches
            // nodes. At most one landscape is active, so the hidden ones run no gusts.
            props->SetActive(props.Get() == shown.Get());
        }
    }
}

} // namespace vessimor
