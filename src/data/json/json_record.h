// Turns plain records into JSON and back. A record takes part by having, in this namespace,
//
//     template <class Visit> void ListFields(Record& record, Visit field) { field("name", record.name); ... }
//
// This header is heavy: include it from source files only.
#pragma once

#include "core/named_enum.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vessimor {

// Writing must keep the members' order. Reading need not, and the ordered kind would copy whole arrays as it grew.
using Json = nlohmann::ordered_json;
using ParsedJson = nlohmann::json;

// Tabs, CR LF, and a member's array or map opening on a line of its own. Packing a stage relies on every character.
std::string PrettyJson(const Json& value);
std::string CompactJson(const Json& value);

// Throws when the text is no JSON.
ParsedJson ParseJson(std::string_view text);

// Throws, naming what was wanted.
void RequireJson(bool holds, const char* wanted);

// Stands for an array of which a text may give only the first few entries.
struct LeadingEntries {
    std::span<int> values;
};

template <class T>
concept JsonRecord = requires(T& record) { ListFields(record, [](const char*, auto&&) {}); };

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

// An empty text member is left out.
template <class T>
Json ToJson(const T& value) {
    if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, LeadingEntries>) {
        return ToJson(value.values);
    } else if constexpr (JsonRecord<T>) {
        Json members = Json::object();
        // One list of fields serves reading and writing; nothing is changed here.
        ListFields(const_cast<T&>(value), [&members](const char* name, const auto& field) {
            if (Json member = ToJson(field); !member.is_string() || !member.get_ref<std::string&>().empty()) {
                members[name] = std::move(member);
            }
        });
        return members;
    } else if constexpr (JsonMap<T>) {
        Json members = Json::object();
        for (const auto& [key, entry] : value) {
            members[key] = ToJson(entry);
        }
        return members;
    } else {
        Json elements = Json::array();
        for (const auto& element : value) {
            elements.push_back(ToJson(element));
        }
        return elements;
    }
}

// A member that is missing or null keeps the value it has. Throws for a value of the wrong kind, range or size.
template <class T>
void FromJson(const ParsedJson& json, T& value) {
    if constexpr (NamedEnum<T>) {
        const std::optional<T> member = EnumFromName<T>(json.get_ref<const std::string&>());
        RequireJson(member.has_value(), "a known name");
        value = *member;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        json.get_to(value);
    } else if constexpr (std::is_integral_v<T>) {
        RequireJson(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
                    "a whole number that fits");
        json.get_to(value);
    } else if constexpr (std::is_same_v<T, LeadingEntries>) {
        RequireJson(json.is_array(), "an array");
        for (std::size_t i = 0; i < json.size() && i < value.values.size(); ++i) {
            FromJson(json[i], value.values[i]);
        }
    } else if constexpr (JsonRecord<T>) {
        RequireJson(json.is_object(), "an object");
        ListFields(value, [&json](const char* name, auto&& field) {
            if (const auto member = json.find(std::string_view(name)); member != json.end() && !member->is_null()) {
                FromJson(*member, field);
            }
        });
    } else if constexpr (JsonMap<T>) {
        RequireJson(json.is_object(), "an object");
        for (auto member = json.begin(); member != json.end(); ++member) {
            FromJson(member.value(), value[member.key()]);
        }
    } else {
        RequireJson(json.is_array(), "an array");
        if constexpr (requires { value.resize(0); }) {
            value.resize(json.size());
        }
        RequireJson(json.size() == value.size(), "an array of another size");
        for (std::size_t i = 0; i < value.size(); ++i) {
            FromJson(json[i], value[i]);
        }
    }
}

} // namespace vessimor
