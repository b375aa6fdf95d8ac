/*
 * Draws the batches of BatchingRenderer with SDL's geometry call and keeps images in SDL textures.
 * Clear() starts from an opaque background, Submit() turns one batch into SDL vertices with its
 * clip and blend, and Present() shows the result. The early frames also draw an invisible pixel
 * for each kind of draw, so that the driver prepares its code ahead of play. Textures refer back
 * to the renderer that made them and tell it when they go, so it must outlive them.
 */
#include "platform/window/sdl_renderer.h"

#include "platform/graphics/batching_renderer.h"
#include "platform/log.h"

#include <SDL.h>

#include <array>
#include <stdexcept>

namespace vessimor {
namespace {

SDL_Color ToSdl(Color color) {
    // The half rounds to the nearest step, as the cast cuts off: 0.5 gives 128.0 and so 128, and 1
    // gives 255.5 and so 255. Channels must lie between 0 and 1, or the cast has no defined
    // result.
    const Color bytes = color * 255.0F + 0.5F;
    return {static_cast<Uint8>(bytes.r), static_cast<Uint8>(bytes.g), static_cast<Uint8>(bytes.b),
            static_cast<Uint8>(bytes.a)};
}

SDL_Rect ToSdl(IVec2 corner, IVec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

class SdlTexture final : public Texture {
public:
    SdlTexture(BatchingRenderer& owner, SDL_Renderer* renderer, IVec2 size)
        : m_Owner(owner), m_Size(size),
          m_Texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, m_Size.x, m_Size.y),
                    SDL_DestroyTexture) {
        if (!m_Texture) {
            throw std::runtime_error(fmt::format("no {} x {} texture: {}", m_Size.x, m_Size.y, SDL_GetError()));
        }
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }
    // The body runs before the members are destroyed, so Handle() is still valid while the owner
    // retires the texture.
    ~SdlTexture() override { m_Owner.Retire(this); }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* Handle() const { return m_Texture.get(); }
    IVec2 Size() const override { return m_Size; }

    void Write(IVec2 corner, const Image& image) override {
        const SDL_Rect area = ToSdl(corner, image.size);
        // The last argument is the length of a row in bytes; the image's rows must follow each
        // other without gaps.
        SDL_UpdateTexture(Handle(), &area, image.pixels.data(), image.size.x * Image::kPixelBytes);
    }

private:
    BatchingRenderer& m_Owner;
    // Must stay declared before m_Texture, whose creation reads it.
    IVec2 m_Size;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> m_Texture;
};

// A software driver builds the code that draws from a texture the first time it meets each kind of draw: its blend, and
// whether the texture's sides are powers of two. On a machine that has not cached that code yet, meeting a kind in the
// middle of play costs a frame tens of milliseconds long, so the frames after the first draw one invisible pixel of
// each kind, one kind a frame, while the logo shows. A side of 2 is a power of two and one of 3 is not.
struct DrawKind {
    IVec2 size;
    SDL_BlendMode blend;
};
// Four shapes for each of the two blends, which makes eight kinds: neither side a power of two,
// one of them, the other, and both.
constexpr auto kDrawKinds = std::to_array<DrawKind>({{{3, 3}, SDL_BLENDMODE_BLEND},
                                                     {{2, 3}, SDL_BLENDMODE_BLEND},
                                                     {{3, 2}, SDL_BLENDMODE_BLEND},
                                                     {{2, 2}, SDL_BLENDMODE_BLEND},
                                                     {{3, 3}, SDL_BLENDMODE_ADD},
                                                     {{2, 3}, SDL_BLENDMODE_ADD},
                                                     {{3, 2}, SDL_BLENDMODE_ADD},
                                                     {{2, 2}, SDL_BLENDMODE_ADD}});

class SdlRenderer final : public BatchingRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : m_Renderer(renderer, SDL_DestroyRenderer) {}

    IVec2 Size() const override {
        IVec2 size{0};
        SDL_GetRendererOutputSize(Handle(), &size.x, &size.y);
        return size;
    }

    std::unique_ptr<Texture> MakeTexture(const Image& image) override {
        auto texture = std::make_unique<SdlTexture>(*this, Handle(), image.size);
        texture->Write({0, 0}, image);
        return texture;
    }

    // SDL leaves the content of a new texture undefined, so the caller has to write each area
    // before drawing from it.
    std::unique_ptr<Texture> MakeTexture(IVec2 size) override {
        return std::make_unique<SdlTexture>(*this, Handle(), size);
    }

private:
    SDL_Renderer* Handle() const { return m_Renderer.get(); }

    void Clear(Color background) override {
        const SDL_Color color = ToSdl(background);
        SDL_RenderSetClipRect(Handle(), nullptr);
        // The background's own alpha is ignored.
        SDL_SetRenderDrawColor(Handle(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(Handle());
    }

    void Submit(const Batch& batch) override {
        const SDL_Rect clip = ToSdl(batch.clip.min, batch.clip.Size());
        SDL_RenderSetClipRect(Handle(), &clip);

        const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // The cast is unchecked, so a batch may hold no texture but those made by an SdlRenderer.
        SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->Handle() : nullptr;
        // SDL takes the blend from the texture when there is one, and from the renderer's draw
        // state when there is none. Setting the wrong one would leave the blend of an earlier
        // batch in force.
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(Handle(), blend);
        }

        // Clearing keeps the memory, so later batches of the same size need no new allocation.
        m_Vertices.clear();
        for (const auto& [position, uv, color] : batch.vertices) {
            m_Vertices.push_back({{position.x, position.y}, ToSdl(color), {uv.x, uv.y}});
        }
        if (SDL_RenderGeometry(Handle(), texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size())) != 0) {
            ReportFault("a batch was not drawn: {}", SDL_GetError());
        }
    }

    Image ReadBack() override {
        Image image = Image::Blank(Size());
        SDL_RenderReadPixels(Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.size.x * Image::kPixelBytes);
        return image;
    }

    void Present() override {
        // Starts once FrameCount() is above 1 and takes one kind per call. When m_WarmedKinds
        // reaches 8, nothing more is drawn.
        if (FrameCount() > 1 && m_WarmedKinds < kDrawKinds.size()) {
            WarmUp(kDrawKinds.at(m_WarmedKinds++));
        }
        SDL_RenderPresent(Handle());
    }

    // Destroying the texture draws the pixel first.
    void WarmUp(const DrawKind& kind) {
        const SdlTexture texture(*this, Handle(), kind.size);
        SDL_SetTextureBlendMode(texture.Handle(), kind.blend);
        SDL_RenderSetClipRect(Handle(), nullptr);
        // With alpha 0 both blends leave the screen as it was, whatever the unwritten texture
        // holds.
        const SDL_Color unseen{255, 255, 255, 0};
        // The triangle covers the centre of the corner pixel, (0.5, 0.5). The next centres, (1.5,
        // 0.5) and (0.5, 1.5), lie on its slanted edge, which the usual fill rule leaves out.
        const std::array<SDL_Vertex, 3> corners{
            {{{0, 0}, unseen, {0, 0}}, {{2, 0}, unseen, {1, 0}}, {{0, 2}, unseen, {0, 1}}}};
        SDL_RenderGeometry(Handle(), texture.Handle(), corners.data(), static_cast<int>(corners.size()), nullptr, 0);
    }

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Renderer;
    std::size_t m_WarmedKinds = 0;
    std::vector<SDL_Vertex> m_Vertices;
};

} // namespace

std::unique_ptr<Renderer> MakeSdlRenderer(SDL_Renderer* renderer) {
    return std::make_unique<SdlRenderer>(renderer);
}

} // namespace vessimor
