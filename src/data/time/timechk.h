// Notes how long the game took to start, and whether it was put aside meanwhile. It outlives the logo scene.
#pragma once

#include "platform/per_run.h"
#include "scene/component.h"

namespace vessimor {

class Timechk : public Component {
public:
    static inline PerRun<Ref<Timechk>> instance;

    // Removes the object, if there is one.
    static void Destroy();

    float LogoTime = 0; // Real seconds.
    bool isLoadingChek = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override { isLoadingChek = isLoadingChek && !paused; }
};

} // namespace vessimor
