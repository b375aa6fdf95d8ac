// The life of the world map: trees sway, sheep hop, chimneys smoke, and now and then a gust goes through it all.
#pragma once

#include "meta/map/map_props.h"
#include "scene/node.h"

#include <array>

namespace vessimor {

// Sets off the animals and glints of all the scenery beneath a node that stays in the middle of the screen.
void DirectScenery(Node& map);

// The props of one row. Rows are recycled, so each keeps the landscapes that it has shown.
class MapScenery : public Component {
public:
    void Show(Landscape landscape);

private:
    std::array<Ref<Node>, kLandscapeCount> m_Landscapes;
};

// Stands the props on the node and brings them to life.
void AddProps(Node& parent, std::span<const Prop> props);

} // namespace vessimor
