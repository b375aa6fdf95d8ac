// The fixture for tests that need a running world: headless devices, a virtual clock and a way to let time pass.
#pragma once

#include "platform/devices.h"
#include "scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vessimor {

// What a test's probes write down as the world calls them, in order.
using Journal = std::vector<std::string>;

class WorldTest : public testing::Test {
protected:
    Node& Root() const { return world.SceneRoot(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world.Step();
        }
    }

    void Wait(float seconds) { Step(StepsIn(seconds)); }

    Devices devices;
    World world{devices};
};

} // namespace vessimor
