#include "platform/graphics/text.h"

#include "platform/current.h"
#include "platform/graphics/text_layout.h"
#include "platform/per_run.h"

#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <malloc.h>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace vessimor {
namespace {

constexpr int kPageSide = 896;
constexpr int kLongestSide = 4096;
constexpr std::size_t kPagesKept = 2;
constexpr std::size_t kMeasuresKept = 2000;

// Clear pixels around each picture, so that filtering never reaches a neighbour.
constexpr float kPadding = 2;

// Stroking the outlines is most of a text's cost, so the texts that come into sight together are painted side by side.
constexpr unsigned kMostPainters = 6;

// Texts made ahead of their being seen: how many may be laid out in one frame, and how many may be waiting at once.
constexpr int kAheadPerFrame = 6;
constexpr std::size_t kMostAhead = 32;

struct Request {
    TextStyle style;
    TextBox box;
    float pixelsPerUnit = 0;

    bool operator==(const Request&) const = default;
};

// A picture that a painter makes once, for whichever asks first.
class Job {
public:
    explicit Job(TextPainting painting) : m_Painting(std::move(painting)), m_Image(m_Promise.get_future()) {}

    void Run() {
        if (!m_Started.exchange(true)) {
            m_Promise.set_value(m_Painting.Paint());
        }
    }

    IVec2 Pixels() const { return m_Painting.Pixels(); }
    bool IsDone() const { return m_Image.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    const Image& Get() const { return m_Image.get(); }

private:
    TextPainting m_Painting;
    std::atomic<bool> m_Started = false;
    std::promise<Image> m_Promise;
    std::shared_future<Image> m_Image;
};

// Threads that paint what the layouts have traced, which is all that they touch. Pictures for this frame go before
// those made ahead.
class Painters {
public:
    enum class Urgency { ThisFrame, Ahead };

    // The threads and their stacks stay until the process ends. A process made by fork() has none of its parent's.
    static Painters& Get() {
        static Painters* painters = nullptr;
        static pid_t owner = 0;
        if (owner != getpid()) {
            painters = new Painters; // NOLINT(cppcoreguidelines-owning-memory): a parent's is never safe to end
            owner = getpid();
        }
        return *painters;
    }

    void Paint(const std::shared_ptr<Job>& job, Urgency urgency) {
        {
            const std::scoped_lock lock(m_Mutex);
            (urgency == Urgency::ThisFrame ? m_Now : m_Later).push_back(job);
            if (m_Idle == 0 && m_Threads.size() < m_Most) {
                m_Threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
            }
        }
        m_Wake.notify_one();
    }

private:
    Painters() : m_Most(std::clamp(std::thread::hardware_concurrency() - 1, 1U, kMostPainters)) {}

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(m_Mutex);
        while (!stop.stop_requested()) {
            if (m_Now.empty() && m_Later.empty()) {
                // What a burst of painting freed would otherwise stay with this thread's arena for good.
                lock.unlock();
                malloc_trim(0);
                lock.lock();
                ++m_Idle;
                m_Wake.wait(lock, stop, [&] { return !m_Now.empty() || !m_Later.empty(); });
                --m_Idle;
                continue;
            }
            std::deque<std::shared_ptr<Job>>& queue = m_Now.empty() ? m_Later : m_Now;
            const std::shared_ptr<Job> job = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            job->Run();
            lock.lock();
        }
    }

    unsigned m_Most;
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::deque<std::shared_ptr<Job>> m_Now;
    std::deque<std::shared_ptr<Job>> m_Later;
    unsigned m_Idle = 0;
    std::vector<std::jthread> m_Threads;
};

// A text laid out, with where it falls in its picture and the painting of that picture under way.
struct Laid {
    TextPicture picture; // without texture and uv yet
    std::shared_ptr<Job> job;
};

// A texture filled with pictures in rows. It is only ever emptied as a whole.
class Page {
public:
    explicit Page(IVec2 size) : m_Texture(CurrentRenderer().MakeTexture(Image::Blank(size))) {}

    void MarkUsed() { m_LastUsed = CurrentRenderer().FrameCount(); }
    int LastUsed() const { return m_LastUsed; }

    // Finds room for a picture, which must be written before the frame is drawn. Writing counts as a use.
    std::optional<IVec2> TryPlace(IVec2 pixels, TextPicture& picture) {
        const IVec2 size = m_Texture->Size();
        const bool fitsInRow = m_Cursor.x + pixels.x <= size.x;
        const IVec2 corner = fitsInRow ? m_Cursor : IVec2(0, m_Bottom);
        const IVec2 end = corner + pixels;
        if (end.x > size.x || end.y > size.y) {
            return std::nullopt;
        }
        m_Cursor = {end.x, corner.y};
        m_Bottom = std::max(m_Bottom, end.y);
        MarkUsed();
        picture.texture = m_Texture.get();
        picture.uv = {Vec2(corner) / Vec2(size), Vec2(end) / Vec2(size)};
        return corner;
    }

    void Write(IVec2 corner, const Image& image) { m_Texture->Write(corner, image); }

    IVec2 Size() const { return m_Texture->Size(); }

    // Clear, for new pictures: leftovers of old ones would show where a scaled picture's edge is filtered.
    void Wipe() {
        m_Texture->Write({0, 0}, Image::Blank(Size()));
        m_Cursor = IVec2{0};
        m_Bottom = 0;
    }

private:
    std::unique_ptr<Texture> m_Texture;
    IVec2 m_Cursor{0};
    int m_Bottom = 0;
    int m_LastUsed = 0;
};

class TextCache;
PerRun<TextCache>& Cache();

class TextCache {
public:
    TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    TextCache(TextCache&&) = delete;
    // How PerRun starts afresh. The pictures being painted for the pages are waited for first.
    TextCache& operator=(TextCache&& other) noexcept {
        FinishPainting();
        m_Font = std::move(other.m_Font);
        m_Pages = std::move(other.m_Pages);
        m_Pictures = std::move(other.m_Pictures);
        m_Measures = std::move(other.m_Measures);
        m_Ahead = std::move(other.m_Ahead);
        m_AwaitsDrawing = other.m_AwaitsDrawing;
        m_AheadFrame = other.m_AheadFrame;
        m_AheadInFrame = other.m_AheadInFrame;
        return *this;
    }
    ~TextCache() { FinishPainting(); }

    void SetFont(TextFont font) {
        FinishPainting();
        m_Font = std::move(font);
        m_Pictures.clear();
        m_Measures.clear();
        m_Ahead.clear();
    }

    TextPicture Render(std::string_view text, const Request& request) {
        const Cached& cached = Find(m_Pictures, text, request, [&] { return Make(text, request); });
        cached.page->MarkUsed();
        return cached.picture;
    }

    // Laid out now, which is quick, and painted while nothing more pressing is.
    void Prepare(std::string_view text, const Request& request) {
        const int frame = CurrentRenderer().FrameCount();
        if (frame != m_AheadFrame) {
            m_AheadFrame = frame;
            m_AheadInFrame = 0;
        }
        if (m_AheadInFrame >= kAheadPerFrame || m_Ahead.size() >= kMostAhead || Has(m_Pictures, text, request) ||
            Has(m_Ahead, text, request)) {
            return;
        }
        ++m_AheadInFrame;
        m_Ahead.emplace(text, std::pair(request, LayOut(text, request, Painters::Urgency::Ahead)));
        AwaitDrawing();
    }

    Vec2 Measure(std::string_view text, const Request& request) {
        if (m_Measures.size() > kMeasuresKept) {
            m_Measures.clear();
        }
        return Find(m_Measures, text, request,
                    [&] { return TextLayout(text, request.style, request.box, m_Font).Size(); });
    }

    // Writes the pictures that this frame shows into their pages, and puts away those made ahead that are done.
    void BeforeDrawing() {
        m_AwaitsDrawing = false;
        FinishPainting();
        for (auto entry = m_Ahead.begin(); entry != m_Ahead.end();) {
            if (entry->second.second.job->IsDone()) {
                Laid& laid = entry->second.second;
                const auto [page, corner] = Place(laid.job->Pixels(), laid.picture);
                page->Write(corner, laid.job->Get());
                m_Pictures.emplace(entry->first, std::pair(entry->second.first, Cached{laid.picture, page}));
                entry = m_Ahead.erase(entry);
            } else {
                ++entry;
            }
        }
        if (!m_Ahead.empty()) {
            AwaitDrawing();
        }
    }

private:
    struct Cached {
        TextPicture picture;
        Page* page = nullptr;
    };

    struct Painting {
        Page* page = nullptr;
        IVec2 corner{0};
        std::shared_ptr<Job> job;
    };

    template <class Value>
    using ByText = std::multimap<std::string, std::pair<Request, Value>, std::less<>>;

    template <class Value>
    static typename ByText<Value>::iterator FindEntry(ByText<Value>& known, std::string_view text,
                                                      const Request& request) {
        auto [entry, end] = known.equal_range(text);
        while (entry != end && entry->second.first != request) {
            ++entry;
        }
        return entry == end ? known.end() : entry;
    }

    template <class Value>
    static bool Has(ByText<Value>& known, std::string_view text, const Request& request) {
        return FindEntry(known, text, request) != known.end();
    }

    template <class Value, class Make>
    static const Value& Find(ByText<Value>& known, std::string_view text, const Request& request, Make make) {
        if (const auto entry = FindEntry(known, text, request); entry != known.end()) {
            return entry->second.second;
        }
        Value made = make();
        return known.emplace(text, std::pair(request, std::move(made)))->second.second;
    }

    Laid LayOut(std::string_view text, const Request& request, Painters::Urgency urgency) const {
        const TextLayout layout(text, request.style, request.box, m_Font);
        const Rect ink = layout.Ink();
        const float roomy = (kLongestSide - 4 * kPadding) / std::max(ink.Size().x, ink.Size().y);
        const float scale = std::min(request.pixelsPerUnit, roomy);
        const Vec2 origin = glm::ceil(-ink.min * scale) + kPadding;
        const Vec2 pixels = origin + glm::ceil(ink.max * scale) + kPadding;
        const Vec2 before = origin / scale;
        const Vec2 after = pixels / scale - before - layout.Size();

        Laid laid{.job = std::make_shared<Job>(layout.Prepare(IVec2(pixels), origin, scale))};
        laid.picture.size = layout.Size();
        laid.picture.margin = {before.x, before.y, after.x, after.y};
        Painters::Get().Paint(laid.job, urgency);
        return laid;
    }

    // One made ahead is taken over, and hurried if need be.
    Cached Make(std::string_view text, const Request& request) {
        Laid laid;
        if (const auto ahead = FindEntry(m_Ahead, text, request); ahead != m_Ahead.end()) {
            laid = std::move(ahead->second.second);
            m_Ahead.erase(ahead);
            if (!laid.job->IsDone()) {
                Painters::Get().Paint(laid.job, Painters::Urgency::ThisFrame);
            }
        } else {
            laid = LayOut(text, request, Painters::Urgency::ThisFrame);
        }
        const auto [page, corner] = Place(laid.job->Pixels(), laid.picture);
        m_Painting.push_back({page, corner, laid.job});
        AwaitDrawing();
        return {laid.picture, page};
    }

    void FinishPainting() {
        for (const Painting& painting : std::exchange(m_Painting, {})) {
            painting.page->Write(painting.corner, painting.job->Get());
        }
    }

    void AwaitDrawing() {
        if (!m_AwaitsDrawing) {
            m_AwaitsDrawing = true;
            CurrentRenderer().BeforeDrawing([] { Cache()->BeforeDrawing(); });
        }
    }

    std::pair<Page*, IVec2> Place(IVec2 pixels, TextPicture& picture) {
        std::optional<IVec2> corner = m_Pages.empty() ? std::nullopt : m_Pages.back().TryPlace(pixels, picture);
        if (!corner) {
            corner = NextPage(pixels).TryPlace(pixels, picture);
        }
        return {&m_Pages.back(), *corner};
    }

    // Once as many pages are kept as may be, the least recently used is wiped and used again, which costs far less
    // than a new texture. A page drawn from or written to in this frame must stay, however many that makes.
    Page& NextPage(IVec2 pixels) {
        const auto stalest = [this] {
            const auto oldest = std::ranges::min_element(m_Pages, {}, &Page::LastUsed);
            return oldest != m_Pages.end() && oldest->LastUsed() != CurrentRenderer().FrameCount() ? oldest
                                                                                                   : m_Pages.end();
        };
        // Its pictures go, and any still being painted for it, which a frame begun without the last one drawn leaves.
        const auto forget = [this](std::list<Page>::iterator page) {
            std::erase_if(m_Pictures, [&](const auto& entry) { return entry.second.second.page == &*page; });
            std::erase_if(m_Painting, [&](const Painting& painting) { return painting.page == &*page; });
        };
        for (auto page = stalest(); m_Pages.size() > kPagesKept && page != m_Pages.end(); page = stalest()) {
            forget(page);
            m_Pages.erase(page);
        }
        if (const auto page = stalest(); m_Pages.size() == kPagesKept && page != m_Pages.end()) {
            forget(page);
            if (glm::all(glm::lessThanEqual(pixels, page->Size()))) {
                page->Wipe();
                m_Pages.splice(m_Pages.end(), m_Pages, page);
                return m_Pages.back();
            }
            m_Pages.erase(page);
        }
        return m_Pages.emplace_back(glm::max(pixels, kPageSide));
    }

    TextFont m_Font;
    std::list<Page> m_Pages;
    ByText<Cached> m_Pictures;
    ByText<Vec2> m_Measures;
    ByText<Laid> m_Ahead;
    std::vector<Painting> m_Painting;
    bool m_AwaitsDrawing = false;
    int m_AheadFrame = -1;
    int m_AheadInFrame = 0;
};

PerRun<TextCache>& Cache() {
    static PerRun<TextCache> cache;
    return cache;
}

} // namespace

TextPicture RenderText(std::string_view text, const TextStyle& style, const TextBox& box, float pixelsPerUnit) {
    if (text.empty() || pixelsPerUnit <= 0) {
        return {};
    }
    return Cache()->Render(text, {style, box, pixelsPerUnit});
}

void PrepareText(std::string_view text, const TextStyle& style, const TextBox& box, float pixelsPerUnit) {
    if (!text.empty() && pixelsPerUnit > 0) {
        Cache()->Prepare(text, {style, box, pixelsPerUnit});
    }
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, const TextBox& box) {
    return text.empty() ? Vec2(0) : Cache()->Measure(text, {style, box});
}

std::string StripTextMarkup(std::string_view text) {
    return MarkedText::Parse(text).plain;
}

void SetTextFont(std::string_view families, std::string_view language) {
    Cache()->SetFont({std::string(families), std::string(language)});
}

} // namespace vessimor
