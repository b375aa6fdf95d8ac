/*
 * Turns the node a little each step; fmod keeps the angle within one turn, with its sign.
 */
#include "presentation/widgets/rotate.h"

#include <cmath>

namespace vessimor {

void Rotate::OnUpdate() {
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + Speed * kStepSeconds, 360.0F));
}

} // namespace vessimor
