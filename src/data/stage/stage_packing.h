// The reversible shortening that turns a stage's JSON into the text of a stage file: enumeration members become codes,
// member names short keys, white space marks, and the two commonest layers one character each.
#pragma once

#include <string>
#include <string_view>

namespace vessimor {

class EnumTable;

struct StagePacking {
    static std::string Contraction(std::string_view json);
    static std::string UnContraction(std::string_view packed);

    // A member's code is its rank in its enumeration and that enumeration's letter, such as "38P".
    static std::string EnumToInt(std::string_view text);
    static std::string IntToEnum(std::string_view text);

    // The same for one enumeration. The escaped form is how names stand inside a route record.
    static std::string EnumToInt(std::string_view text, const EnumTable& table, char letter, bool escaped);
    static std::string IntToEnum(std::string_view text, const EnumTable& table, char letter, bool escaped);

    static std::string StringToKey(std::string_view text);
    static std::string KeyToString(std::string_view text);
};

} // namespace vessimor
