/*
 * Builds the two cut-out figures from tables of joints and moods. BonesOf turns a figure's
 * measurements into a skeleton and ClipOf turns each mood row into a looping clip; BuildFigure
 * joins both on a node and adds a Character, which answers the clips' events by changing the face
 * sprite. ProvideCharacters registers the builders, and AddCharacter and TakeCharacter look them
 * up by name, so it has to run first. Both then go through Pose, which places the figure and
 * starts its mood.
 */
#include "shell/characters.h"

#include "core/object_pool.h"
#include "data/content_bundles.h"
#include "scene/animation/skeleton.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_sprite.h"

#include <array>
#include <stdexcept>

namespace vessimor {
namespace {

// Joints of the right-hand side, and the heights of the joints within their sprites.
struct Figure {
    std::string_view art;
    float hipY;
    Vec2 leg;
    Vec2 shoulder;
    float elbowY;
    float neckY;
    Vec2 legPivot;
    float bodyPivot, armPivot, handPivot, headPivot, facePivot;
    bool hasPonytail;
};

constexpr Figure kGrandfatherFigure{"grandfather", 88,     {24, -12}, {48, 78}, -38,    94,   {0.353F, 0.87F},
                                    0.229F,        0.722F, 0.8F,      0.183F,   0.065F, false};
constexpr Figure kWomanFigure{"woman", 110,    {19, -22}, {36, 70}, -36,     84,  {0.357F, 0.885F},
                              0.35F,   0.706F, 0.833F,    0.064F,   -0.042F, true};

// A limb or the head swings between two angles.
struct Swing {
    // The value on the beat, and so at both ends of the clip; the other one is reached halfway
    // between beats.
    float from;
    float to;
};

// Every mood is one looping clip of a few beats. Arms are in degrees outward from hanging down.
struct MoodRow {
    const char* clip;
    float beat; // seconds
    int beats;
    // The body rises by this plus 1.5 in mid-beat, and half of it is the swing of the legs: 26
    // gives a rise of 27.5 and a kick of 13.
    float hop;
    Swing head, rightArm, rightHand, leftArm, leftHand;
    const char* face;
    const char* otherFace; // for a moment: once in the clip if it is a blink, else on every beat
};

// By Mood.
constexpr std::array<MoodRow, 5> kMoods{{
    {"basic_01", 1.7F, 2, 0, {-2, 2}, {22, 28}, {-4, -14}, {22, 28}, {-4, -14}, "smile", "blink"},
    {"basic_02", 0.9F, 3, 0, {-3, 3}, {42, 52}, {55, 80}, {22, 26}, {-8, -16}, "smile", "talk"},
    {"basic_03", 0.6F, 5, 0, {2, 6}, {68, 76}, {35, 80}, {22, 26}, {-8, -16}, "smile", "blink"},
    {"cheer", 0.6F, 2, 26, {-4, 4}, {80, 102}, {40, 22}, {80, 102}, {40, 22}, "cheer", nullptr},
    {"sad", 2.4F, 1, 0, {-5, -9}, {10, 14}, {-14, -20}, {10, 14}, {-14, -20}, "sad", nullptr},
}};

// FaceChanges names its events after faces and BuildFigure adds one handler per entry here, so a
// face that a clip switches to or back to needs an entry.
constexpr std::array kFaces{"smile", "blink", "talk", "cheer", "sad"};

std::string SpritePrefix(const Figure& figure) {
    return "characters/" + std::string(figure.art) + "_";
}

// Each bone is listed after its parent and placed relative to it. ClipOf, BuildFigure and ShowFace
// refer to the bones by these names.
std::vector<Bone> BonesOf(const Figure& figure) {
    const std::string art = SpritePrefix(figure);
    std::vector<Bone> bones{
        {"body", "", art + "body", {0, figure.hipY}, {0.5F, figure.bodyPivot}, 2},
        {"head", "body", art + "head", {0, figure.neckY}, {0.5F, figure.headPivot}, 5},
        {"face", "head", art + "face_smile", {0, 0}, {0.5F, figure.facePivot}, 6},
    };
    // A leg at {24, -12} goes to {-24, -12} on the left. Only the joints are mirrored here: both
    // sides share their sprites, and BuildFigure flips the left arm and leg by scale, which
    // carries the hand along.
    for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}}) {
        const std::string side = mirror.x > 0 ? "right_" : "left_";
        bones.push_back({side + "leg", "body", art + "leg", figure.leg * mirror, figure.legPivot, 1});
        bones.push_back({side + "arm", "body", art + "arm", figure.shoulder * mirror, {0.5F, figure.armPivot}, 3});
        bones.push_back({side + "hand", side + "arm", art + "hand", {0, figure.elbowY}, {0.5F, figure.handPivot}, 4});
    }
    if (figure.hasPonytail) {
        bones.push_back({"hair", "head", art + "hair", {52, 138}, {0.182F, 0.763F}, 0});
    }
    return bones;
}

Curve Beats(const MoodRow& mood, Swing swing, float sign = 1) {
    std::vector<CurveKey> keys;
    // The number of half beats is even, so the last key equals the first and the loop closes
    // without a jump: 5 beats of 0.6 seconds give 11 keys from 0 to 3 seconds.
    for (int half = 0; half <= 2 * mood.beats; ++half) {
        keys.push_back({static_cast<float>(half) * mood.beat / 2, sign * (half % 2 == 0 ? swing.from : swing.to)});
    }
    return Curve(std::move(keys));
}

std::vector<ClipEvent> FaceChanges(const MoodRow& mood) {
    constexpr float kBlinkSeconds = 0.14F;
    std::vector<ClipEvent> events;
    if (mood.otherFace == nullptr) {
        return events;
    }
    const bool blinks = std::string_view(mood.otherFace) == "blink";
    // A blink falls in the last beat only: with two beats of 1.7 seconds it lasts from 2.04 to
    // 2.18. With three beats of 0.9 seconds, "talk" starts at 0.18, 1.08 and 1.98 and lasts 0.45
    // each time. The mood's own face is back before the clip wraps.
    for (int beat = blinks ? mood.beats - 1 : 0; beat < mood.beats; ++beat) {
        const float start = (static_cast<float>(beat) + 0.2F) * mood.beat;
        events.push_back({start, mood.otherFace});
        events.push_back({start + (blinks ? kBlinkSeconds : mood.beat / 2), mood.face});
    }
    return events;
}

// The left arm and leg turn with the sign reversed, because their rotation is not affected by
// their own mirroring scale. The left hand keeps its sign, since it hangs in an arm that is
// already mirrored.
Clip ClipOf(const MoodRow& mood, const Figure& figure) {
    const Swing kick{0, mood.hop / 2};
    Clip clip{mood.clip,
              mood.beat * static_cast<float>(mood.beats),
              true,
              {{"body", Channel::Y, Beats(mood, {0, mood.hop + 1.5F})},
               {"body", Channel::ScaleY, Beats(mood, {1, 1.02F})},
               {"head", Channel::Rotation, Beats(mood, mood.head)},
               {"right_arm", Channel::Rotation, Beats(mood, mood.rightArm)},
               {"right_hand", Channel::Rotation, Beats(mood, mood.rightHand)},
               {"left_arm", Channel::Rotation, Beats(mood, mood.leftArm, -1)},
               {"left_hand", Channel::Rotation, Beats(mood, mood.leftHand)},
               {"right_leg", Channel::Rotation, Beats(mood, kick)},
               {"left_leg", Channel::Rotation, Beats(mood, kick, -1)}},
              FaceChanges(mood)};
    if (figure.hasPonytail) {
        // The kick widens the swing of the ponytail: from 16 to -3 when cheering, from 3 to -3 in
        // the moods without a hop.
        clip.tracks.push_back({"hair", Channel::Rotation, Beats(mood, {3 + kick.to, -3})});
    }
    return clip;
}

void BuildFigure(Node& node, const Figure& figure) {
    ClipSet clips;
    for (const MoodRow& mood : kMoods) {
        clips.clips.push_back(ClipOf(mood, figure));
    }
    AddImage(node, "Shadow", "theme/glow", {0, 2}, Vec2{210, 46}).SetColor(Rgb(0x2A1440, 0.45F));
    Animator& animator = BuildSkeleton(node, BonesOf(figure), std::move(clips));
    for (const char* bone : {"left_arm", "left_leg"}) {
        node.Find(bone)->SetScale({-1, 1});
    }
    // Comes after the skeleton because enabling a Character sets its mood, which needs the
    // Animator and the face bone.
    auto& character = node.Add<Character>(SpritePrefix(figure));
    for (const char* face : kFaces) {
        animator.On(face, character, [&character, face] { character.ShowFace(face); });
    }
}

const Template& TemplateOf(std::string_view name) {
    const Template* source = ContentBundles::GetCharacterData(std::string(name));
    if (source == nullptr) {
        throw std::invalid_argument("a layout asks for a character that does not exist");
    }
    return *source;
}

// Sets place, scale and mood together, so that a figure from the pool keeps nothing of its last
// use.
Character& Pose(Node& node, Mood mood, Vec2 feet, float scale) {
    node.SetLocalPosition({feet, 0});
    node.SetScale(scale);
    auto& character = node.Get<Character>();
    character.SetMood(mood);
    return character;
}

} // namespace

void Character::SetMood(Mood mood) {
    m_Mood = mood;
    // The enum's value is the row number, so the table must keep the order of Mood; a value beyond
    // it throws.
    const MoodRow& row = kMoods.at(static_cast<std::size_t>(mood));
    // The mood before may have been cut off in mid-blink, and the cheering and sad clips have no
    // events that would change the face.
    ShowFace(row.face);
    GetNode().Get<Animator>().Play(row.clip);
}

void Character::ShowFace(std::string_view face) const {
    GetNode().Find("face")->Get<SpriteRenderer>().SetSprite(m_SpritePrefix + "face_" + std::string(face));
}

void ProvideCharacters() {
    ContentBundles::Provide(ContentBundles::Path_Character_Bundle, [] {
        return std::vector<Template>{
            {std::string(kGrandfather), [](Node& node) { BuildFigure(node, kGrandfatherFigure); }},
            {std::string(kWoman), [](Node& node) { BuildFigure(node, kWomanFigure); }},
        };
    });
}

Character& AddCharacter(Node& parent, std::string_view name, Mood mood, Vec2 feet, float scale) {
    return Pose(parent.Instantiate(TemplateOf(name)), mood, feet, scale);
}

Character& TakeCharacter(Node& parent, std::string_view name, Mood mood, Vec2 feet, float scale) {
    return Pose(ObjectPool::Instance().GetObject(TemplateOf(name), parent), mood, feet, scale);
}

} // namespace vessimor
