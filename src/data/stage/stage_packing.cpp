/*
 * Packs a stage's JSON by replacing text in layers and unpacks it by undoing them. Quoted names
 * are exchanged by NameCodes, which looks each one up in a hash table, while booleans, white space
 * and common panels go through Substitute as plain text. The later layers are spelled in the
 * output of the earlier ones, so Contraction and UnContraction must keep their opposite orders.
 * The code tables are built once, at first use, and then shared by all calls.
 */
#include "data/stage/stage_packing.h"

#include "core/route_info.h"
#include "platform/strings.h"

#include <fmt/core.h>

#include <span>
#include <unordered_map>

namespace vessimor {
namespace {

struct Shortening {
    std::string_view full;
    std::string_view packed;
};

// These codes share one lookup table with those of kRouteKeys, so a code must be unique across
// both, or it unpacks to the name listed first. To change a code and still read old files, put the
// new row before the old one: the first is written and both are read.
constexpr Shortening kStageKeys[] = {
    {"listinfo", "i"},
    {"paneltype", "p"},
    {"defence", "d"},
    {"value", "v"},
    {"scoreStar1", "ss1"},
    {"scoreStar2", "ss2"},
    {"scoreStar3", "ss3"},
    {"limit_Move", "lm"},
    {"missionType", "mt"},
    {"isOrderNMission", "isonm"},
    {"isOrderSMission", "isosm"},
    {"isWaferMission", "iswm"},
    {"isFoodMission", "isfm"},
    {"isBearMission", "isbm"},
    {"isIceCreamMission", "isic"},
    {"isJamMission", "isjm"},
    {"missionInfo", "mi"},
    {"food_MaxExist", "fm"},
    {"food_Interval", "fi"},
    {"food_SpawnCnt", "fs"},
    {"Spiral_MinExist", "smi"},
    {"Spiral_MaxExist", "sma"},
    {"Spiral_Interval", "si"},
    {"Spiral_SpawnCnt", "ss"},
    {"Donut_MinExist", "dmi"},
    {"Donut_MaxExist", "dma"},
    {"Donut_Interval", "di"},
    {"Donut_SpawnCnt", "ds"},
    {"TimeBomb_MinExist", "tmi"},
    {"TimeBomb_MaxExist", "tma"},
    {"TimeBomb_Interval", "ti"},
    {"TimeBomb_SpawnCnt", "ts"},
    {"TimeBomb_FirstCount", "tf"},
    {"Bear_MaxExist", "bm"},
    {"Bear_Interval", "bi"},
    {"IceCream_Interval", "ici"},
    {"IceCreamCreator_Interval", "icci"},
    {"Mystery_SettingType", "ms"},
    {"Mystery_MinExist", "mmi"},
    {"Mystery_MaxExist", "mma"},
    {"Mystery_Interval", "miv"},
    {"Mystery_SpawnCnt", "msc"},
    {"Chameleon_MinExist", "cmi"},
    {"Chameleon_MaxExist", "cma"},
    {"Chameleon_Interval", "ci"},
    {"Chameleon_SpawnCnt", "cs"},
    {"Key_MinExist", "kmi"},
    {"Key_MaxExist", "kma"},
    {"Key_Interval", "ki"},
    {"Key_SpawnCnt", "ks"},
    {"S_Tree_SettingType", "sts"},
    {"JewelTreeItem", "jt"},
    {"JewelTreeItemColor", "jtc"},
    {"defaultSpawnLine", "dfs"},
    {"foodSpawnLine", "fsl"},
    {"SpiralSpawnLine", "ssl"},
    {"DonutSpawnLine", "dsl"},
    {"TimeBombSpawnLine", "tbs;"},
    {"MysterySpawnLine", "msl"},
    {"ChameleonSpawnLine", "csl"},
    {"KeySpawnLine", "ksl"},
    {"defaultSpawnLineY", "dfsY"},
    {"foodSpawnLineY", "fslY"},
    {"SpiralSpawnLineY", "sslY"},
    {"DonutSpawnLineY", "dslY"},
    {"TimeBombSpawnLineY", "tbsY"},
    {"MysterySpawnLineY", "mslY"},
    {"ChameleonSpawnLineY", "cslY"},
    {"KeySpawnLineY", "kslY"},
    {"appearColor", "ac"},
    {"isUseGravity", "isug"},
    {"panels", "ps"},
    {"addData", "ad"},
};

// DI differs only in case from the di of Donut_Interval, so the lookup has to stay case-sensitive.
constexpr Shortening kRouteKeys[] = {{"WaropIndex", "wi"}, {"Type", "T"}, {"Dir_In", "DI"}, {"Dir_Out", "DO"}};

// Booleans stand without quotes in JSON, where the walk over quoted names cannot see them, so they
// are replaced as plain text.
constexpr Shortening kBooleans[] = {{"true", R"("t")"}, {"false", R"("f")"}};

// The longest run comes first in both directions. Packing would otherwise turn seven tabs into
// seven single marks, and unpacking would read the > of ">7" as one tab and leave the 7 behind.
// Eight tabs become ">7>".
constexpr Shortening kTabs[] = {
    {"\t\t\t\t\t\t\t", ">7"}, {"\t\t\t\t\t\t", ">6"}, {"\t\t\t\t\t", ">5"}, {"\t\t\t\t", ">4"},
    {"\t\t\t", ">3"},         {"\t\t", ">2"},         {"\t", ">"}};
constexpr Shortening kLineEnds[] = {{"\r", "^"}, {"\n", "<"}};
// Stands for a line break and the first mark of the indent, so a new line with seven tabs goes
// from "^<>7" to "*7". The marks have no escape: only JSON whose own text is free of them comes
// back unchanged.
constexpr Shortening kIndentedLine[] = {{"^<>", "*"}};

// The patterns are written in already packed text, with short keys, panel codes and white space
// marks. They match only this member order and indentation, and the numbers in the codes are ranks
// in PanelType, so reordering that enumeration changes what they stand for.
constexpr Shortening kCommonPanels[] = {{R"(*6{*7"p": "40P",*7"d": -1,*7"v": 0*6})", R"("@")"},
                                        {R"(*6{*7"p": "39P",*7"d": -1,*7"v": 0*6})", R"("!")"}};

enum class Way { Pack, Unpack };

// Each row works on the result of the row before it, in table order for both directions.
std::string Substitute(std::string text, std::span<const Shortening> table, Way way) {
    for (const auto& [full, packed] : table) {
        text = way == Way::Pack ? ReplaceAll(text, full, packed) : ReplaceAll(text, packed, full);
    }
    return text;
}

// Exchanges quoted names for quoted codes. One walk over the text serves all of them, which is what keeps loading fast.
class NameCodes {
public:
    // An escaped name is one inside a route record, between backslash-quotes. The first code given for a name is the
    // one written; all are read.
    void Add(std::string_view name, std::string_view code, bool escaped) {
        const std::string full = fmt::format("{0}{1}{0}", escaped ? "\\\"" : "\"", name);
        // The code is written with plain quotes even for an escaped name, so \"Type\" becomes "T"
        // and unpacking restores the backslashes. Escaped and plain names therefore must not share
        // a code within one NameCodes.
        const std::string packed = fmt::format("\"{}\"", code);
        m_Codes.emplace(full, packed);
        // When two names have the same code, the first one added is the one read back.
        m_Names.emplace(packed, full);
    }

    void AddEnum(const EnumTable& table, char letter, bool escaped = false) {
        int rank = 0;
        for (const EnumTable::Member& member : table.Members()) {
            // The rank counts from 0 in the order of the table. Inserting or moving a member
            // shifts the codes after it, and files packed earlier would then unpack to the wrong
            // names.
            Add(member.name, fmt::format("{}{}", rank++, letter), escaped);
        }
    }

    std::string Apply(std::string_view text, Way way) const {
        const auto& table = way == Way::Pack ? m_Codes : m_Names;
        std::string result;
        std::size_t copied = 0;
        // The text from `copied` on has not been written yet. In "value": "x" the first pair is a
        // known name, so "v" is written and the walk goes on at the quote before x. After a miss
        // the closing quote serves as the next opening one, so text between two strings is looked
        // up as well and simply not found.
        for (std::size_t open = text.find('"'), close = 0; open != text.npos; open = close) {
            if (close = text.find('"', open + 1); close == text.npos) {
                break;
            }
            // Both quotes need a backslash before them. The first comparison keeps the look back
            // inside the uncopied text and stops it from reading before the start.
            const bool escaped = open > copied && text[open - 1] == '\\' && text[close - 1] == '\\';
            const std::size_t start = escaped ? open - 1 : open;
            if (const auto found = table.find(std::string(text.substr(start, close + 1 - start)));
                found != table.end()) {
                result.append(text.substr(copied, start - copied)).append(found->second);
                copied = close + 1;
                close = text.find('"', copied);
            }
        }
        return result.append(text.substr(copied));
    }

private:
    std::unordered_map<std::string, std::string> m_Codes;
    std::unordered_map<std::string, std::string> m_Names;
};

// A name that occurs in several enumerations is packed with the code of the one added first, and
// still unpacks to the same name. Each enumeration needs its own letter, because the rank alone
// would collide.
const NameCodes& EnumCodes() {
    static const NameCodes codes = [] {
        NameCodes made;
        made.AddEnum(EnumTableOf(ItemType{}), 'I');
        made.AddEnum(EnumTableOf(PanelType{}), 'P');
        made.AddEnum(EnumTableOf(ColorType{}), 'C');
        made.AddEnum(EnumTableOf(MysterySettingType{}), 'M');
        made.AddEnum(EnumTableOf(MysteryItemType{}), 'T');
        // The two route enumerations are added in escaped form, as their names occur inside a
        // route record.
        made.AddEnum(EnumTableOf(RouteDir{}), 'B', true);
        made.AddEnum(EnumTableOf(RouteType{}), 'E', true);
        made.AddEnum(EnumTableOf(MissionKind{}), 'A');
        made.AddEnum(EnumTableOf(MissionType{}), 'D');
        made.AddEnum(EnumTableOf(SQR_DIR{}), 'S');
        return made;
    }();
    return codes;
}

const NameCodes& KeyCodes() {
    static const NameCodes codes = [] {
        NameCodes made;
        for (const auto& [full, packed] : kStageKeys) {
            made.Add(full, packed, false);
        }
        for (const auto& [full, packed] : kRouteKeys) {
            made.Add(full, packed, true);
        }
        return made;
    }();
    return codes;
}

// Uses a table of this one enumeration, so codes with other letters stay as they are. A name that
// several enumerations share gets this letter here, whichever letter EnumCodes() would give it.
std::string ApplyOneEnum(std::string_view text, const EnumTable& table, char letter, bool escaped, Way way) {
    NameCodes codes;
    codes.AddEnum(table, letter, escaped);
    return codes.Apply(text, way);
}

} // namespace

std::string StagePacking::Contraction(std::string_view json) {
    std::string text = StringToKey(EnumToInt(json));
    // White space is marked before the common panels are sought, because their patterns contain
    // the marks.
    for (const auto table :
         std::initializer_list<std::span<const Shortening>>{kTabs, kLineEnds, kIndentedLine, kCommonPanels}) {
        text = Substitute(std::move(text), table, Way::Pack);
    }
    return text;
}

std::string StagePacking::UnContraction(std::string_view packed) {
    // The common panels are expanded first, since they bring back codes and short keys that the
    // next two steps have to translate.
    std::string text = KeyToString(IntToEnum(Substitute(std::string(packed), kCommonPanels, Way::Unpack)));
    // The * has to become "^<>" before the tabs are restored, or the digit after it would lose its
    // >.
    for (const auto table : std::initializer_list<std::span<const Shortening>>{kIndentedLine, kTabs, kLineEnds}) {
        text = Substitute(std::move(text), table, Way::Unpack);
    }
    return text;
}

std::string StagePacking::EnumToInt(std::string_view text) {
    return EnumCodes().Apply(text, Way::Pack);
}

std::string StagePacking::IntToEnum(std::string_view text) {
    return EnumCodes().Apply(text, Way::Unpack);
}

std::string StagePacking::EnumToInt(std::string_view text, const EnumTable& table, char letter, bool escaped) {
    return ApplyOneEnum(text, table, letter, escaped, Way::Pack);
}

std::string StagePacking::IntToEnum(std::string_view text, const EnumTable& table, char letter, bool escaped) {
    return ApplyOneEnum(text, table, letter, escaped, Way::Unpack);
}

std::string StagePacking::StringToKey(std::string_view text) {
    return Substitute(KeyCodes().Apply(text, Way::Pack), kBooleans, Way::Pack);
}

std::string StagePacking::KeyToString(std::string_view text) {
    return KeyCodes().Apply(Substitute(std::string(text), kBooleans, Way::Unpack), Way::Unpack);
}

} // namespace vessimor
