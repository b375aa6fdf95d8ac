// The JSON text of each stored record: Stage, WorldData, MysteryData, S_TreeData, GameData and SSD.
#pragma once

#include <string>
#include <string_view>

namespace vessimor {

enum class JsonLayout { Pretty, Compact };

template <class Record>
std::string WriteRecord(const Record& record, JsonLayout layout);

// Throws when the text is no such record.
template <class Record>
Record ReadRecord(std::string_view text);

} // namespace vessimor
