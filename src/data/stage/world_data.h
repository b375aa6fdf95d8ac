// The list of the campaign's stages, which lets the map show each one's goal without loading it.
#pragma once

#include "core/enums.h"

#include <map>
#include <string>

namespace vessimor {

struct WorldData {
    // Puts "9" before "10", so that the file lists the stages in their order.
    struct ByNumber {
        bool operator()(const std::string& a, const std::string& b) const {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };

    int StageCount() const { return static_cast<int>(m_DicMissionType.size()); }

    // From the stage number, as decimal text, to its main goal family.
    std::map<std::string, MissionType, ByNumber> m_DicMissionType;
};

} // namespace vessimor
