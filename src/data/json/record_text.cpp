/*
 * Lists the members of each stored record once, and both writing and reading walk that one list.
 * WriteRecord builds a JSON tree with ToJson and lays it out as text. ReadRecord goes the other
 * way: it parses, fills a fresh record with FromJson and lets CheckWhole judge what no single
 * field can show. The template bodies live only here, so other source files depend on the explicit
 * instantiations at the end.
 */
#include "data/json/record_text.h"

#include "core/stage.h"
#include "data/json/json_record.h"
#include "data/save/game_data_fields.h"
#include "data/stage/piece_tables.h"
#include "data/stage/world_data.h"

namespace vessimor {

// The field's own name becomes the member's name in the text: FIELD(defence) is field("defence",
// record.defence). Renaming a field therefore changes the stored format, and reading skips the old
// name in existing text without an error.
#define FIELD(name) field(#name, record.name)

template <class Visit>
void ListFields(PanelData& record, Visit field) {
    FIELD(paneltype);
    FIELD(defence);
    FIELD(value);
    FIELD(addData);
}

template <class Visit>
void ListFields(Pannels& record, Visit field) {
    FIELD(listinfo);
}

template <class Visit>
void ListFields(MissionInfo& record, Visit field) {
    FIELD(type);
    FIELD(kind);
    FIELD(count);
}

// The order of this list is the order of the members in the written text, and packing works on
// that exact text, so moving a line changes what gets packed. Reading finds members by name and
// does not depend on the order.
template <class Visit>
void ListFields(Stage& record, Visit field) {
    FIELD(DropDirs);
    FIELD(isUseGravity);
    FIELD(panels);
    FIELD(items);
    FIELD(colors);
    FIELD(focus);
    FIELD(defaultSpawnLine);
    FIELD(foodSpawnLine);
    FIELD(SpiralSpawnLine);
    FIELD(DonutSpawnLine);
    FIELD(TimeBombSpawnLine);
    FIELD(MysterySpawnLine);
    FIELD(ChameleonSpawnLine);
    FIELD(KeySpawnLine);
    FIELD(FootSpawnLine);
    FIELD(defaultSpawnLineY);
    FIELD(foodSpawnLineY);
    FIELD(SpiralSpawnLineY);
    FIELD(DonutSpawnLineY);
    FIELD(TimeBombSpawnLineY);
    FIELD(MysterySpawnLineY);
    FIELD(ChameleonSpawnLineY);
    FIELD(KeySpawnLineY);
    FIELD(FootSpawnLineY);
    FIELD(appearColor);
    FIELD(scoreStar1);
    FIELD(scoreStar2);
    FIELD(scoreStar3);
    FIELD(limit_Move);
    FIELD(missionType);
    FIELD(isOrderNMission);
    FIELD(isOrderSMission);
    FIELD(isWaferMission);
    FIELD(isFoodMission);
    FIELD(isBearMission);
    FIELD(isIceCreamMission);
    FIELD(isJamMission);
    FIELD(isScoreMission);
    FIELD(isCrowMission);
    FIELD(isLizardMission);
    FIELD(isFishMission);
    FIELD(missionInfo);
    FIELD(food_MaxExist);
    FIELD(food_Interval);
    FIELD(food_SpawnCnt);
    FIELD(Spiral_MinExist);
    FIELD(Spiral_MaxExist);
    FIELD(Spiral_Interval);
    FIELD(Spiral_SpawnCnt);
    FIELD(Donut_MinExist);
    FIELD(Donut_MaxExist);
    FIELD(Donut_Interval);
    FIELD(Donut_SpawnCnt);
    FIELD(TimeBomb_MinExist);
    FIELD(TimeBomb_MaxExist);
    FIELD(TimeBomb_Interval);
    FIELD(TimeBomb_SpawnCnt);
    FIELD(TimeBomb_FirstCount);
    FIELD(Bear_MaxExist);
    FIELD(Bear_Interval);
    FIELD(IceCream_Interval);
    FIELD(IceCreamCreator_Interval);
    FIELD(Mystery_SettingType);
    FIELD(Mystery_MinExist);
    FIELD(Mystery_MaxExist);
    FIELD(Mystery_Interval);
    FIELD(Mystery_SpawnCnt);
    FIELD(Chameleon_MinExist);
    FIELD(Chameleon_MaxExist);
    FIELD(Chameleon_Interval);
    FIELD(Chameleon_SpawnCnt);
    FIELD(Key_MinExist);
    FIELD(Key_MaxExist);
    FIELD(Key_Interval);
    FIELD(Key_SpawnCnt);
    FIELD(Foot_MinExist);
    FIELD(Foot_MaxExist);
    FIELD(Foot_Interval);
    FIELD(Foot_SpawnCnt);
    FIELD(S_Tree_SettingType);
    FIELD(JewelTreeItem);
    FIELD(JewelTreeItemColor);
    FIELD(_SRKey);
    FIELD(_SecurityKey);
    FIELD(_ORIKey);
    FIELD(_ORCKey);
    FIELD(_ORPKey);
}

template <class Visit>
void ListFields(WorldData& record, Visit field) {
    FIELD(m_DicMissionType);
}

template <class Visit>
void ListFields(MysteryData& record, Visit field) {
    FIELD(List_Prob);
}

template <class Visit>
void ListFields(S_TreeData& record, Visit field) {
    FIELD(List_Prob);
}

template <class Visit>
void ListFields(SSD& record, Visit field) {
    FIELD(BestScore);
    FIELD(BestStartCnt);
    FIELD(FailCount);
    FIELD(TotalPlayCnt);
    FIELD(TotalClearCnt);
    FIELD(TotalFailCnt);
}

#undef FIELD

template <class Visit>
void ListFields(GameData& record, Visit field) {
    // The preference key and the fallback serve game_data.cpp and are ignored here. A member that
    // the text leaves out keeps the value the record was made with, not the fallback.
    ListSavedFields(record, [&field]<class T>(const char* name, T& value, const char* /*key*/, auto /*fallback*/) {
        if constexpr (std::is_same_v<T, GameData::Counts>) {
            // Lets a text with fewer entries fill just the first ones: three entries set the first
            // three and leave the others alone, and surplus entries are skipped. The wrapper only
            // refers to the list's storage, so reading through this temporary still fills the
            // record itself.
            field(name, LeadingEntries{value});
        } else {
            field(name, value);
        }
    });
}

namespace {

// What must hold beyond the kinds and sizes of the single fields.
template <class Record>
void CheckWhole(const Record& /*record*/, const ParsedJson& /*json*/) {}

void CheckWhole(const Stage& stage, const ParsedJson& /*json*/) {
    // An empty list passes only while isUseGravity is false. Any other length than kCellCount is
    // turned down, with or without gravity.
    RequireJson(stage.DropDirs.size() == kCellCount || (stage.DropDirs.empty() && !stage.isUseGravity),
                "DropDirs for every cell");
}

// A restore replaces the player's progress, so a stray object must not pass for an empty save.
void CheckWhole(const GameData& data, const ParsedJson& json) {
    // FromJson accepts "{}", since absent members keep their values, so one of these two names
    // must be present.
    RequireJson(json.contains("MyGold") || json.contains("CurrentStage"), "the members of a save");
    // The string holds one digit per stage, starting with stage 1. SetBestStarCount keeps to the
    // same limit when it builds it.
    RequireJson(data.BestStartData.size() <= GameData::kLastRecordedStage, "stars for fewer stages");
}

} // namespace

template <class Record>
std::string WriteRecord(const Record& record, JsonLayout layout) {
    return layout == JsonLayout::Pretty ? PrettyJson(ToJson(record)) : CompactJson(ToJson(record));
}

template <class Record>
Record ReadRecord(std::string_view text) {
    const ParsedJson json = ParseJson(text);
    Record record;
    // The record is local, so a throw here or in CheckWhole leaves the caller's data as it was.
    // CheckWhole has to come second because it looks at the filled fields.
    FromJson(json, record);
    CheckWhole(record, json);
    return record;
}

// A new record needs a ListFields above and such a pair here, or its users in other files will not
// link. For ReadRecord the return type alone says which record is meant.
template std::string WriteRecord(const Stage&, JsonLayout);
template Stage ReadRecord(std::string_view);
template std::string WriteRecord(const WorldData&, JsonLayout);
template WorldData ReadRecord(std::string_view);
template std::string WriteRecord(const MysteryData&, JsonLayout);
template MysteryData ReadRecord(std::string_view);
template std::string WriteRecord(const S_TreeData&, JsonLayout);
template S_TreeData ReadRecord(std::string_view);
template std::string WriteRecord(const GameData&, JsonLayout);
template GameData ReadRecord(std::string_view);
template std::string WriteRecord(const SSD&, JsonLayout);
template SSD ReadRecord(std::string_view);

} // namespace vessimor
