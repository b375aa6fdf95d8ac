// The design tables, and every text the player reads, in the language of the moment.
#pragma once

#include "core/singleton.h"
#include "data/tables/table_rows.h"

#include <unordered_map>

namespace vessimor {

class TableDataManager : public Singleton<TableDataManager> {
public:
    // The values are stored. HI and PL have no column and read as English.
    enum class Language { KO, EN, JA, ZH_TW, ZH_CN, DE, FR, RU, SP, AR, HI, PL };

    // Such as "zh_TW"; what LocalTextSetting() takes.
    static std::string_view CodeOf(Language language);

    // Chooses the language of that code and stores the choice. An unknown code keeps the language.
    void LocalTextSetting(std::string_view code);

    // Takes up the stored choice, or English.
    void LoadStoredLanguage();

    // The two characters \n in the table are a line break. An id without a row is a fault and gives "NULL Data".
    std::string GetLocalizeText(int id) const;

    // For a roll below ADPresentData::total_prob; null for any other.
    const ADPresentData* GetADPresent(int roll) const;

    // Each appends its table's rows. A broken row is logged, and only those before it are kept.
    void Load_LocalizingTable();
    void Load_GateWay();
    void Load_GoldBox();
    void Load_DailyReward();
    void Load_Shop();
    void Load_FoodTruck();
    void Load_MissionGold();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_Cp();
    void Load_FreeCoinReward();
    void Load_PackageItem();
    void Load_FreeBoxReward();
    void Load_ADPresent();
    void Load_StartReward();

    Language currentLanguage = Language::EN;

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GateWay> m_GateWay;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<DailyReward> m_DailyReward;
    std::vector<ShopList> m_ShopList;
    std::vector<FoodTruckinfo> m_Foodtruck;
    std::vector<MissionGold> m_missiongold;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<CpInfo> m_cp;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<Packageitem> m_packageitem;
    std::vector<FreeBox> m_FreeBoxlist;
    std::vector<ADPresentData> m_ADPresents;
    std::vector<StarReward> m_StarRewardlist;

private:
    // Labels ask for their texts every frame.
    std::unordered_map<int, std::size_t> m_TextRowById;
};

} // namespace vessimor
