// The numbers by which the whole game, and the scripts that play it, name the dialogs.
#pragma once

namespace vessimor {

enum class Popup {
    None = -1,
    HotTimeGift = 0,
    Option = 1,
    Shop = 2,
    SpareResult = 3,
    Continue = 4,
    Help = 5,
    Mission = 6,
    AdFree = 7,
    Rate = 8,
    GoldBoxGift = 9,
    GameCenter = 10,
    GateWay = 11,
    SuperSale = 12,
    Quit = 13,
    GameOver = 14,
    ItemBuy = 15,
    StageClear = 16,
    Pause = 17,
    GameResult = 18,
    GarageSale = 20,
    GarageAlbum = 21,
    TruckReward = 24,
    BestTruck = 25,
    SpecialMission = 26,
    MissionReward = 27,
    TruckTutorial = 29,
    Language = 32,
    Notice = 33,
    FreeReward = 34,
    SpecialItem = 35,
    SpecialItem2 = 36,
    Share = 38,
    OneButton = 39,
    TwoButton = 40,
    GiftBox = 43,
    StarReward = 44,
    Calendar = 45,
    Bank = 46,
    GameStart = 47,
    DailyFree = 48,
    Package = 49,
};

inline constexpr int kPopupCount = 50;

} // namespace vessimor
