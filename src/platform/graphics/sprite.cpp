/*
 * Finds sprites by name and brings the atlas pages that they lie on into textures. The first
 * lookup in an atlas reads its JSON index, which fills in pages and sprites but decodes no
 * picture. A page is then decoded either ahead of time, by repeated PreloadAtlas() calls that poll
 * another thread and upload in bands, or at once when GetTexture() needs it. ReleaseAtlas() lets
 * the pictures go but keeps the index, so sprites stay valid and their pages can load again.
 */
#include "platform/graphics/sprite.h"

#include "platform/current.h"
#include "platform/files.h"
#include "platform/graphics/png.h"
#include "platform/log.h"
#include "platform/per_run.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <future>
#include <map>
#include <unordered_map>

namespace vessimor {

namespace {

PerRun<std::vector<std::string>> g_decodedOnTheSpot;

} // namespace

// Moves from nothing, through a decode under way (m_Decoding) and a decoded picture (m_Decoded),
// to a whole texture. While a texture is being filled in bands, m_Texture and m_Decoded are both
// set, so a texture alone does not mean that the page is ready.
class AtlasPage {
public:
    AtlasPage(std::string file, Vec2 size) : m_File(std::move(file)), m_Size(size) {}

    Vec2 Size() const { return m_Size; }

    const Texture& GetTexture() {
        if (IsUploaded()) {
            return *m_Texture;
        }
        // On the spot, a frame waits for the decode: a screen drawing from an atlas that it does not hold.
        if (!m_Decoded && !m_Decoding.valid()) {
            LogInfo("decoding {} on the spot", m_File);
            g_decodedOnTheSpot->push_back(m_File);
        }
        if (!m_Decoded) {
            // Waits for a decode that Preload() has already begun rather than starting a second
            // one. That wait is not listed as on the spot.
            TakeDecoded(m_Decoding.valid() ? m_Decoding.get() : LoadPng(Path()));
        }
        if (m_Texture) {
            // Preload() has uploaded some bands already, so only the remaining rows are written,
            // all at once.
            UploadRows(m_Decoded->size.y - m_Rows);
        } else {
            m_Texture = CurrentRenderer().MakeTexture(*m_Decoded);
            m_Rows = m_Decoded->size.y;
        }
        m_Decoded.reset();
        return *m_Texture;
    }

    // Never waits. True once the texture is there, whole. A large page is uploaded a band of rows per call, so that no
    // frame spends long on it.
    bool Preload() {
        if (IsUploaded()) {
            return true;
        }
        if (!m_Decoded) {
            if (!m_Decoding.valid()) {
                // Path() is worked out on the calling thread; the new one only runs LoadPng on its
                // own copy of the path.
                m_Decoding = std::async(std::launch::async, LoadPng, Path());
                return false;
            }
            if (m_Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return false;
            }
            TakeDecoded(m_Decoding.get());
        }
        // A picture that fits in one band goes up whole, through GetTexture().
        if (!m_Texture && m_Decoded->pixels.size() <= kBandBytes) {
            GetTexture();
            return true;
        }
        if (!m_Texture) {
            m_Texture = CurrentRenderer().MakeTexture(m_Decoded->size);
        }
        // A page 2048 pixels wide has rows of 8192 bytes, so a band is 256 rows, and a page 2048
        // high takes eight calls. At least one row is sent, however wide the page, so that every
        // call gets further.
        const auto bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / m_Decoded->Offset({0, 1})));
        UploadRows(std::min(bandRows, m_Decoded->size.y - m_Rows));
        if (m_Rows == m_Decoded->size.y) {
            m_Decoded.reset();
        }
        return IsUploaded();
    }

    // A decode still under way is handed back: kept, it would hold the picture until the atlas is next wanted.
    std::future<std::optional<Image>> Release() {
        m_Texture.reset();
        m_Decoded.reset();
        m_Rows = 0;
        // Moving the future out leaves m_Decoding invalid, so the next use begins a new decode.
        return std::move(m_Decoding);
    }

private:
    static constexpr std::size_t kBandBytes = std::size_t{2} << 20;

    std::string Path() const { return CurrentFiles().BakedPath("atlases/" + m_File); }
    bool IsUploaded() const { return m_Texture && !m_Decoded; }

    // A page that cannot be read is a fault, and draws nothing.
    void TakeDecoded(std::optional<Image> image) {
        if (!image) {
            ReportFault("cannot read the atlas page {}", Path());
        }
        // One clear pixel takes the picture's place, and uploading goes on as for any other page.
        m_Decoded = image ? std::move(image) : Image::Blank({1, 1});
    }

    void UploadRows(int rows) {
        const Image& whole = *m_Decoded;
        // Write() takes a whole Image, so the rows are copied out into one of their own.
        Image band{{whole.size.x, rows}, {}};
        band.pixels.assign(whole.pixels.begin() + static_cast<std::ptrdiff_t>(whole.Offset({0, m_Rows})),
                           whole.pixels.begin() + static_cast<std::ptrdiff_t>(whole.Offset({0, m_Rows + rows})));
        m_Texture->Write({0, m_Rows}, band);
        m_Rows += rows;
    }

    std::string m_File;
    Vec2 m_Size;
    std::unique_ptr<Texture> m_Texture;
    std::future<std::optional<Image>> m_Decoding;
    std::optional<Image> m_Decoded; // the picture while its rows are being uploaded
    int m_Rows = 0;                 // of them uploaded
};

namespace {

// Together with std::equal_to<>, this lets m_Sprites be searched by a string_view without making a
// string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

Vec2 ReadPair(const nlohmann::json& record, const char* first, const char* second) {
    return {record.at(first).get<float>(), record.at(second).get<float>()};
}

// On the page, "x", "y", "w" and "h" mark out the picture, while "width" and "height" give the
// size to draw it at. On a page 1024 wide, an x of 256 and a w of 128 give a uv from 0.25 to
// 0.375. A missing border means zeros.
Sprite ReadSprite(std::string name, const nlohmann::json& record, AtlasPage& page) {
    const Vec2 corner = ReadPair(record, "x", "y");
    const auto border = record.value("border", std::array<float, 4>{});
    return {.name = std::move(name),
            .size = ReadPair(record, "width", "height"),
            .border = {border[0], border[1], border[2], border[3]},
            .uv = {corner / page.Size(), (corner + ReadPair(record, "w", "h")) / page.Size()},
            .page = &page};
}

// Sprites point at pages, and callers hold pointers to sprites, so neither may move. Appending to
// a deque leaves its elements in place, and both kinds of map keep their entries where they are as
// they grow.
class SpriteLibrary {
public:
    const Sprite* Find(std::string_view name) {
        auto found = m_Sprites.find(name);
        if (found == m_Sprites.end()) {
            // For "ui/button" this opens "ui"; a name without a slash is taken whole as the atlas.
            // The index is read only the first time, so a name that stays unknown costs just a
            // second search.
            Open(name.substr(0, name.find('/')));
            found = m_Sprites.find(name);
        }
        return found == m_Sprites.end() ? nullptr : &found->second;
    }

    // An atlas that does not exist has no pages.
    std::deque<AtlasPage>& Open(std::string_view atlas) {
        // The entry is made before the index is read, so a missing or damaged index is not tried
        // again.
        const auto [entry, isNew] = m_Atlases.try_emplace(std::string(atlas));
        if (isNew) {
            try {
                // What was read before an error stays in use.
                ReadIndex(atlas, entry->second);
            } catch (const std::exception& error) {
                ReportFault("the index of the atlas \"{}\" is damaged: {}", atlas, error.what());
            }
        }
        return entry->second;
    }

    // Decodes of pages let go of before they were done, which are dropped once they are: dropping one sooner would
    // wait for it.
    void Abandon(std::future<std::optional<Image>> decoding) {
        std::erase_if(m_Abandoned, [](const std::future<std::optional<Image>>& abandoned) {
            return abandoned.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (decoding.valid()) {
            m_Abandoned.push_back(std::move(decoding));
        }
    }

private:
    void ReadIndex(std::string_view atlas, std::deque<AtlasPage>& pages) {
        const std::optional<std::string> text = CurrentFiles().ReadBaked(fmt::format("atlases/{}.json", atlas));
        if (!text) {
            return;
        }
        const nlohmann::json index = nlohmann::json::parse(*text);
        for (const nlohmann::json& page : index.at("pages")) {
            pages.emplace_back(page.at("file").get<std::string>(), ReadPair(page, "width", "height"));
        }
        for (const auto& [key, record] : index.at("sprites").items()) {
            const std::string name = fmt::format("{}/{}", atlas, key);
            // A page number outside the list throws here, and Open() reports it as a damaged
            // index.
            m_Sprites.emplace(name, ReadSprite(name, record, pages.at(record.at("page").get<std::size_t>())));
        }
    }

    std::map<std::string, std::deque<AtlasPage>> m_Atlases;
    std::vector<std::future<std::optional<Image>>> m_Abandoned;
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> m_Sprites;
};

PerRun<SpriteLibrary> g_library;

} // namespace

const Texture& Sprite::GetTexture() const {
    return page->GetTexture();
}

const Sprite* FindSprite(std::string_view name) {
    // These names mean no picture, so they are turned away before an atlas is opened or a fault
    // reported.
    if (name.empty() || name == "NONE" || name.ends_with("/NONE") || name.ends_with('/')) {
        return nullptr;
    }
    const Sprite* sprite = g_library->Find(name);
    if (!sprite) {
        ReportFault("there is no sprite \"{}\"; it is baked from assets/art/{}.svg", name, name);
    }
    return sprite;
}

// Unlike FindSprite(), reports no fault for a name that is merely unknown.
bool HasSprite(std::string_view name) {
    return g_library->Find(name) != nullptr;
}

bool PreloadAtlas(std::string_view atlas) {
    std::deque<AtlasPage>& pages = g_library->Open(atlas);
    if (pages.empty()) {
        ReportFault("there is no atlas \"{}\"", atlas);
    }
    // Stops at the first page that is not ready, so later pages wait their turn. With no pages the
    // answer is true, so a caller waiting on a missing atlas is not held up for ever.
    return std::ranges::all_of(pages, &AtlasPage::Preload);
}

void ReleaseAtlas(std::string_view atlas) {
    for (AtlasPage& page : g_library->Open(atlas)) {
        // A page with no decode under way passes an empty future, which still makes Abandon()
        // clear out those finished since.
        g_library->Abandon(page.Release());
    }
}

std::vector<std::string> TakePagesDecodedOnTheSpot() {
    // Leaves an empty list behind, so each page is told of once per decode.
    return std::exchange(*g_decodedOnTheSpot, {});
}

} // namespace vessimor
