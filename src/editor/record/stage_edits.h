// Edits of a whole stage record. Focus marks and spawn lines neither flip nor turn.
#pragma once

#include "core/stage.h"

#include <map>

namespace vessimor {

// A full board of random pieces in all six colours, with no goals.
Stage MakeDefaultStage();

// Top to bottom, as in a mirror along the middle row: feeding from above becomes feeding from below.
void FlipStage(Stage& stage);

// A quarter turn anticlockwise.
void TurnStage(Stage& stage);

// Works out isUseGravity from the arrows. A stage without gravity of its own has no row spawn lines to keep.
void SettleGravity(Stage& stage);

// What is wrong with a stage that still leaves it fit to edit, as lines for the log.
std::vector<std::string> StageWarnings(const Stage& stage, int number);

enum class TOGGLE_TYPE { DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, PEARL, FOOT, NUM };

struct SpawnKind {
    TOGGLE_TYPE type;
    const char* name;
    const char* group;
    SpawnLine Stage::*columns;
    SpawnLine Stage::*rows;
};

inline constexpr auto kSpawnKinds = std::to_array<SpawnKind>({
    {TOGGLE_TYPE::DEFAULT, "DEFAULT", "DefaultDropSpawn", &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {TOGGLE_TYPE::FOOD, "FOOD", "FoodDropSpawn", &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {TOGGLE_TYPE::SPIRAL, "SPIRAL", "SpiralDropSpawn", &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {TOGGLE_TYPE::DONUT, "DONUT", "DonutDropSpawn", &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {TOGGLE_TYPE::TIMEBOMB, "TIMEBOMB", "TimeBombDropSpawn", &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {TOGGLE_TYPE::MYSTERY, "MYSTERY", "MysterytDropSpawn", &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {TOGGLE_TYPE::CHAMELEON, "CHAMELEON", "ChameleonDropSpawn", &Stage::ChameleonSpawnLine,
     &Stage::ChameleonSpawnLineY},
    {TOGGLE_TYPE::KEY, "KEY", "KeyDropSpawn", &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
    {TOGGLE_TYPE::FOOT, "FOOT", "FootDropSpawn", &Stage::FootSpawnLine, &Stage::FootSpawnLineY},
});

// The counts panel: each kind of piece but the plain one, then each kind of layer, with the cells that hold it.
std::string DescribeCounts(const Stage& stage);

struct StageTotals {
    std::map<ItemType, int> items;   // cells
    std::map<PanelType, int> panels; // hits; a stele counts once
};

StageTotals TotalsOf(const Stage& stage);

} // namespace vessimor
