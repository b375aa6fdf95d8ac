/*
 * Lays JSON out as indented or one-line text, and parses text back with a throw on failure.
 */
#include "data/json/json_record.h"

namespace vessimor {
namespace {

void BreakLine(std::string& text, int level) {
    text.append("\r\n").append(level, '\t');
}

void WritePretty(const Json& value, int level, std::string& text) {
    if (!value.is_structured() || value.empty()) {
        text += CompactJson(value);
        return;
    }
    text += value.is_object() ? '{' : '[';
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        text += entry == value.begin() ? "" : ",";
        int entryLevel = level + 1;
        BreakLine(text, entryLevel);
        if (value.is_object()) {
            text.append(CompactJson(entry.key())).append(": ");
            // A nested array or map opens one level deeper on its own line, even when empty. For
            // {"a":[1]} the key stands at one tab, the brackets at two and the 1 at three. The
            // space after the colon stays at the line's end.
            if (entry->is_structured()) {
                BreakLine(text, ++entryLevel);
            }
        }
        WritePretty(*entry, entryLevel, text);
    }
    BreakLine(text, level);
    text += value.is_object() ? '}' : ']';
}

} // namespace

std::string PrettyJson(const Json& value) {
    std::string text;
    WritePretty(value, 0, text);
    return text;
}

std::string CompactJson(const Json& value) {
    // With the replace handler, bytes that are not valid UTF-8 come out as the replacement
    // character; the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ParsedJson ParseJson(std::string_view text) {
    return ParsedJson::parse(text);
}

void RequireJson(bool holds, const char* wanted) {
    if (!holds) {
        throw std::runtime_error(std::string("the JSON text should have ") + wanted);
    }
}

} // namespace vessimor
