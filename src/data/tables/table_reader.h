// Reads a design table: a row to a line, fields between "|", no header. The first empty line ends it.
#pragma once

#include "core/named_enum.h"
#include "platform/strings.h"

#include <tuple>

namespace vessimor {

inline bool ReadField(std::string_view text, std::string& field) {
    field = text;
    return true;
}

inline bool ReadField(std::string_view text, int& field) {
    const std::optional<int> number = ParseNumber<int>(text);
    field = number.value_or(0);
    return number.has_value();
}

// A member is given by its number.
template <NamedEnum E>
bool ReadField(std::string_view text, E& field) {
    int number = 0;
    const bool isNumber = ReadField(text, number);
    field = static_cast<E>(number);
    return isNumber;
}

// Appends the rows. At a broken one it stops, keeps those before it and gives false.
template <class Row>
bool ReadRows(std::string_view text, std::vector<Row>& rows) {
    for (const std::string_view line : Split(WithoutByteOrderMark(text), '\n')) {
        if (line.empty()) {
            break;
        }
        const std::vector<std::string_view> fields = Split(line, '|');
        auto field = fields.begin();
        const auto readAll = [&](auto&... columns) {
            return fields.size() >= sizeof...(columns) && (ReadField(*field++, columns) && ...);
        };
        Row row;
        if (!std::apply(readAll, row.Columns())) {
            return false;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace vessimor
