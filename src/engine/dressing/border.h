// The golden rim around the board's tiles and around every hole among them.
#pragma once

#include "core/stage.h"
#include "scene/drawing/mesh_renderer.h"

namespace vessimor {

class Border : public Component {
public:
    using Path = std::vector<Vec2>;

    static Border& Build(Node& field);

    // One closed path for each edge, through every corner of a cell on it, with the tiles to its right. Lengths are in
    // cells, y grows downward, and cell (0, 0) lies between (0, 0) and (1, 1). Tiles that touch by a corner share a
    // path.
    static std::vector<Path> TraceOutlines(const PerCell<bool>& tiles);

    void SetBorderMesh(const PerCell<bool>& tiles);

private:
    Ref<MeshRenderer> m_Rim;
    Ref<MeshRenderer> m_Shadow;
};

} // namespace vessimor
