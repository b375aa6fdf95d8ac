#include "platform/graphics/text.h"

#include "platform/current.h"
#include "platform/graphics/text_layout.h"
#include "platform/per_run.h"

#include <glm/common.hpp>

#include <algorithm>
#include <list>
#include <map>

namespace vessimor {
namespace {

constexpr int kPageSide = 896;
constexpr int kLongestSide = 4096;
constexpr std::size_t kPagesKept = 2;
constexpr std::size_t kMeasuresKept = 2000;

// Clear pixels around each picture, so that filtering never reaches a neighbour.
constexpr float kPadding = 2;

struct Request {
    TextStyle style;
    TextBox box;
    float pixelsPerUnit = 0;

    bool operator==(const Request&) const = default;
};

// A texture filled with pictures in rows. It is only ever emptied as a whole.
class Page {
public:
    explicit Page(IVec2 size) : m_Texture(CurrentRenderer().MakeTexture(Image::Blank(size))) {}

    void MarkUsed() { m_LastUsed = CurrentRenderer().FrameCount(); }
    int LastUsed() const { return m_LastUsed; }

    bool TryAdd(const Image& image, TextPicture& picture) {
        const IVec2 size = m_Texture->Size();
        const bool fitsInRow = m_Cursor.x + image.size.x <= size.x;
        const IVec2 corner = fitsInRow ? m_Cursor : IVec2(0, m_Bottom);
        const IVec2 end = corner + image.size;
        if (end.x > size.x || end.y > size.y) {
            return false;
        }
        m_Cursor = {end.x, corner.y};
        m_Bottom = std::max(m_Bottom, end.y);
        m_Texture->Write(corner, image);
        picture.texture = m_Texture.get();
        picture.uv = {Vec2(corner) / Vec2(size), Vec2(end) / Vec2(size)};
        return true;
    }

private:
    std::unique_ptr<Texture> m_Texture;
    IVec2 m_Cursor{0};
    int m_Bottom = 0;
    int m_LastUsed = 0;
};

class TextCache {
public:
    void SetFont(TextFont font) {
        m_Font = std::move(font);
        m_Pictures.clear();
        m_Measures.clear();
    }

    TextPicture Render(std::string_view text, const Request& request) {
        const Cached& cached = Find(m_Pictures, text, request, [&] { return Paint(text, request); });
        cached.page->MarkUsed();
        return cached.picture;
    }

    Vec2 Measure(std::string_view text, const Request& request) {
        if (m_Measures.size() > kMeasuresKept) {
            m_Measures.clear();
        }
        return Find(m_Measures, text, request,
                    [&] { return TextLayout(text, request.style, request.box, m_Font).Size(); });
    }

private:
    struct Cached {
        TextPicture picture;
        Page* page = nullptr;
    };

    template <class Value>
    using ByText = std::multimap<std::string, std::pair<Request, Value>, std::less<>>;

    template <class Value, class Make>
    static const Value& Find(ByText<Value>& known, std::string_view text, const Request& request, Make make) {
        for (auto [entry, end] = known.equal_range(text); entry != end; ++entry) {
            if (entry->second.first == request) {
                return entry->second.second;
            }
        }
        Value made = make();
        return known.emplace(text, std::pair(request, made))->second.second;
    }

    Cached Paint(std::string_view text, const Request& request) {
        const TextLayout layout(text, request.style, request.box, m_Font);
        const Rect ink = layout.Ink();
        const float roomy = (kLongestSide - 4 * kPadding) / std::max(ink.Size().x, ink.Size().y);
        const float scale = std::min(request.pixelsPerUnit, roomy);
        const Vec2 origin = glm::ceil(-ink.min * scale) + kPadding;
        const Vec2 pixels = origin + glm::ceil(ink.max * scale) + kPadding;
        const Vec2 before = origin / scale;
        const Vec2 after = pixels / scale - before - layout.Size();

        TextPicture picture;
        picture.size = layout.Size();
        picture.margin = {before.x, before.y, after.x, after.y};
        Page& page = Store(layout.Paint(pixels, origin, scale), picture);
        return {picture, &page};
    }

    Page& Store(const Image& image, TextPicture& picture) {
        if (m_Pages.empty() || !m_Pages.back().TryAdd(image, picture)) {
            DropStalePages();
            m_Pages.emplace_back(glm::max(image.size, kPageSide)).TryAdd(image, picture);
        }
        return m_Pages.back();
    }

    // A page used in this frame must stay, however many that makes.
    void DropStalePages() {
        while (m_Pages.size() >= kPagesKept) {
            const auto oldest = std::ranges::min_element(m_Pages, {}, &Page::LastUsed);
            if (oldest->LastUsed() == CurrentRenderer().FrameCount()) {
                return;
            }
            std::erase_if(m_Pictures, [&](const auto& entry) { return entry.second.second.page == &*oldest; });
            m_Pages.erase(oldest);
        }
    }

    TextFont m_Font;
    std::list<Page> m_Pages;
    ByText<Cached> m_Pictures;
    ByText<Vec2> m_Measures;
};

PerRun<TextCache> g_cache;

} // namespace

TextPicture RenderText(std::string_view text, const TextStyle& style, const TextBox& box, float pixelsPerUnit) {
    if (text.empty() || pixelsPerUnit <= 0) {
        return {};
    }
    return g_cache->Render(text, {style, box, pixelsPerUnit});
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, const TextBox& box) {
    return text.empty() ? Vec2(0) : g_cache->Measure(text, {style, box});
}

std::string StripTextMarkup(std::string_view text) {
    return MarkedText::Parse(text).plain;
}

void SetTextFont(std::string_view families, std::string_view language) {
    g_cache->SetFont({std::string(families), std::string(language)});
}

} // namespace vessimor
