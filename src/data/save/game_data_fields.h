// The one list of what a save holds: each field's JSON name, its preference key and its value on a new device.
// Saves in the wild have these keys, misspellings and all. A list's entries add their index to its key.
#pragma once

#include "data/save/game_data.h"

namespace vessimor {

// Hands each saved field to a visitor, one call per field, so that separate passes over a save
// share one order and one set of names. The field goes by reference: a visitor may fill it, read
// it or compare its address with that of a field just changed. Defaults come as plain literals, so
// the visitor has to cope with strings, bools, ints, a 64-bit integer and whole Counts lists. The
// visitor is taken by value and nothing is returned, so its results must leave through something
// it refers to. BestStars is not listed, being filled on demand.
template <class Visit>
void ListSavedFields(GameData& data, Visit field) {
    field("BestStartData", data.BestStartData, "BestStartData", "");
    field("MyGold", data.MyGold, "MyGold", 0);
    field("MyStar", data.MyStar, "MyStar", 0);
    field("MyRewardStar", data.MyRewardStar, "MyRewardStar", 0);
    // One default serves the whole list: the field is a Counts of three entries and the value a
    // single int, so a visitor needs a case of its own that gives 0 to each entry.
    field("MyItemCnt", data.MyItemCnt, "MyItem", 0);
    field("CurrentPart", data.CurrentPart, "CurrenPart", 0);
    field("CurrentStage", data.CurrentStage, "CurrentStage", 0);
    field("NowMissionLevel", data.NowMissionLevel, "nowmissionlevel", 0);
    field("GamePlayFirst", data.GamePlayFirst, "GamePalyFirst", true);
    field("LoginChk", data.LoginChk, "Login", false);
    field("DisplayName", data.DisplayName, "DisplayName", "");
    field("AdsFreeChk", data.AdsFreeChk, "addfreechk", false);
    field("AdsFreeDisplayCnt", data.AdsFreeDisplayCnt, "Addfreepopupcnt", 0);
    field("FreeRewardnowindex", data.FreeRewardnowindex, "FreeRewardnowindex", 0);
    field("RateRecodeChk", data.RateRecodeChk, "raterecodechk", false);
    // A new device starts at 49, while the member initializer in GameData is 0. A GameData that
    // was only constructed therefore differs from one filled with these defaults.
    field("RateRecodeIndex", data.RateRecodeIndex, "raterecodeIndex", 49);
    field("sharechk", data.sharechk, "sharechk", false);
    field("BeforeSuperSale", data.BeforeSuperSale, "beforesupersale", false);
    field("AcvStageIndex", data.AcvStageIndex, "AcvStageIndex", 0);
    field("AcvStarIndex", data.AcvStarIndex, "AcvStarIndex", 0);
    field("AcvComboIndex", data.AcvComboIndex, "AcvComboIndex", 0);
    field("AcvScoreIndex", data.AcvScoreIndex, "AcvScoreIndex", 0);
    field("MyBestScore", data.MyBestScore, "GPGSmybestscore", 0);
    field("MyBestConsecutiveVictories", data.MyBestConsecutiveVictories, "GPGSmybestconsecutivevictories", 0);
    field("isPVPTutorialCompleted", data.isPVPTutorialCompleted, "isPVPTutorialCompleted", false);
    field("isPVPCharacterUpdated", data.isPVPCharacterUpdated, "isPVPCharacterUpdated", false);
    field("EquipCharacterIndex", data.EquipCharacterIndex, "EquipCharacterIndex", 0);
    // The field is 64 bits wide but the literal 0 is an int. A visitor that deduces one type from
    // both arguments would not compile, so the default needs a type parameter of its own or a
    // conversion.
    field("CharacterInventory", data.CharacterInventory, "CharacterInventory", 0);
    field("WinCount", data.WinCount, "WinCount", 0);
    field("PVPPlayCount", data.PVPPlayCount, "PVPPlayCount", 0);
    field("PVPStemina", data.PVPStemina, "PVPStemina", 5);
    // This switch and the next default to true, though both members are initialized to false.
    field("Bg_Snd", data.Bg_Snd, "isBGM", true);
    field("Effect_Snd", data.Effect_Snd, "isEffect", true);
    field("Notification", data.Notification, "notification", 1);
    field("Packageitem1buychk", data.Packageitem1buychk, "Packageitem1buychk", false);
    field("Packageitem2buychk", data.Packageitem2buychk, "Packageitem2buychk", false);
    field("Packageitem3buychk", data.Packageitem3buychk, "Packageitem3buychk", false);
    field("Packageitem4buychk", data.Packageitem4buychk, "Packageitem4buychk", false);
    field("Packageitem5buychk", data.Packageitem5buychk, "Packageitem5buychk", false);
    field("Packageitem6buychk", data.Packageitem6buychk, "Packageitem6buychk", false);
    field("Packageitem7buychk", data.Packageitem7buychk, "Packageitem7buychk", false);
    field("Packageitem8buychk", data.Packageitem8buychk, "Packageitem8buychk", false);
    field("HotTimeDay", data.HotTimeDay, "HotTimeDay", 0);
    field("HotTimeHour1", data.HotTimeHour1, "HotTimeHour1", false);
    field("HotTimeHour2", data.HotTimeHour2, "HotTimeHour2", false);
    field("HotTimeHour3", data.HotTimeHour3, "HotTimeHour3", false);
    field("ItemTutorial1", data.ItemTutorial1, "ItemTutorial1", false);
    field("ItemTutorial2", data.ItemTutorial2, "ItemTutorial2", false);
    field("ItemTutorial3", data.ItemTutorial3, "ItemTutorial3", false);
    field("isUsedFacebookCoupon", data.isUsedFacebookCoupon, "isUsedFacebookCoupon", false);
    // The default lies below 0, the member's initial value, so the two states can be told apart.
    field("DailyRewardNum", data.DailyRewardNum, "DailyRewardNum", -1);
    field("DailyMonth", data.DailyMonth, "DailyMonth", 0);
    field("DailyRewardGet", data.DailyRewardGet, "DailyRewardGet", false);
    field("BankGold", data.BankGold, "BankGold", 0);
    // The member initializer uses the same constant, 3 for each entry, so here a constructed
    // GameData and a new device agree.
    field("MyBoosterItemCnt", data.MyBoosterItemCnt, "MyBoosterItemCnt", GameData::kFirstBoosters);
    field("DailyFree", data.DailyFree, "DailyFree", 0);
    field("BuyPackage1", data.BuyPackage1, "BuyPackage1", false);
    field("BoosterGauage", data.BoosterGauage, "BoosterGauage", 0);
    field("RetentionCount", data.RetentionCount, "RetentionCount", 0);
    field("RetentionDay", data.RetentionDay, "RetentionDay", 0);
    field("RetentionMonth", data.RetentionMonth, "RetentionMonth", 0);
    field("isSendRetentionD3", data.isSendRetentionD3, "isSendRetentionD3", false);
}

} // namespace vessimor
