/*
 * Finds, reads and writes stages and the tables shared between them. LoadStage picks a source, and
 * LoadStageFromText parses the text and, under a valid stamp, puts the cells back in board order.
 * SaveStage goes the other way: it stamps a protected copy, or removes an old stamp from a plain
 * one. Stage texts that cannot be used are logged and come back as nullopt, while
 * CheckBuiltInRecords throws a message meant for the player.
 */
#include "data/data_manager.h"

#include "data/stage/stage_stamp.h"
#include "platform/storage/bundle.h"

#include <filesystem>

namespace vessimor {
namespace {

constexpr std::string_view kWorldFile = "World/WorldData";
constexpr std::string_view kMysteryFile = "Item/MysteryData";
constexpr std::string_view kTreeFile = "Item/S_TreeData";

std::string ResourcePath(std::string_view name) {
    return fmt::format("Data/Stage/{}", name);
}

// The set becomes a folder letter, 0 for A and 1 for B, so stage 12 of set 1 lies at "B/12.txt"
// under Path_Stage. Sets beyond 25 would run past Z.
std::string EditorPath(std::string_view name, int set) {
    return fmt::format("{}{}/{}.txt", DataManager::Path_Stage, static_cast<char>('A' + set), name);
}

void LogLoadError(int stage, std::string_view reason) {
    LogError("Stange Load Error : {} ({})", stage, reason);
}

// 0 for an asset that is not named by a number.
int StageNumberOf(std::string_view assetName) {
    // Takes the part after the last slash and before the last dot, so "stages/12.txt" gives 12.
    // Without a dot, substr keeps the whole name.
    const std::string_view file = Split(assetName, '/').back();
    return ParseNumber<int>(file.substr(0, file.rfind('.'))).value_or(0);
}

template <class T>
void CheckReadable(std::string_view name) {
    const std::string path = ResourcePath(name);
    try {
        // The value read is dropped; only an exception matters here.
        DataManager::LoadFromResource<T>(path);
    } catch (const std::exception& error) {
        // The record may stand with its ".txt" ending, and the player should be told the name they will find.
        const std::string file = CurrentFiles().ResourcePath(path);
        throw std::runtime_error(fmt::format("{} is damaged ({}). Install the game again.",
                                             std::filesystem::exists(file) ? file : file + ".txt", error.what()));
    }
}

// A stamp whose check throws is logged and counts as invalid, so LoadStageFromText then leaves the
// cells in their stored order.
bool HasValidStamp(const Stage& record, int stage) {
    try {
        return SecurityStageData::CheckKey(std::to_string(stage), std::to_string(record._SRKey), record._SecurityKey);
    } catch (const std::exception& error) {
        LogLoadError(stage, error.what());
        return false;
    }
}

std::optional<Stage> LoadOrReport(int stage, const std::optional<std::string>& text) {
    if (!text) {
        LogLoadError(stage, "there is no readable file");
        return std::nullopt;
    }
    return DataManager::LoadStageFromText(stage, *text);
}

} // namespace

// An editor set rules out the bundle. If the set has a file for the stage, its result is final
// even when it cannot be read; otherwise the built-in stage is used. A bundle copy that is
// missing, unreadable or unplayable also gives way to the built-in one.
std::optional<Stage> DataManager::LoadStage(int stage, const StageSource& source) {
    if (source.editorSet) {
        if (const std::string path = StagePath(stage, *source.editorSet); JFileMgr::File_Exist(path)) {
            return LoadOrReport(stage, JFileMgr::File_Read_String(path));
        }
    } else if (std::optional<Stage> record = LoadStageFromBundle(stage, source.bundle)) {
        // Without a whyUnplayable function, any bundle copy that loads is accepted.
        const std::optional<std::string> reason = source.whyUnplayable ? source.whyUnplayable(*record) : std::nullopt;
        if (!reason) {
            return record;
        }
        LogLoadError(stage, fmt::format("the bundle's copy cannot be played: {}", *reason));
    }
    return LoadOrReport(stage, CurrentFiles().ReadResource(ResourcePath(std::to_string(stage))));
}

std::optional<Stage> DataManager::LoadStageFromBundle(int stage, const Bundle* bundle) {
    // StageNumberOf gives 0 for assets not named by a number, so asking for stage 0 would match
    // one of those.
    if (!bundle || stage == 0) {
        return std::nullopt;
    }
    for (const std::string& name : bundle->AssetNames()) {
        if (StageNumberOf(name) == stage) {
            // The first asset with the number decides; if it fails to load, later ones with the
            // same number are not tried.
            return LoadOrReport(stage, bundle->Read(name));
        }
    }
    return std::nullopt;
}

std::optional<Stage> DataManager::LoadStageFromText(int stage, std::string_view text) {
    std::optional<Stage> record = LoadFromString<Stage>(text);
    if (!record) {
        LogLoadError(stage, "its text is no stage");
    } else if (HasValidStamp(*record, stage) && !UnshuffleStage(*record)) {
        // A failed unshuffle drops the whole record, so no caller receives cells in a doubtful
        // order.
        LogLoadError(stage, "the order of its cells is damaged");
        record.reset();
    }
    return record;
}

std::string DataManager::StagePath(int stage, int set) {
    return EditorPath(std::to_string(stage), set);
}

// The record is taken by value, so stamping it or clearing its stamp does not touch the caller's
// copy.
bool DataManager::SaveStage(int stage, Stage record, int set, bool protect) {
    if (protect) {
        StampStage(record, stage);
    } else if (!record._SecurityKey.empty()) {
        // The cells are in board order now, and a stamp would have the next load scramble them.
        ClearStamp(record);
    }
    // A protected stage is filed by its number alone; `set` plays no part in that path.
    const std::string path = protect ? fmt::format("{}{}.txt", Path_Stage_Sec, stage) : StagePath(stage, set);
    return JFileMgr::File_Create_String(path, SaveToString(record));
}

bool DataManager::SaveStageNotSec(int stage, Stage record, int set) {
    // Clears the stamp in every case, whereas SaveStage does so only for a record with a security
    // key.
    ClearStamp(record);
    return SaveStage(stage, std::move(record), set, false);
}

std::optional<WorldData> DataManager::LoadWorld() {
    return LoadFromResource<WorldData>(ResourcePath(kWorldFile));
}

std::optional<MysteryData> DataManager::LoadMysteryData() {
    return LoadFromResource<MysteryData>(ResourcePath(kMysteryFile));
}

// Exceptions end here as a logged nullopt. LoadWorld and LoadMysteryData have no such guard and
// pass them on to the caller.
std::optional<S_TreeData> DataManager::LoadSTreeData() {
    try {
        return LoadFromResource<S_TreeData>(ResourcePath(kTreeFile));
    } catch (const std::exception& error) {
        LogError("S_TreeData.txt 파일이 존재하지 않습니다. ({})", error.what());
        return std::nullopt;
    }
}

// The first damaged record ends the check, as its exception leaves the function before the others
// are read.
void DataManager::CheckBuiltInRecords() {
    CheckReadable<WorldData>(kWorldFile);
    CheckReadable<MysteryData>(kMysteryFile);
    CheckReadable<S_TreeData>(kTreeFile);
}

bool DataManager::SaveGame(const WorldData& world, int set) {
    return SaveToFile(EditorPath(kWorldFile, set), world);
}

bool DataManager::SaveGame_Mission(int stage, MissionType type) {
    // Starting from the built-in record every time would undo the changes saved before this one.
    const std::string saved = EditorPath(kWorldFile, 0);
    // The built-in record only seeds the first save, and an empty world stands in when there is
    // none. From then on, each call adds to the file in set 0.
    WorldData world = JFileMgr::File_Exist(saved) ? LoadFromFile<WorldData>(saved) : LoadWorld().value_or(WorldData{});
    // Keyed by the stage number as decimal text; a type stored earlier for that stage is replaced.
    world.m_DicMissionType[std::to_string(stage)] = type;
    return SaveGame(world, 0);
}

bool DataManager::SaveMysteryData(const MysteryData& table, int set) {
    return SaveToFile(EditorPath(kMysteryFile, set), table);
}

bool DataManager::SaveSTreeData(const S_TreeData& table, int set) {
    return SaveToFile(EditorPath(kTreeFile, set), table);
}

} // namespace vessimor
