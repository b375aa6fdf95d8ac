// The store through which stages, the world record and the piece tables are read, and through which the editor writes
// them. It keeps no cache. Every write says whether it worked, and a failed one leaves the old file whole.
#pragma once

#include "core/stage.h"
#include "data/content_bundles.h"
#include "data/stage/piece_tables.h"
#include "data/stage/stage_packing.h"
#include "data/stage/world_data.h"

#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

class Bundle;

// Where to look for a stage before the built-in resources.
struct StageSource {
    const Bundle* bundle = nullptr;

    // The set that the editor writes to. With one, the bundle is not asked.
    std::optional<int> editorSet{};

    // Why a stage cannot be played, or nothing. A bundled stage that it turns down gives way to the built-in one.
    std::optional<std::string> (*whyUnplayable)(const Stage&) = nullptr;
};

class DataManager : public StagePacking, public ContentBundles {
public:
    // Under the current directory.
    static constexpr std::string_view Path_Stage = "Assets/Data/Stage/";
    static constexpr std::string_view Path_Stage_Sec = "Assets/Data/StageSecurity/";

    // Each gives the record with its cells in board order, or nothing when it is missing or unreadable.
    static std::optional<Stage> LoadStage(int stage, const StageSource& source = {});
    static std::optional<Stage> LoadStageFromBundle(int stage, const Bundle* bundle);
    static std::optional<Stage> LoadStageFromText(int stage, std::string_view text);

    // The file of a plain save; set 0 is the folder "A".
    static std::string StagePath(int stage, int set);

    // A protected stage is stamped, shuffled and written under Path_Stage_Sec; a plain one loses any stamp it had.
    [[nodiscard]] static bool SaveStage(int stage, Stage record, int set, bool protect);
    [[nodiscard]] static bool SaveStageNotSec(int stage, Stage record, int set);

    // Each gives nothing when its resource is missing; the first two throw when it is unreadable.
    static std::optional<WorldData> LoadWorld();
    static std::optional<MysteryData> LoadMysteryData();
    static std::optional<S_TreeData> LoadSTreeData();
    // The game cannot run with one of those three damaged. Throws a line for the player then.
    static void CheckBuiltInRecords();

    [[nodiscard]] static bool SaveGame(const WorldData& world, int set);
    [[nodiscard]] static bool SaveGame_Mission(int stage, MissionType type);
    [[nodiscard]] static bool SaveMysteryData(const MysteryData& table, int set);
    [[nodiscard]] static bool SaveSTreeData(const S_TreeData& table, int set);

    // The rest serve the records named in json/record_text.h. Only a Stage is packed.

    // Nothing when it is missing; throws when it is unreadable.
    template <class T>
    static std::optional<T> LoadFromResource(std::string_view path);

    // Throws when it is missing or unreadable.
    template <class T>
    static T LoadFromFile(std::string_view path);

    // These two log what they cannot read, and give nothing.
    template <class T>
    static std::optional<T> LoadFromString(std::string_view text);
    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(const std::string& key);

    template <class T>
    static std::string SaveToString(const T& record);
    template <class T>
    [[nodiscard]] static bool SaveToFile(std::string_view path, const T& record);
    // Never packed.
    template <class T>
    [[nodiscard]] static bool OriginalSaveToFile(std::string_view path, const T& record);
    template <class T>
    static void SaveToPlayerPrefs(const std::string& key, const T& record);

    // Compact JSON, never packed. Deserialize throws when the text is no such record.
    template <class T>
    static std::string Serialize(const T& record);
    template <class T>
    static T Deserialize(std::string_view json);
};

} // namespace vessimor

#include "data/data_manager_records.h"
