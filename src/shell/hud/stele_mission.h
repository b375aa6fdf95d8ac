// The picture of a found stele on its way to the goal slot, and the rays that turn behind it once it has broken open.
#pragma once

#include "scene/node.h"

#include <array>

namespace vessimor {

class SteleMission : public Component {
public:
    // Gives an empty node the picture and its rays.
    static void Build(Node& node);

    void ShowRotObj();

private:
    void OnDisable() override;

    std::array<Ref<Node>, 2> RotSprite;
};

} // namespace vessimor
