#include "platform/graphics/batching_renderer.h"

#include <glm/common.hpp>

namespace vessimor {

void BatchingRenderer::BeginFrame(Color background) {
    ++m_FrameCount;
    m_BatchCount = 0;
    m_Batch.vertices.clear();
    m_Batch.indices.clear();
    m_Clip = m_Frame = {Vec2(0), Vec2(Size())};
    Clear(background);
}

void BatchingRenderer::SetClip(const std::optional<Rect>& pixels) {
    const Rect wanted = pixels.value_or(m_Frame);
    m_Clip = {glm::round(glm::max(wanted.min, m_Frame.min)), glm::round(glm::min(wanted.max, m_Frame.max))};
}

void BatchingRenderer::Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    if (indices.empty() || m_Clip.max.x <= m_Clip.min.x || m_Clip.max.y <= m_Clip.min.y) {
        return;
    }
    if (texture != m_Batch.texture || blend != m_Batch.blend || m_Clip != m_Batch.clip) {
        Flush();
        m_Batch.texture = texture;
        m_Batch.blend = blend;
        m_Batch.clip = m_Clip;
    }
    const int first = static_cast<int>(m_Batch.vertices.size());
    for (const Vertex& vertex : vertices) {
        // An ease that overshoots can push a colour past its range.
        m_Batch.vertices.push_back({vertex.position, vertex.uv, glm::clamp(vertex.color, 0.0F, 1.0F)});
    }
    for (const int index : indices) {
        m_Batch.indices.push_back(first + index);
    }
}

Image BatchingRenderer::ReadPixels() {
    Flush();
    return ReadBack();
}

void BatchingRenderer::EndFrame() {
    Flush();
    m_LastBatchCount = m_BatchCount;
    Present();
}

void BatchingRenderer::Flush() {
    if (m_Batch.indices.empty()) {
        return;
    }
    Submit(m_Batch);
    ++m_BatchCount;
    m_Batch.vertices.clear();
    m_Batch.indices.clear();
}

} // namespace vessimor
