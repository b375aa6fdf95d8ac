/*
 * Draws each index triple as its own polygon, with uv mapped from the sprite's unit square into
 * its part of the texture.
 */
#include "scene/drawing/mesh_renderer.h"

#include "scene/drawing/canvas.h"

#include <array>

namespace vessimor {

MeshRenderer::MeshRenderer(std::string_view sprite) : m_Sprite(FindSprite(sprite)) {}

void MeshRenderer::Draw(Canvas& canvas) const {
    const Texture* texture = m_Sprite != nullptr ? &m_Sprite->GetTexture() : nullptr;
    const Rect uv = m_Sprite != nullptr ? m_Sprite->uv : Rect{};
    std::array<Vertex, 3> triangle;
    // One or two indices left at the end are ignored; an index beyond the vertices throws from
    // `at`.
    for (std::size_t first = 0; first + triangle.size() <= m_Mesh.indices.size(); first += triangle.size()) {
        for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
            triangle[corner] = m_Mesh.vertices.at(m_Mesh.indices[first + corner]);
            triangle[corner].uv = uv.min + triangle[corner].uv * uv.Size();
        }
        canvas.DrawPolygon(texture, triangle);
    }
}

} // namespace vessimor
