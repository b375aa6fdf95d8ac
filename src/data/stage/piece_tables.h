// The weights that decide what a mystery box becomes and what a tree block drops. A stage names the row to use.
#pragma once

#include "core/enums.h"

#include <array>
#include <vector>

namespace vessimor {

class Random;

struct MysteryData {
    using Row = std::array<int, static_cast<int>(MysteryItemType::Last)>;

    // Whether the outcome is a piece alone, with no cage or blocker.
    static bool IsItemOnly(MysteryItemType outcome);

    // Works out the totals, which the file does not hold.
    void InitTotal();

    // Normal when the row is missing or weighs nothing. On a conveyor belt only pieces come out.
    MysteryItemType Draw(MysterySettingType setting, bool onlyItem, Random& random) const;

    std::vector<Row> List_Prob = std::vector<Row>(static_cast<int>(MysterySettingType::Mystery_Last_Test) + 1);
    std::vector<int> total;
    std::vector<int> totalonlyItem;
};

struct S_TreeData {
    using Row = std::array<int, static_cast<int>(S_TreeItemType::Last)>;

    void InitTotal();

    // Normal when the row is missing or weighs nothing.
    S_TreeItemType Draw(S_TreeSettingType setting, Random& random) const;

    std::vector<Row> List_Prob = std::vector<Row>(static_cast<int>(S_TreeSettingType::Last_Test) + 1);
    std::vector<int> total;
};

} // namespace vessimor
