/*
 * Turns the text of an enumerator list into a table of values and names sorted by value, then
 * answers lookups by scanning it. The constructor fills the table once; NameOf, ValueOf and Step
 * only read it.
 */
#include "core/named_enum.h"

#include "platform/strings.h"

#include <algorithm>

namespace vessimor {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(entry, '=');
        // An explicit value restarts the count, so "A, B = 5, C" gives 0, 5 and 6.
        if (sides.size() > 1) {
            next = ParseNumber<int>(sides[1]).value();
        }
        // An entry with no name adds no member and uses up no value.
        if (const std::string_view name = Trim(sides[0]); !name.empty()) {
            m_Members.push_back({next++, name});
        }
    }
    std::sort(m_Members.begin(), m_Members.end(), [](const Member& a, const Member& b) { return a.value < b.value; });
}

std::string_view EnumTable::NameOf(int value) const {
    for (const Member& member : m_Members) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : m_Members) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

int EnumTable::Step(int value, int places) const {
    const auto found = std::find_if(m_Members.begin(), m_Members.end(),
                                    [value](const Member& member) { return member.value == value; });
    const auto count = std::ssize(m_Members);
    // The second remainder brings a negative sum back into range: with 4 members, place 0 and step
    // -1 give (-1 % 4 + 4) % 4 = 3. A value that is no member counts as the place past the last.
    // The table must not be empty, as count is the divisor.
    return m_Members[((found - m_Members.begin() + places) % count + count) % count].value;
}

} // namespace vessimor
