// Starts one clip of an animator afresh each time a piece of the map's scenery is shown.
#pragma once

#include "scene/animation/animator.h"

#include <string>
#include <utility>

namespace vessimor {

class WorldMapAnimSelecter : public Component {
public:
    WorldMapAnimSelecter(Animator& animator, std::string clip) : anim(animator), animName(std::move(clip)) {}

private:
    void OnEnable() override { anim->Play(animName); }

    Ref<Animator> anim;
    std::string animName;
};

} // namespace vessimor
