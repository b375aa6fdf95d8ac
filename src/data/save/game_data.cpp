/*
 * Keeps the player's progress in the preferences: one key for each saved field or list entry, and
 * one SSD record for each stage. ForEachKey supplies the keys for loading, restoring and storing a
 * single field, so reads and writes agree on them. Best stars exist in three forms: the SSD
 * records, the digit string BestStartData and the map BestStars. RaiseBestStars merges the stars
 * it is given into the map and never lowers an entry.
 */
#include "data/save/game_data.h"

#include "data/data_manager.h"
#include "data/save/game_data_fields.h"
#include "data/save/security_player_prefs.h"
#include "platform/log.h"

#include <algorithm>
#include <limits>

namespace vessimor {
namespace {

using Prefs = SecurityPlayerPrefs;

constexpr int kMostStars = 3;
constexpr int kCharacterCount = 8;
constexpr int kAllCharacters = (1 << kCharacterCount) - 1;

void Read(const std::string& key, int& value, int fallback) {
    value = Prefs::GetInt(key, fallback);
}

void Read(const std::string& key, std::int64_t& value, std::int64_t fallback) {
    value = Prefs::GetLong(key, fallback);
}

void Read(const std::string& key, bool& value, bool fallback) {
    value = Prefs::GetBool(key, fallback);
}

void Read(const std::string& key, std::string& value, const char* fallback) {
    value = Prefs::GetString(key, fallback);
}

template <class T>
void Write(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Prefs::SetBool(key, value);
    } else {
        // Numbers are stored as text, 42 as "42", and the Read overloads rely on GetInt and
        // GetLong to take that form back.
        Prefs::SetString(key, fmt::format("{}", value));
    }
}

// Visits every value that has a key of its own, the entries of the lists one by one.
template <class Visit>
void ForEachKey(GameData& data, Visit visit) {
    ListSavedFields(data, [&visit]<class T>(const char* /*name*/, T& value, const char* key, auto fallback) {
        if constexpr (std::is_same_v<T, GameData::Counts>) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Each entry's key is the list's key with the index behind it: "K" with three
                // entries gives K0, K1 and K2.
                visit(key + std::to_string(i), value[i], fallback);
            }
        } else {
            visit(key, value, fallback);
        }
    });
}

// A count outside 0 to 3 becomes 0 rather than the nearest limit, so 5 gives 0. This also covers a
// stray character in the digit string.
int ValidStars(int stars) {
    return stars >= 0 && stars <= kMostStars ? stars : 0;
}

char StarDigit(int stars) {
    return static_cast<char>('0' + ValidStars(stars));
}

// Adds in 64 bits so that the sum cannot overflow before it is clamped: 5 and -8 give 0, and the
// largest int plus 1 stays the largest int.
int SaturatedSum(int balance, int amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, std::numeric_limits<int>::max()));
}

std::string RecordKey(int stage) {
    return fmt::format("SSD_{}", stage);
}

// Only logs; the caller carries on. SSD_GetData goes through SSD_Load, so one call for such a
// stage logs twice.
void WarnOfSpecialMission(const char* operation, int stage) {
    if (stage > GameData::kLastRecordedStage) {
        LogError("{} : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", operation);
    }
}

int CountOneMore(int stage, int SSD::*counter) {
    SSD record = GameData::SSD_GetData(stage);
    record.*counter = SaturatedSum(record.*counter, 1);
    GameData::SSD_Save(stage, record);
    return record.*counter;
}

int CharacterBit(int index) {
    return index >= 0 && index < kCharacterCount ? 1 << index : 0;
}

} // namespace

void GameData::LoadData_PlayerPrefs(bool isGoogleSave, int stageCount) {
    ForEachKey(*this, [](const std::string& key, auto& value, auto fallback) { Read(key, value, fallback); });
    // Builds the digits afresh from the SSD records, replacing the string just read. BestStars is
    // left alone here; GetBestStarCount fills it on demand.
    if (isGoogleSave) {
        BestStartData.clear();
        for (int stage = 1; stage <= stageCount; ++stage) {
            BestStartData += StarDigit(SSD_GetData(stage).BestStartCnt);
        }
        return;
    }
    for (int stage = 1; const char digit : BestStartData) {
        RaiseBestStars(stage++, digit - '0');
    }
}

void GameData::SaveData_PlayerPrefs() {
    for (int stage = 1; const char digit : BestStartData) {
        RaiseBestStars(stage, digit - '0');
        // Replaces the stage's whole record: the stars come from the digit, and the other members
        // return to their defaults.
        SSD_Save(stage++, {.BestStartCnt = ValidStars(digit - '0')});
    }
    ForEachKey(*this, [this](const std::string& key, const auto& value, auto /*fallback*/) {
        // A restore neither makes the coupon usable again nor takes the player's name away.
        const void* field = &value;
        // Fields are told apart by address, which works because ForEachKey passes references to
        // the members themselves.
        if (field != &isUsedFacebookCoupon && (field != &DisplayName || !DisplayName.empty())) {
            Write(key, value);
        }
    });
    Prefs::Save();
}

void GameData::Add(int& field, int amount) {
    Set(field, SaturatedSum(field, amount));
}

// Finds the key by comparing addresses. Lists are visited entry by entry, so pass the address of
// the changed entry; the address of a whole list never stands for all its entries.
void GameData::Store(const void* field) {
    bool found = false;
    ForEachKey(*this, [&](const std::string& key, const auto& value, auto /*fallback*/) {
        if (field == &value) {
            Write(key, value);
            found = true;
        }
    });
    if (!found) {
        ReportFault("GameData was asked to store something that is not one of its saved fields");
    }
}

std::optional<SSD> GameData::SSD_Load(int stage) {
    WarnOfSpecialMission("Load", stage);
    return DataManager::LoadFromPlayerPrefs<SSD>(RecordKey(stage));
}

SSD GameData::SSD_GetData(int stage) {
    WarnOfSpecialMission("GetData", stage);
    return SSD_Load(stage).value_or(SSD{});
}

void GameData::SSD_Save(int stage, const SSD& record) {
    WarnOfSpecialMission("Save", stage);
    DataManager::SaveToPlayerPrefs(RecordKey(stage), record);
}

int GameData::SSD_TotalPlayCnt_Plus(int stage) {
    return CountOneMore(stage, &SSD::TotalPlayCnt);
}

int GameData::SSD_TotalClearCnt_Plus(int stage) {
    return CountOneMore(stage, &SSD::TotalClearCnt);
}

int GameData::SSD_TotalFailCnt_Plus(int stage) {
    return CountOneMore(stage, &SSD::TotalFailCnt);
}

int GameData::GetBestStarCount(int stage) {
    if (!BestStars.contains(stage)) {
        // Puts an entry in the map even for a stage without a record, so at() below always finds
        // one and later calls do not read the preferences again.
        RaiseBestStars(stage, SSD_GetData(stage).BestStartCnt);
    }
    return BestStars.at(stage);
}

void GameData::SetBestStarCount(int stage, int stars, bool isGoogleLoad, int frontier) {
    RaiseBestStars(stage, stars);
    if (isGoogleLoad) {
        return;
    }
    std::string digits;
    // Covers the stages up to one past the frontier: 4 gives five digits if that many stages are
    // recorded. Taking the minimum before adding 1 avoids overflow and keeps the string within
    // kLastRecordedStage.
    for (int each = 1; each <= std::min(frontier, kLastRecordedStage - 1) + 1; ++each) {
        digits += StarDigit(GetBestStarCount(each));
    }
    Set(BestStartData, std::move(digits));
}

void GameData::RaiseBestStars(int stage, int stars) {
    int& best = BestStars[stage];
    best = std::max(best, ValidStars(stars));
}

void GameData::SetHasCharacter(int index, bool owned) {
    const int bit = CharacterBit(index);
    // Index 3 is bit 8. Taking it away masks with 8 ^ 255 = 247, so an inventory of 12 becomes 4.
    // An index out of range has bit 0 and adds nothing.
    Set(CharacterInventory, owned ? CharacterInventory | bit : CharacterInventory & (bit ^ kAllCharacters));
}

bool GameData::GetHasCharacter(int index) {
    // Reads the stored value over the one in memory on every call, so a change that was not stored
    // is lost here.
    CharacterInventory = Prefs::GetLong("CharacterInventory", 0);
    return (CharacterInventory & CharacterBit(index)) != 0;
}

} // namespace vessimor
