// What every renderer shares: gathering draws that have the same texture, blend and clip into one batch, and holding
// the batches until the frame is shown or read. A texture may then change until the end of the frame without
// making a graphics driver stop to draw what was drawn from it before.
#pragma once

#include "platform/graphics/renderer.h"

namespace vessimor {

class BatchingRenderer : public Renderer {
public:
    void BeginFrame(Color background) final;
    void SetClip(const std::optional<Rect>& pixels) final;
    void Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) final;
    void BeforeDrawing(std::function<void()> chore) final;
    Image ReadPixels() final;
    void EndFrame() final;

    // A texture must tell this as it goes: what has been drawn from it is carried out first.
    void Retire(const Texture* texture);

    int BatchCount() const final { return m_LastBatchCount; }
    int FrameCount() const final { return m_FrameCount; }

protected:
    struct Batch {
        const Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        Rect clip; // whole pixels inside the frame, never empty
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    virtual void Clear(Color background) = 0;
    virtual void Submit(const Batch& batch) = 0;
    virtual Image ReadBack() = 0;
    virtual void Present() = 0;

private:
    Batch& Open();
    void HandOver();

    std::vector<Batch> m_Batches; // the frame's, with room for more beyond m_Open
    std::size_t m_Open = 0;       // how many of them are in use
    std::vector<std::function<void()>> m_Chores;
    Rect m_Frame;
    Rect m_Clip;
    int m_BatchCount = 0;
    int m_LastBatchCount = 0;
    int m_FrameCount = 0;
};

} // namespace vessimor
