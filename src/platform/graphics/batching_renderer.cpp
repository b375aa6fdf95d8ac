/*
 * Collects draws into batches that agree in texture, blend and clip, and keeps them in drawing
 * order until HandOver() passes them to the backend. EndFrame() and ReadPixels() hand over, and so
 * does Retire() when an open batch uses the texture. Chores run first, so what they write into
 * textures is there before a batch is submitted.
 */
#include "platform/graphics/batching_renderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace vessimor {

void BatchingRenderer::BeginFrame(Color background) {
    ++m_FrameCount;
    m_BatchCount = 0;
    // Draws left from a frame that was never ended are dropped here, but its chores stay queued.
    m_Open = 0;
    m_Clip = m_Frame = {Vec2(0), Vec2(Size())};
    Clear(background);
}

void BatchingRenderer::SetClip(const std::optional<Rect>& pixels) {
    const Rect wanted = pixels.value_or(m_Frame);
    // A clip wholly outside the frame comes out with max at or below min, which Draw() turns away.
    m_Clip = {glm::round(glm::max(wanted.min, m_Frame.min)), glm::round(glm::min(wanted.max, m_Frame.max))};
}

void BatchingRenderer::Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    if (indices.empty() || m_Clip.max.x <= m_Clip.min.x || m_Clip.max.y <= m_Clip.min.y) {
        return;
    }
    // Only the last batch may grow: joining an earlier one would put this draw beneath those made
    // since.
    Batch* batch = m_Open > 0 ? &m_Batches[m_Open - 1] : nullptr;
    if (!batch || texture != batch->texture || blend != batch->blend || m_Clip != batch->clip) {
        batch = &Open();
        batch->texture = texture;
        batch->blend = blend;
        batch->clip = m_Clip;
    }
    const int first = static_cast<int>(batch->vertices.size());
    for (const Vertex& vertex : vertices) {
        // An ease that overshoots can push a colour past its range.
        batch->vertices.push_back({vertex.position, vertex.uv, glm::clamp(vertex.color, 0.0F, 1.0F)});
    }
    for (const int index : indices) {
        // With four vertices already in the batch, index 2 becomes 6.
        batch->indices.push_back(first + index);
    }
}

void BatchingRenderer::BeforeDrawing(std::function<void()> chore) {
    m_Chores.push_back(std::move(chore));
}

Image BatchingRenderer::ReadPixels() {
    HandOver();
    return ReadBack();
}

void BatchingRenderer::EndFrame() {
    HandOver();
    m_LastBatchCount = m_BatchCount;
    Present();
}

void BatchingRenderer::Retire(const Texture* texture) {
    // Slots past m_Open still hold texture pointers from earlier use, so they are left out.
    const auto open = std::span(m_Batches).first(m_Open);
    if (std::ranges::any_of(open, [&](const Batch& batch) { return batch.texture == texture; })) {
        HandOver();
    }
}

BatchingRenderer::Batch& BatchingRenderer::Open() {
    if (m_Open > 0 && m_Batches[m_Open - 1].indices.empty()) {
        return m_Batches[m_Open - 1];
    }
    if (m_Open == m_Batches.size()) {
        m_Batches.emplace_back();
    }
    Batch& batch = m_Batches[m_Open++];
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void BatchingRenderer::HandOver() {
    // A chore that a chore asks for waits for the next time.
    for (const auto& chore : std::exchange(m_Chores, {})) {
        chore();
    }
    for (const Batch& batch : std::span(m_Batches).first(m_Open)) {
        if (!batch.indices.empty()) {
            Submit(batch);
            ++m_BatchCount;
        }
    }
    m_Open = 0;
}

} // namespace vessimor
