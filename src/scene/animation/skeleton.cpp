#include "scene/animation/skeleton.h"

#include "scene/drawing/sprite_renderer.h"

namespace vessimor {

Animator& BuildSkeleton(Node& figure, std::span<const Bone> bones, ClipSet clips) {
    // Small enough that a figure stays between whatever is in front of it and behind it.
    constexpr float kDepthPerOrder = -0.001F;
    for (const Bone& bone : bones) {
        Node& parent = bone.parent.empty() ? figure : *Ref<Node>(figure.Find(bone.parent));
        const float z = figure.Position().z + static_cast<float>(bone.order) * kDepthPerOrder - parent.Position().z;
        parent.AddChild(bone.name, bone.joint, z).Add<SpriteRenderer>(bone.sprite, 1.0F).SetPivot(bone.pivot);
    }
    return figure.Add<Animator>(std::move(clips));
}

} // namespace vessimor
