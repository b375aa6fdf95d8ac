// The rows of the design tables under resources/Table. Columns() lists a row's fields in the order of its file.
#pragma once

#include "core/enums.h"
#include "platform/per_run.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace vessimor {

// Null when the table has no such row. Use it for any index that comes from a save or from another table.
template <class Row>
const Row* RowAt(const std::vector<Row>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

struct LocalizingT {
    int index = 0;
    std::string kor, eng, ja, zh_TW, zh_CN, de, fr, ru, sp, ar;

    auto Columns() { return std::tie(index, kor, eng, ja, zh_TW, zh_CN, de, fr, ru, sp, ar); }
};

struct GateWay {
    int index = 0, stage = 0, needstar = 0, theme = 0;

    auto Columns() { return std::tie(index, stage, needstar, theme); }
};

struct GoldBoxStage {
    int index = 0, stage = 0;
    int gold = 0; // -n gives character n instead.

    auto Columns() { return std::tie(index, stage, gold); }
};

// A hot-time gift.
struct DailyReward {
    int index = 0;
    int type = 0;    // 0 gold, 1 a paid item.
    int reward1 = 0; // The gold for a beginner, or which item.
    int reward2 = 0; // The gold later on.

    auto Columns() { return std::tie(index, type, reward1, reward2); }
};

// Six gold packs, then the packages.
struct ShopList {
    int index = 0, saletype = 0;
    std::string price; // Shown when the store gives none.
    int gold = 0, salegold = 0;

    auto Columns() { return std::tie(index, saletype, price, gold, salegold); }
};

struct FoodTruckinfo {
    int index = 0, grade = 0, openlevel = 0, moveplus = 0, scoreplus = 0, goldplus = 0, bonusplus = 0;

    auto Columns() { return std::tie(index, grade, openlevel, moveplus, scoreplus, goldplus, bonusplus); }
};

// The reward of a special mission.
struct MissionGold {
    int index = 0, theme = 0, rewardgold = 0;
    std::array<int, 3> item{};

    auto Columns() { return std::tie(index, theme, rewardgold, item[0], item[1], item[2]); }
};

// Amounts of gold, found by their place in the table.
struct BuyPrice {
    // Each of the first three is the first of three rows.
    static constexpr int kContinueRow = 1;
    static constexpr int kPaidItemRow = 4;
    static constexpr int kStarGoldRow = 7;
    static constexpr int kGateRow = 13;

    int index = 0;
    std::string type;
    int typeindex = 0, buyprice = 0;

    auto Columns() { return std::tie(index, type, typeindex, buyprice); }
};

NAMED_ENUM(AchievementType, Stage, Star, Combo, Score);

// The rows of one type stand together, in rising order of value.
struct GPGSAchivement {
    int index = 0, point = 0;
    AchievementType type{};
    int value = 0;

    auto Columns() { return std::tie(index, point, type, value); }
};

struct CpInfo {
    std::string num;
    int value = 0;

    auto Columns() { return std::tie(num, value); }
};

// A rung of the free-coin ladder.
struct FreeReward {
    int index = 0;
    int cooltime = 0; // Seconds.
    int type = 0;     // 0 gold, 1 a paid item.
    int kind = 0;     // The number of the icon, and of the item, from 1.
    int reward = 0;

    auto Columns() { return std::tie(index, cooltime, type, kind, reward); }
};

struct Packageitem {
    int index = 0;
    int itemcnt = 0; // Of each paid item and each booster.
    int glodcnt = 0;
    std::string price;

    auto Columns() { return std::tie(index, itemcnt, glodcnt, price); }
};

// What the ad balloon may carry.
struct FreeBox {
    int index = 0;
    int type = 0;     // 0 gold, 1 a paid item, 2 moves.
    std::string kind; // The picture; for an item its digits are also the item's number, from 1.
    int reward = 0, rate1 = 0, rate2 = 0;

    // The running sums of the rates, which a draw fills in.
    int accumulateRate1 = 0, accumulateRate2 = 0;

    auto Columns() { return std::tie(index, type, kind, reward, rate1, rate2); }
};

// What the in-stage gift box may hold.
struct ADPresentData {
    static inline PerRun<int> total_prob;

    int index = 0;
    ItemType item_type{};
    std::string decs;
    int prob = 0;
    int prob_index = 0; // The sum of the weights up to and with this row.

    auto Columns() { return std::tie(index, item_type, decs, prob); }
};

// The stars that a star chest costs.
struct StarReward {
    int index = 0, value = 0;

    auto Columns() { return std::tie(index, value); }
};

} // namespace vessimor
