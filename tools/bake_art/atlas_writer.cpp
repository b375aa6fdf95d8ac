/*
 * Lays baked sprites out on as few large images as the packer manages and writes those images with
 * a JSON index of where each sprite lies. Measure makes one place for each distinct picture;
 * FillPage then takes places off the waiting list page by page, and DrawPage copies their pictures
 * in. A place knows its picture only by its index in the sprite list, so that list must keep its
 * order throughout. The index is written last, after the pages it names.
 */
#include "bake_art/atlas_writer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr int kPageSize = 2048;
// Narrower pages are tried at 16, 32 and so on up to 2032 pixels; the full width is tried first.
constexpr int kWidthStep = 16;
constexpr int kRim = 2; // repeated edge pixels, so that filtering never reads a neighbour

using Places = std::vector<stbrp_rect>;

// Sprites that look exactly alike share one place.
Places Measure(const std::vector<BakedSprite>& sprites) {
    Places places;
    for (const BakedSprite& sprite : sprites) {
        stbrp_rect place{};
        // The index of the sprite, worked out from its address, which is why the loop variable has
        // to be a reference.
        place.id = int(&sprite - sprites.data());
        // Only pictures are compared. Twins with other names or borders get no place here, but
        // WriteAtlas still gives them entries of their own.
        if (std::ranges::any_of(places,
                                [&](const stbrp_rect& other) { return sprites[other.id].picture == sprite.picture; })) {
            continue;
        }
        // The rim goes on both sides: a picture of 100 by 50 takes 104 by 54, and 2044 is the
        // longest side that fits a page.
        place.w = sprite.picture.Width() + 2 * kRim;
        place.h = sprite.picture.Height() + 2 * kRim;
        if (std::max(place.w, place.h) > kPageSize) {
            throw std::runtime_error(fmt::format("{} is too large for a page: lower its data-scale", sprite.name));
        }
        places.push_back(place);
    }
    return places;
}

// Marks as many of `places` as fit on a page of that width, trying the first `urgent` of them before the rest.
Places Pack(Places places, int urgent, int width) {
    // With as many nodes as the page has columns, the packer can work to the exact pixel instead
    // of rounding widths up.
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kPageSize, nodes.data(), int(nodes.size()));
    // Both calls share one context, so the second fits its places around those of the first.
    // `places` is a copy, which lets FillPage try the same list at many widths.
    stbrp_pack_rects(&context, places.data(), urgent);
    stbrp_pack_rects(&context, places.data() + urgent, int(places.size()) - urgent);
    return places;
}

bool IsPacked(const stbrp_rect& place) {
    return place.was_packed;
}

// Meant for packed places only: the packer gives the others a huge x and y, which would overflow
// the sums.
std::pair<int, int> Extent(const Places& places) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    return {width, height};
}

int Area(const Places& places) {
    const auto [width, height] = Extent(places);
    return width * height;
}

// Moves as many of `waiting` as fit onto a new page. The last page takes the width that wastes least.
Places FillPage(Places& waiting, const std::vector<BakedSprite>& sprites) {
    // Compares pictures instead of reading the place's own sprite, since the sprite marked `first`
    // may be a twin that Measure left out. Being stable, the partition keeps the order within both
    // groups.
    const auto rest = std::stable_partition(waiting.begin(), waiting.end(), [&](const stbrp_rect& place) {
        return std::ranges::any_of(sprites, [&](const BakedSprite& sprite) {
            return sprite.first && sprite.picture == sprites[place.id].picture;
        });
    });
    const int urgent = int(rest - waiting.begin());
    Places page = Pack(waiting, urgent, kPageSize);
    for (int width = kWidthStep; width < kPageSize; width += kWidthStep) {
        const Places narrower = Pack(waiting, urgent, width);
        // A narrower page counts only if it holds everything that waits; otherwise the full width
        // stays and the remainder goes to another page. Area is reached only for layouts that are
        // wholly packed, and on a tie the earlier layout stays.
        if (std::ranges::all_of(narrower, IsPacked) &&
            (!std::ranges::all_of(page, IsPacked) || Area(narrower) < Area(page))) {
            page = narrower;
        }
    }
    const auto left = std::stable_partition(page.begin(), page.end(), IsPacked);
    // The places left over must be copied back before erase destroys them. As Measure admits none
    // larger than a page, each round packs at least one and the caller's loop ends.
    waiting.assign(left, page.end());
    page.erase(left, page.end());
    return page;
}

Picture DrawPage(const Places& places, const std::vector<BakedSprite>& sprites) {
    const auto [width, height] = Extent(places);
    Picture page(width, height);
    for (const stbrp_rect& place : places) {
        page.Paste(sprites[place.id].picture, place.x + kRim, place.y + kRim, kRim);
    }
    return page;
}

// x and y point inside the rim, so a place at 0 is described as 2. w and h are pixels on the page,
// width and height art units.
nlohmann::json Describe(const BakedSprite& sprite, const stbrp_rect& place, int page) {
    return {{"page", page},
            {"x", place.x + kRim},
            {"y", place.y + kRim},
            {"w", sprite.picture.Width()},
            {"h", sprite.picture.Height()},
            {"width", sprite.width},
            {"height", sprite.height},
            {"border", sprite.border}};
}

std::string PageFile(const std::string& atlas, int page) {
    return fmt::format("{}_{}.png", atlas, page);
}

} // namespace

void WriteAtlas(const std::filesystem::path& folder, const std::string& atlas,
                const std::vector<BakedSprite>& sprites) {
    std::filesystem::create_directories(folder);
    // The empty array and object are given outright, so that an atlas without sprites still writes
    // [] and {} instead of null.
    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    // Declared outside the loop because afterwards it is the number of pages written, and so the
    // first page number that may be left over.
    int number = 0;
    for (Places waiting = Measure(sprites); !waiting.empty(); ++number) {
        const Places places = FillPage(waiting, sprites);
        const Picture page = DrawPage(places, sprites);
        const std::string file = PageFile(atlas, number);
        page.SavePng(folder / file);
        index["pages"].push_back({{"file", file}, {"width", page.Width()}, {"height", page.Height()}});
        for (const stbrp_rect& place : places) {
            // Goes through the whole sprite list again to reach the twins that share this place.
            for (const BakedSprite& sprite : sprites) {
                if (sprite.picture == sprites[place.id].picture) {
                    index["sprites"][sprite.name] = Describe(sprite, place, number);
                }
            }
        }
    }
    // An earlier bake may have needed more pages.
    while (std::filesystem::remove(folder / PageFile(atlas, number))) {
        // remove returns false for a file that is not there. With two pages now and four before,
        // it deletes 2 and 3 and stops at 4.
        ++number;
    }
    // endl flushes, so a failed write to the disk shows in the stream before it is tested.
    if (!(std::ofstream(folder / (atlas + ".json")) << index << std::endl)) {
        throw std::runtime_error(fmt::format("cannot write to {}", folder.string()));
    }
}

} // namespace vessimor
