// Enumerations whose member names can be read at run time, because stage files and analytics are written in them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Declares `enum class Name { members }`. A member's value, where one is given, must be a decimal literal.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    inline const ::vessimor::EnumTable& EnumTableOf(Name) {                                                            \
        static const ::vessimor::EnumTable table(#__VA_ARGS__);                                                        \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace vessimor {

// The members of one enumeration in ascending order of value.
class EnumTable {
public:
    struct Member {
        int value;
        std::string_view name;
    };

    // `declaration` is the text between the braces, and must outlive the table.
    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return m_Members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    // The member `places` after the given one, going round at either end.
    int Step(int value, int places) const;

private:
    std::vector<Member> m_Members;
};

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in ascending order of value.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

// The neighbours of a member in the order of the values, going round at either end.
struct Extensions {
    template <NamedEnum E>
    static E Next(E value) {
        return static_cast<E>(EnumTableOf(value).Step(static_cast<int>(value), 1));
    }

    template <NamedEnum E>
    static E Before(E value) {
        return static_cast<E>(EnumTableOf(value).Step(static_cast<int>(value), -1));
    }
};

} // namespace vessimor
