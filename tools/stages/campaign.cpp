/*
 * Gathers the stage designs and their saved tunings, builds the stage records from them and writes
 * the results out as files. Load comes first and leaves the designs sorted by number; Build uses a
 * tuning only while its fingerprint still matches the design. SaveStages and SaveTunings write
 * through one helper, which throws when a file cannot be written.
 */
#include "stages/campaign.h"

#include "data/data_manager.h"
#include "stages/stage_builder.h"

#include <algorithm>
#include <filesystem>

namespace vessimor {
namespace {

constexpr const char* kDesignFolder = PROJECT_FOLDER "/assets/stages";
constexpr const char* kTuningFile = PROJECT_FOLDER "/assets/stages/tuned.dat";
constexpr const char* kStageFolder = PROJECT_FOLDER "/resources/Data/Stage";

void Write(const std::string& path, std::string_view text) {
    // A file that already has this text is left alone, and one that cannot be read compares
    // unequal and gets written.
    if (ReadFile(path) != text && !WriteFile(path, text)) {
        throw std::runtime_error(fmt::format("cannot write {}", path));
    }
}

} // namespace

Campaign Campaign::Load() {
    Campaign campaign;
    for (const auto& file : std::filesystem::directory_iterator(kDesignFolder)) {
        if (file.path().extension() == ".txt") {
            std::ranges::copy(ParseDesigns(ReadFile(file.path()).value()), std::back_inserter(campaign.designs));
        }
    }
    // The folder is listed in no fixed order. Sorting also brings equal numbers side by side,
    // which is what adjacent_find needs.
    std::ranges::sort(campaign.designs, {}, &Design::number);
    if (const auto twice = std::ranges::adjacent_find(campaign.designs, {}, &Design::number);
        twice != campaign.designs.end()) {
        throw std::runtime_error(fmt::format("stage {} has two designs", twice->number));
    }
    campaign.tunings = ParseTunings(ReadFile(kTuningFile).value_or(""));
    return campaign;
}

bool Campaign::IsTuned(const Design& design) const {
    const auto tuning = tunings.find(design.number);
    return tuning != tunings.end() && tuning->second.fingerprint == design.fingerprint;
}

StageRecords Campaign::Build() const {
    StageRecords stages;
    for (const Design& design : designs) {
        // A tuning whose fingerprint does not match is ignored, and the stage is built with
        // default values instead.
        stages[design.number] = BuildStage(design, IsTuned(design) ? tunings.at(design.number) : Tuning{});
    }
    return stages;
}

void Campaign::SaveTunings() const {
    Write(kTuningFile, TuningsText(tunings));
}

void SaveStages(const StageRecords& stages) {
    WorldData world;
    for (const auto& [number, stage] : stages) {
        Write(fmt::format("{}/{}.txt", kStageFolder, number), DataManager::SaveToString(stage));
        if (number < kFirstSpecialStage) {
            world.m_DicMissionType[std::to_string(number)] = stage.missionType;
        }
    }
    Write(fmt::format("{}/World/WorldData.txt", kStageFolder), DataManager::SaveToString(world));
}

} // namespace vessimor
