/*
 * Works out a layer's slot, the first quarter of a four-part layer and the cells under a stele.
 * Unsuitable input gets a neutral answer, such as an empty list, instead of an error.
 */
#include "core/shapes.h"

#include "core/kinds.h"

namespace vessimor {
namespace {

struct SteleSize {
    int width;
    int height;
};

// From shape 1 on.
constexpr auto kSteleSizes = std::to_array<SteleSize>({{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}});

} // namespace

PanelSort SlotOf(PanelType type) {
    const PanelKind* kind = FindPanelKind(type);
    return kind != nullptr ? kind->sort : PanelSort::Under;
}

std::optional<PanelType> FirstQuarterOf(PanelType type) {
    if (IsCake(type)) {
        return PanelType::Cake_A;
    }
    // Needs the four JewelTree values to stay consecutive, from A to D.
    if (type >= PanelType::JewelTree_A && type <= PanelType::JewelTree_D) {
        return PanelType::JewelTree_A;
    }
    return std::nullopt;
}

std::vector<int> SteleCells(int anchor, int shape) {
    if (shape < 1 || shape > static_cast<int>(kSteleSizes.size()) || anchor < 0) {
        return {};
    }
    const auto [width, height] = kSteleSizes[shape - 1];
    // Testing the bottom right cell is enough, as the anchor is not negative. Anchor 8 with shape
    // 1 reaches x = 8 + 2 - 1 = 9 and is refused.
    if (!IsOnBoard(anchor % MatchDefine::MaxX + width - 1, anchor / MatchDefine::MaxX + height - 1)) {
        return {};
    }
    std::vector<int> cells;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Offsets add directly to the anchor: anchor 10 with shape 3 covers 10, 11, 19 and 20.
            cells.push_back(anchor + CellIndex(x, y));
        }
    }
    return cells;
}

} // namespace vessimor
