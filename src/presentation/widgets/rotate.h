// Spins its node for as long as it is enabled.
#pragma once

#include "scene/node.h"

namespace vessimor {

class Rotate : public Component {
public:
    explicit Rotate(float speed = 60) : Speed(speed) {}

    // Degrees a second, anticlockwise.
    float Speed;

private:
    void OnUpdate() override;
};

} // namespace vessimor
