/*
 * Builds moving decorations by adding an image and attaching the components that carry it along.
 */
#include "presentation/scenery/fliers.h"

#include "presentation/scenery/motion_path.h"
#include "presentation/scenery/sky.h"
#include "scene/animation/frame_animation.h"
#include "ui/ui_sprite.h"

namespace vessimor {

UISprite& AddDriftingCloud(Node& parent, std::string_view sprite, Vec2 position, float speed, Node& limit) {
    UISprite& cloud = AddImage(parent, "Cloud", sprite, position);
    auto& drift = cloud.GetNode().Add<CloudAnim>();
    drift.LimitPivot = limit;
    drift.Speed = speed;
    return cloud;
}

Node& AddFlier(Node& parent, const std::vector<std::string>& frames, float framesPerSecond, std::vector<Vec3> points,
               float speed) {
    // The path sits on this node and not on the flier, so it stays put while the flier follows it.
    // Both lists need an entry, since at(0) throws on an empty one, and the first point is read
    // before the points are moved away.
    Node& way = parent.AddChild("Way");
    Node& flier = AddImage(way, "Flier", frames.at(0), Vec2(points.at(0))).GetNode();
    flier.Add<FrameAnimation>(frames, framesPerSecond);
    auto& follower = flier.Add<FollowMotionPath>();
    follower.motionPath = way.Add<MotionPath>(std::move(points));
    follower.speed = speed;
    follower.loop = true;
    return flier;
}

} // namespace vessimor
