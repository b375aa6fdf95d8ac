// Shows triangles in the node's space, textured with one sprite or plainly coloured.
#pragma once

#include "scene/drawing/drawable.h"

namespace vessimor {

struct Sprite;

struct Mesh {
    std::vector<Vertex> vertices; // uv runs from (0, 0) at the sprite's top left to (1, 1)
    std::vector<int> indices;     // three to a triangle
};

class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(std::string_view sprite = "");

    const Mesh& GetMesh() const { return m_Mesh; }
    void SetMesh(Mesh mesh) { m_Mesh = std::move(mesh); }

    void Draw(Canvas& canvas) const override;

private:
    const Sprite* m_Sprite;
    Mesh m_Mesh;
};

} // namespace vessimor
