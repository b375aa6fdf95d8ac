// Cut-out figures: sprites on a tree of bones, moved by an animator's clips.
#pragma once

#include "scene/animation/animator.h"

#include <span>

namespace vessimor {

struct Bone {
    std::string name;
    std::string parent; // an earlier bone, or "" for the figure's node
    std::string sprite;
    Vec2 joint{0, 0};       // art units from the parent's joint, y up
    Vec2 pivot{0.5F, 0.5F}; // where the joint is in the sprite: (0, 0) is bottom left
    int order = 0;          // among all the figure's bones; higher is in front
};

// Makes a node for each bone, named like it and carrying a SpriteRenderer, and adds the animator to `figure`.
// The figure is measured in art units, so it fits the UI as it is; scale it by kWorldArtUnit for the world.
Animator& BuildSkeleton(Node& figure, std::span<const Bone> bones, ClipSet clips);

} // namespace vessimor
