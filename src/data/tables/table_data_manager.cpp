/*
 * Loads the design tables from text resources into row vectors, and looks up texts by id and ad
 * presents by roll. The loaders go through LoadTable(), which appends, so running one twice
 * doubles its rows. A language is one number shared by the enumeration, kLanguages and the stored
 * preference, and both ways of setting it end by renewing the font. GetLocalizeText() finds rows
 * through an index that Load_LocalizingTable() must have filled first.
 */
#include "data/tables/table_data_manager.h"

#include "data/save/security_player_prefs.h"
#include "data/tables/localization.h"
#include "data/tables/table_reader.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/log.h"

#include <algorithm>
#include <limits>

namespace vessimor {
namespace {

using Language = TableDataManager::Language;

// The spelling is part of the saved data: under another key, earlier choices would not be found
// and English would be taken.
constexpr std::string_view kLanguageKey = "CurrenLanguage";

struct LanguageInfo {
    std::string_view code;
    // Points at one text column of a row, so a look-up needs no switch over the languages.
    std::string LocalizingT::*column;
};

// In the order of the enumeration.
constexpr LanguageInfo kLanguages[] = {
    {"ko", &LocalizingT::kor},      {"en", &LocalizingT::eng},      {"ja", &LocalizingT::ja},
    {"zh_TW", &LocalizingT::zh_TW}, {"zh_CN", &LocalizingT::zh_CN}, {"de", &LocalizingT::de},
    {"fr", &LocalizingT::fr},       {"ru", &LocalizingT::ru},       {"sp", &LocalizingT::sp},
    {"ar", &LocalizingT::ar},       {"hi", &LocalizingT::eng},      {"pl", &LocalizingT::eng},
};

// Keeps the array index below in range: a stored -1 or 12 becomes EN.
Language KnownOrEnglish(Language language) {
    return language >= Language::KO && language <= Language::PL ? language : Language::EN;
}

const LanguageInfo& InfoOf(Language language) {
    return kLanguages[static_cast<int>(KnownOrEnglish(language))];
}

template <class Row>
bool LoadTable(std::string_view name, std::vector<Row>& rows, std::string_view complaint) {
    // The vector may already hold rows, so the log reports only those that this call added.
    const std::size_t before = rows.size();
    const std::optional<std::string> text = CurrentFiles().ReadResource(fmt::format("Table/{}", name));
    // A missing resource skips the reading and counts as a failure with 0 rows.
    const bool whole = text && ReadRows(*text, rows);
    if (!whole) {
        LogError("Error :{}  {} (Table/{})", rows.size() - before, complaint, name);
    }
    return whole;
}

} // namespace

std::string_view TableDataManager::CodeOf(Language language) {
    return InfoOf(language).code;
}

void TableDataManager::LocalTextSetting(std::string_view code) {
    // The position in kLanguages is the enumeration value. Without a match currentLanguage stays,
    // and is still stored and given its font below.
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        if (kLanguages[i].code == code) {
            currentLanguage = static_cast<Language>(i);
        }
    }
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(currentLanguage));
    SecurityPlayerPrefs::Save();
    FontManager::FontSetting();
}

void TableDataManager::LoadStoredLanguage() {
    const int stored = SecurityPlayerPrefs::GetInt(kLanguageKey, static_cast<int>(Language::EN));
    currentLanguage = KnownOrEnglish(static_cast<Language>(stored));
    FontManager::FontSetting();
}

std::string TableDataManager::GetLocalizeText(int id) const {
    const auto found = m_TextRowById.find(id);
    if (found == m_TextRowById.end()) {
        ReportFault("{} : Localizing Data NULL", id);
        return "NULL Data";
    }
    return ReplaceAll(m_LocalizingData.at(found->second).*InfoOf(currentLanguage).column, "\\n", "\n");
}

const ADPresentData* TableDataManager::GetADPresent(int roll) const {
    // The first running sum above the roll wins. Weights 30, 50 and 20 give sums 30, 80 and 100,
    // so roll 29 takes the first row and roll 30 the second. A row of weight 0 repeats the sum
    // before it and is passed over.
    for (const ADPresentData& row : m_ADPresents) {
        if (row.prob_index > roll) {
            return &row;
        }
    }
    LogError("Index Not Hit");
    return nullptr;
}

void TableDataManager::Load_LocalizingTable() {
    LoadTable("Text", m_LocalizingData, "Load_LocalizingTable");
    for (std::size_t row = 0; row < m_LocalizingData.size(); ++row) {
        // The first row of a repeated id wins, because emplace() leaves an existing entry alone.
        // Positions are kept instead of pointers, since a growing vector may move its rows.
        m_TextRowById.emplace(m_LocalizingData[row].index, row);
    }
}

void TableDataManager::Load_ADPresent() {
    const std::size_t first = m_ADPresents.size();
    const bool whole = LoadTable("14_adbonus", m_ADPresents, "Load_Character error : ");
    int sum = 0;
    for (std::size_t row = first; row < m_ADPresents.size(); ++row) {
        // A negative weight counts as 0, and one that would pass the largest int is cut to what is
        // left, so the sums neither fall nor overflow.
        sum += std::clamp(m_ADPresents[row].prob, 0, std::numeric_limits<int>::max() - sum);
        m_ADPresents[row].prob_index = sum;
    }
    // After a broken load the previous total stays in place.
    if (whole) {
        ADPresentData::total_prob = sum;
    }
}

void TableDataManager::Load_GateWay() {
    LoadTable("1_gateway", m_GateWay, "Load_GateWay");
}

void TableDataManager::Load_GoldBox() {
    LoadTable("2_goldbox", m_GoldBoxStage, "Load_GoldBox");
}

void TableDataManager::Load_DailyReward() {
    LoadTable("4_daily_reward", m_DailyReward, "Load_DailyReward");
}

void TableDataManager::Load_Shop() {
    LoadTable("5_store", m_ShopList, "Load_Shop");
}

void TableDataManager::Load_FoodTruck() {
    LoadTable("6_foodcar", m_Foodtruck, "Load_FoodTruck");
}

void TableDataManager::Load_MissionGold() {
    LoadTable("7_mission", m_missiongold, "Load_MissionGold");
}

void TableDataManager::Load_BuyGold() {
    LoadTable("8_buyprice", m_buyprice, "Load_BuyGold error");
}

void TableDataManager::Load_Achivement() {
    LoadTable("9_gpgs", m_achivement, "Load_Achivement error");
}

void TableDataManager::Load_Cp() {
    LoadTable("10_cp", m_cp, "Load_cp error");
}

void TableDataManager::Load_FreeCoinReward() {
    LoadTable("11_freecoin", m_FreeRewardlist, "Load_FreeCoinReward");
}

void TableDataManager::Load_PackageItem() {
    LoadTable("12_specialitem", m_packageitem, "Load_PackageItem");
}

void TableDataManager::Load_FreeBoxReward() {
    LoadTable("13_freeBox", m_FreeBoxlist, "Load_FreeBoxReward");
}

// This table holds what the star chests cost, not a reward given at the start.
void TableDataManager::Load_StartReward() {
    LoadTable("15_starreward", m_StarRewardlist, "Load_starReward error");
}

} // namespace vessimor
