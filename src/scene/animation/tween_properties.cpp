/*
 * Supplies the ready-made tweens for nodes and drawables. Each Property pairs a getter and a
 * setter that pack a value into four lanes, and each factory joins one with a mask of the lanes to
 * change, the goal and the time. The Tween built here is only returned; its getter and setter are
 * called once it plays.
 */
#include "scene/animation/tween.h"

#include "scene/drawing/drawable.h"

namespace vessimor {
namespace {

using Value = Tween::Value;

// Bit n stands for lane n of the value, matching the shift by lane in Tween::Begin and
// Tween::Apply.
constexpr unsigned kX = 1;
constexpr unsigned kY = 2;
constexpr unsigned kZ = 4;
constexpr unsigned kW = 8;

// The cast is unchecked, so properties built on it may only be paired with a Node, as the
// factories below do through their parameter types.
Node& AsNode(Object& object) {
    return static_cast<Node&>(object);
}

constexpr Tween::Property kPosition{[](Object& o) { return Value(AsNode(o).Position(), 0); },
                                    [](Object& o, Value v) { AsNode(o).SetPosition(Vec3(v)); }};
constexpr Tween::Property kLocalPosition{[](Object& o) { return Value(AsNode(o).LocalPosition(), 0); },
                                         [](Object& o, Value v) { AsNode(o).SetLocalPosition(Vec3(v)); }};
constexpr Tween::Property kScale{[](Object& o) { return Value(AsNode(o).Scale(), 0, 0); },
                                 [](Object& o, Value v) { AsNode(o).SetScale(Vec2(v)); }};
constexpr Tween::Property kAngles{[](Object& o) { return Value(AsNode(o).Angles(), 0); },
                                  [](Object& o, Value v) { AsNode(o).SetAngles(Vec3(v)); }};
// The same accessors with a period, which makes Begin move the goal to the nearest equivalent
// angle.
constexpr Tween::Property kNearestAngles{kAngles.get, kAngles.set, 360};
// The single number fills all lanes, but only x is masked in and read back.
constexpr Tween::Property kNodeAlpha{[](Object& o) { return Value(AsNode(o).Alpha()); },
                                     [](Object& o, Value v) { AsNode(o).SetAlpha(v.x); }};
constexpr Tween::Property kColor{[](Object& o) { return static_cast<Drawable&>(o).GetColor(); },
                                 [](Object& o, Value v) { static_cast<Drawable&>(o).SetColor(v); }};

} // namespace

Tween TweenMove(Node& node, Vec3 to, float seconds) {
    return {node, kPosition, kX | kY | kZ, Value(to, 0), seconds};
}

Tween TweenMoveX(Node& node, float to, float seconds) {
    // The goal is copied to every lane; the mask keeps y and z from being driven to it.
    return {node, kPosition, kX, Value(to), seconds};
}

Tween TweenMoveY(Node& node, float to, float seconds) {
    return {node, kPosition, kY, Value(to), seconds};
}

Tween TweenLocalMove(Node& node, Vec3 to, float seconds) {
    return {node, kLocalPosition, kX | kY | kZ, Value(to, 0), seconds};
}

Tween TweenLocalMoveX(Node& node, float to, float seconds) {
    return {node, kLocalPosition, kX, Value(to), seconds};
}

Tween TweenLocalMoveY(Node& node, float to, float seconds) {
    return {node, kLocalPosition, kY, Value(to), seconds};
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
    return {node, kScale, kX | kY, Value(to, 0, 0), seconds};
}

Tween TweenScale(Node& node, float to, float seconds) {
    return {node, kScale, kX | kY, Value(to), seconds};
}

Tween TweenScaleX(Node& node, float to, float seconds) {
    return {node, kScale, kX, Value(to), seconds};
}

Tween TweenScaleY(Node& node, float to, float seconds) {
    return {node, kScale, kY, Value(to), seconds};
}

Tween TweenRotate(Node& node, float degrees, float seconds) {
    // From 30 to 330 this turns back by 60 and ends at -30.
    return {node, kNearestAngles, kZ, Value(degrees), seconds};
}

Tween TweenSpin(Node& node, float degrees, float seconds) {
    // Without a period the goal is taken literally: from 90 to 720 the node turns through 630
    // degrees.
    return {node, kAngles, kZ, Value(degrees), seconds};
}

Tween TweenAngles(Node& node, Vec3 degrees, float seconds) {
    return {node, kAngles, kX | kY | kZ, Value(degrees, 0), seconds};
}

Tween TweenAlpha(Node& node, float to, float seconds) {
    return {node, kNodeAlpha, kX, Value(to), seconds};
}

Tween TweenAlpha(Drawable& drawable, float to, float seconds) {
    // Only the fourth lane moves. The other three are re-read and written back on each step, so
    // colour changes made meanwhile survive.
    return {drawable, kColor, kW, Value(to), seconds};
}

Tween TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return {owner, from, to, seconds, std::move(apply)};
}

} // namespace vessimor
