// The complete description of one stage. The fields stand in the order in which a stage file stores them.
#pragma once

#include "core/enums.h"
#include "core/match_define.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vessimor {

// One layer of a cell.
struct PanelData {
    PanelType paneltype = PanelType::Default_Full;
    int defence = 0;          // The hits it takes before it is gone.
    int value = 0;            // A colour, a count or a pair number, by kind.
    std::string addData = {}; // The route record of a belt or a road.

    bool operator==(const PanelData&) const = default;
};

// The layers of one cell.
struct Pannels {
    std::vector<PanelData> listinfo;

    bool operator==(const Pannels&) const = default;
};

// One goal.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    void Copy(const MissionInfo& other) { *this = other; }
    bool operator==(const MissionInfo&) const = default;
};

template <class T>
using PerCell = std::array<T, kCellCount>;

// For each column, or each row, whether a kind of piece may appear there.
using SpawnLine = std::array<bool, MatchDefine::MaxX>;

inline constexpr SpawnLine kOpenSpawnLine = {true, true, true, true, true, true, true, true, true};

struct Stage {
    // Appends "fed from above" for every cell.
    void CreateGravity();

    bool operator==(const Stage&) const;

    // Each cell's feed sides in order of preference. May be empty unless isUseGravity is set.
    std::vector<std::vector<DROP_DIR>> DropDirs;
    bool isUseGravity = false;

    PerCell<Pannels> panels;
    PerCell<ItemType> items{};
    PerCell<ColorType> colors{};

    // The cells whose pieces pulse when the stage first comes to rest.
    std::vector<int> focus;

    SpawnLine defaultSpawnLine{};
    SpawnLine foodSpawnLine{};
    SpawnLine SpiralSpawnLine{};
    SpawnLine DonutSpawnLine{};
    SpawnLine TimeBombSpawnLine{};
    SpawnLine MysterySpawnLine{};
    SpawnLine ChameleonSpawnLine{};
    SpawnLine KeySpawnLine{};
    SpawnLine FootSpawnLine{};

    // Play consults only the first of the row lines, and only with isUseGravity.
    SpawnLine defaultSpawnLineY = kOpenSpawnLine;
    SpawnLine foodSpawnLineY = kOpenSpawnLine;
    SpawnLine SpiralSpawnLineY = kOpenSpawnLine;
    SpawnLine DonutSpawnLineY = kOpenSpawnLine;
    SpawnLine TimeBombSpawnLineY = kOpenSpawnLine;
    SpawnLine MysterySpawnLineY = kOpenSpawnLine;
    SpawnLine ChameleonSpawnLineY = kOpenSpawnLine;
    SpawnLine KeySpawnLineY = kOpenSpawnLine;
    SpawnLine FootSpawnLineY = kOpenSpawnLine;

    // Entry i stands for the colour of value i + 1.
    std::array<bool, MatchDefine::MaxColor> appearColor{};

    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;

    // Counted down during play.
    int limit_Move = 0;

    MissionType missionType = MissionType::OrderN;
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    bool isScoreMission = false;
    bool isCrowMission = false;
    bool isLizardMission = false;
    bool isFishMission = false;
    std::vector<MissionInfo> missionInfo;

    // The spawn rules. At most MaxExist of a kind are on the board; Interval moves pass between spawns; a spawn makes
    // at most SpawnCnt, unless fewer than MinExist are there.
    int food_MaxExist = 0, food_Interval = 0, food_SpawnCnt = 0;
    int Spiral_MinExist = 0, Spiral_MaxExist = 0, Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0, Donut_MaxExist = 0, Donut_Interval = 0, Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0, TimeBomb_MaxExist = 0, TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0, Bear_Interval = 0;
    int IceCream_Interval = 1, IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0, Mystery_MaxExist = 0, Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0, Chameleon_MaxExist = 0, Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0, Key_MaxExist = 0, Key_Interval = 0, Key_SpawnCnt = 0;
    int Foot_MinExist = 0, Foot_MaxExist = 0, Foot_Interval = 0, Foot_SpawnCnt = 0;
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;

    // What a jewel tree gives out.
    std::array<ItemType, 4> JewelTreeItem = {ItemType::Line_X, ItemType::Line_X, ItemType::Line_X, ItemType::Line_X};
    std::array<ColorType, 4> JewelTreeItemColor = {ColorType::Rnd, ColorType::Rnd, ColorType::Rnd, ColorType::Rnd};

    // The stamp of a protected file, and the enciphered orders in which it keeps its items, colours and panels.
    int _SRKey = 0;
    std::string _SecurityKey;
    std::string _ORIKey;
    std::string _ORCKey;
    std::string _ORPKey;
};

} // namespace vessimor
