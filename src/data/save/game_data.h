// The player's whole progress, and the record kept for each stage.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

namespace vessimor {

struct SSD {
    // Forgets the bests and the run of fails; the totals stay.
    void Init() { BestScore = BestStartCnt = FailCount = 0; }
    void Copy(const SSD& other) { *this = other; }
    bool operator==(const SSD&) const = default;

    int BestScore = 0;
    int BestStartCnt = 0; // The best stars, 0 to 3.
    int FailCount = 0;    // In a row.
    int TotalPlayCnt = 0;
    int TotalClearCnt = 0;
    int TotalFailCnt = 0;
};

class GameData {
public:
    using Counts = std::array<int, 3>;

    static constexpr int kFirstBoosters = 3;

    // The stages above are special missions, which keep no record.
    static constexpr int kLastRecordedStage = 10000;

    // Fills every field from the store. Before a cloud save, BestStartData is rebuilt from the records of the world's
    // `stageCount` stages.
    void LoadData_PlayerPrefs(bool isGoogleSave, int stageCount = 0);

    // Stores a restored save. Each stage's record is replaced by one that holds only its stars.
    void SaveData_PlayerPrefs();

    // Changes one of the fields below, or an entry of a list, and stores it: `data.Set(data.AdsFreeChk, true)`.
    template <class T>
    void Set(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        Store(&field);
    }

    // The same for a balance, which neither overflows nor falls below 0: `data.Add(data.MyItemCnt.at(kind), -1)`.
    void Add(int& field, int amount);

    static std::optional<SSD> SSD_Load(int stage);
    // All zeros for a stage without a readable record.
    static SSD SSD_GetData(int stage);
    static void SSD_Save(int stage, const SSD& record);

    // Each gives the new count.
    static int SSD_TotalPlayCnt_Plus(int stage);
    static int SSD_TotalClearCnt_Plus(int stage);
    static int SSD_TotalFailCnt_Plus(int stage);

    int GetBestStarCount(int stage);

    // Never lowers the count. Unless `isGoogleLoad`, BestStartData is stored anew up to one stage past the frontier.
    void SetBestStarCount(int stage, int stars, bool isGoogleLoad, int frontier);

    void SetHasCharacter(int index, bool owned);
    bool GetHasCharacter(int index);

    // The best stars by stage number, filled as they are asked for. Not stored as such.
    std::map<int, int> BestStars;

    std::string BestStartData; // One digit for each stage from the first: its best stars.
    int MyGold = 0;
    int MyStar = 0;
    int MyRewardStar = 0; // Toward the next star chest.
    Counts MyItemCnt{};   // The paid items: hammer, bomb, thunder.
    int CurrentPart = 0;
    int CurrentStage = 0;    // The frontier.
    int NowMissionLevel = 0; // The step of the special mission.
    bool GamePlayFirst = true;
    bool LoginChk = false; // Signed in to the game services.
    std::string DisplayName;
    bool AdsFreeChk = false; // Ads have been removed.
    int AdsFreeDisplayCnt = 0;
    int FreeRewardnowindex = 0; // The row of the free-coin ladder.
    bool RateRecodeChk = false;
    int RateRecodeIndex = 0;
    bool sharechk = false;
    bool BeforeSuperSale = false;
    int AcvStageIndex = 0;
    int AcvStarIndex = 0;
    int AcvComboIndex = 0;
    int AcvScoreIndex = 0;
    int MyBestScore = 0;
    int MyBestConsecutiveVictories = 0;
    bool isPVPTutorialCompleted = false;
    bool isPVPCharacterUpdated = false;
    int EquipCharacterIndex = 0;
    std::int64_t CharacterInventory = 0; // One bit for each character owned.
    int WinCount = 0;
    int PVPPlayCount = 0;
    int PVPStemina = 0;
    bool Bg_Snd = false;
    bool Effect_Snd = false;
    int Notification = 0;
    bool Packageitem1buychk = false;
    bool Packageitem2buychk = false;
    bool Packageitem3buychk = false;
    bool Packageitem4buychk = false;
    bool Packageitem5buychk = false;
    bool Packageitem6buychk = false;
    bool Packageitem7buychk = false;
    bool Packageitem8buychk = false;
    int HotTimeDay = 0;
    bool HotTimeHour1 = false;
    bool HotTimeHour2 = false;
    bool HotTimeHour3 = false;
    bool ItemTutorial1 = false;
    bool ItemTutorial2 = false;
    bool ItemTutorial3 = false;
    bool isUsedFacebookCoupon = false;
    int DailyRewardNum = 0; // The day of the reward calendar.
    int DailyMonth = 0;
    bool DailyRewardGet = false; // A calendar reward is waiting.
    int BankGold = 0;
    // The start boosters: cross, bomb, rainbow.
    Counts MyBoosterItemCnt = {kFirstBoosters, kFirstBoosters, kFirstBoosters};
    int DailyFree = 0; // The free ads watched today.
    bool BuyPackage1 = false;
    int BoosterGauage = 0;
    int RetentionCount = 0;
    int RetentionDay = 0;
    int RetentionMonth = 0;
    bool isSendRetentionD3 = false;

private:
    void Store(const void* field);
    void RaiseBestStars(int stage, int stars);
};

} // namespace vessimor
