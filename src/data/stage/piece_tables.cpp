/*
 * Makes weighted random choices from rows of integers, where the column drawn is the value of the
 * resulting enumeration member. InitTotal sums each row, and Draw rolls below that sum and walks
 * the row to find the column. InitTotal must run after List_Prob is filled or changed: without
 * totals Draw gives the default outcome, and with old ones the odds are wrong.
 */
#include "data/stage/piece_tables.h"

#include "platform/random.h"

#include <numeric>
#include <span>

namespace vessimor {
namespace {

int Sum(std::span<const int> weights) {
    // Adding up in 64 bits keeps the running sum from overflowing, but the final total has to fit
    // an int.
    return static_cast<int>(std::accumulate(weights.begin(), weights.end(), std::int64_t{0}));
}

// The first column at which the running sum passes the roll; the first of all when there is none.
int DrawColumn(std::span<const int> weights, int total, Random& random) {
    // The total must be the sum of these same weights. With weights 2, 0, 3 the roll is 0 to 4: a
    // 3 becomes 1, stays 1, then falls to -2, which gives column 2. A column of weight 0 cannot be
    // drawn.
    std::int64_t roll = random.Range(0, total);
    for (int column = 0; const int weight : weights) {
        if (roll -= weight; roll < 0) {
            return column;
        }
        ++column;
    }
    return 0;
}

MysteryData::Row ItemsOnly(MysteryData::Row row) {
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (!MysteryData::IsItemOnly(static_cast<MysteryItemType>(column))) {
            // Zeroing instead of removing keeps each column at its member's value.
            row[column] = 0;
        }
    }
    return row;
}

} // namespace

bool MysteryData::IsItemOnly(MysteryItemType outcome) {
    using enum MysteryItemType;
    // The first test depends on the order of the enumeration: a member inserted before Rainbow
    // would count as a piece.
    return outcome <= Rainbow || outcome == JellyBear || outcome == Spiral || outcome == TimeBomb ||
           outcome == Chameleon;
}

void MysteryData::InitTotal() {
    total.clear();
    totalonlyItem.clear();
    for (const Row& row : List_Prob) {
        total.push_back(Sum(row));
        totalonlyItem.push_back(Sum(ItemsOnly(row)));
    }
}

MysteryItemType MysteryData::Draw(MysterySettingType setting, bool onlyItem, Random& random) const {
    const auto row = static_cast<std::size_t>(setting);
    // Testing against the totals also covers a table whose totals are not worked out yet. A
    // negative setting becomes a huge index and is caught too.
    if (row >= total.size()) {
        return MysteryItemType::Normal;
    }
    return static_cast<MysteryItemType>(onlyItem
                                            ? DrawColumn(ItemsOnly(List_Prob.at(row)), totalonlyItem.at(row), random)
                                            : DrawColumn(List_Prob.at(row), total[row], random));
}

void S_TreeData::InitTotal() {
    total.clear();
    for (const Row& row : List_Prob) {
        total.push_back(Sum(row));
    }
}

S_TreeItemType S_TreeData::Draw(S_TreeSettingType setting, Random& random) const {
    const auto row = static_cast<std::size_t>(setting);
    return static_cast<S_TreeItemType>(row < total.size() ? DrawColumn(List_Prob.at(row), total[row], random) : 0);
}

} // namespace vessimor
