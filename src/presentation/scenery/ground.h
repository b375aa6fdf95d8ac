// Decorations on the ground: bubbling lava, a drifting lotus, a puffing plant, a rattling car and a jitter.
#pragma once

#include "scene/node.h"

#include <deque>

namespace vessimor {

class UITweener;

// Blobs swell and burst into bubbles that fade; at most one begins every minDelay seconds.
class csEffLava : public Component {
public:
    float minDelay = 0.2F;
    float minSize = 1;
    float maxSize = 1;
    float bubbleScale = 1;
    float minTime = 1;
    float maxTime = 1;
    std::vector<Ref<Node>> LavaUps;     // the blobs
    std::vector<Ref<Node>> LavaBubbles; // one for each

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Run();
    void RunLavaAnimation(std::size_t index);
    void RunAlphaTween(std::size_t index, float runtime) const;

    std::deque<std::size_t> m_availableIndexs;
};

// Drifts to one side and then the other, rests, and does it again from there.
class csLotusAnim : public Component {
public:
    float delay = 1;
    float minMoveRange = 0;
    float maxMoveRange = 0;
    float minTime = 1;
    float maxTime = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine RunMove();

    Vec3 defaultLocalPosition{0};
};

// Plays the first particle system on or beneath its node, for an animation's event.
class csEffPlant : public Component {
public:
    void playEff() const;
};

// Switches a position tween on and off at random intervals.
class CarShake : public Component {
public:
    // The switching runs on `host`, so it goes on whatever happens to the car.
    CarShake(Component& host, UITweener& shake);

    float min_TimeInterval = 2;
    float max_TimeInterval = 5;

private:
    void OnStart() override;
    static Routine Co_Toggle(Ref<CarShake> car);

    Ref<Component> m_Host;
    Ref<UITweener> m_TweenPosition;
};

// Jitters for a moment each time it is switched on.
class Shake : public Component {
    void OnCreate() override;
    void OnEnable() override;
    Routine Co_Jitter();

    Vec3 obj_pos{0};
};

} // namespace vessimor
