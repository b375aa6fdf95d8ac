// The campaign's sources in this checkout, and the stage files that are made from them.
#pragma once

#include "stages/design.h"
#include "stages/tuning.h"

namespace vessimor {

// The stages of the special mission are numbered from here; the map lists the others.
inline constexpr int kFirstSpecialStage = 10001;

using StageRecords = std::map<int, Stage>;

// Whatever reads or writes throws std::runtime_error when it cannot.
struct Campaign {
    static Campaign Load();

    bool IsTuned(const Design& design) const;
    StageRecords Build() const;
    void SaveTunings() const;

    std::vector<Design> designs; // By number.
    Tunings tunings;
};

// Writes the stage files and the world record into the resources.
void SaveStages(const StageRecords& stages);

} // namespace vessimor
