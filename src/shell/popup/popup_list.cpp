/*
 * Ties each dialog number to what is needed to show it: a name, a timing, a sound and a function
 * that builds it. FindPopupRow searches the constant table for a number, and whoever holds the row
 * calls its build on the dialog's root node, which adds the dialog component and then lets it
 * build its own contents. Nothing is constructed before that call. Several numbers may share a
 * class, as the four of BestTruckPop do, yet each build call adds a component of its own to the
 * node it is given.
 */
#include "shell/popup/popup_list.h"

#include "meta/garage/car_port_manager.h"
#include "meta/landmarks/gate_way_pop.h"
#include "meta/missions/mission_pops.h"
#include "meta/options/option_pop.h"
#include "meta/options/social_pops.h"
#include "meta/rewards/calendar_pop.h"
#include "meta/rewards/daily_free_pop.h"
#include "meta/rewards/daily_reward_pop.h"
#include "meta/rewards/free_coin.h"
#include "meta/rewards/gift_box_pop.h"
#include "meta/rewards/star_reward_box.h"
#include "meta/shop/bank_pop.h"
#include "meta/shop/item_buy_pop.h"
#include "meta/shop/offer_pops.h"
#include "meta/shop/shop_pop.h"
#include "services/game_services/game_center.h"
#include "shell/popup/game_quit_pop.h"
#include "shell/popup/message_pops.h"
#include "shell/stage/game_continue_pop.h"
#include "shell/stage/game_over_pop.h"
#include "shell/stage/game_result_pop.h"
#include "shell/stage/game_start_pop.h"
#include "shell/stage/gameinfo_pop.h"
#include "shell/stage/mission_pop.h"
#include "shell/stage/pause_pop.h"
#include "shell/stage/stage_clear_pop.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

// Deduced as std::optional<PopUpType>, the type of the timing field in a row, so it can stand in
// the table beside kAsBefore.
constexpr std::optional kParent = PopUpType::parents;
constexpr std::optional kChild = PopUpType::child;
// The timing of the numbers 25, 28 to 31, 37 and all from 39.
constexpr std::optional<PopUpType> kAsBefore;

// Gives each dialog class a plain function whose address fits PopupRow::build. The class needs a
// Build that can be called without arguments, and Add must be able to create it without any.
template <class Dialog>
void Build(Node& root) {
    root.Add<Dialog>().Build();
}

// Rows are found by their number and not by their place, so their order is free, but of two rows
// with one number only the first would be found. The numbers 19, 22, 23, 28, 30, 31, 37, 41 and 42
// have no row. A new number must stay below kPopupCount, because the manager uses it as an index
// into an array of that size. An empty sound plays nothing.
constexpr auto kRows = std::to_array<PopupRow>({
    {Popup::HotTimeGift, "HotTimeGift", kParent, "reward", Build<DailyRewardPop>},
    {Popup::Option, "Option", kParent, "popup", Build<OptionPop>},
    {Popup::Shop, "Shop", kParent, "popup", Build<ShopPop>},
    {Popup::SpareResult, "SpareResult", kChild, "", Build<GameResultPop>},
    {Popup::Continue, "Continue", kChild, "gameover", Build<GameContinuePop>},
    {Popup::Help, "Help", kChild, "popup", Build<GameinfoPop>},
    {Popup::Mission, "Mission", kChild, "popup", Build<MissionPop>},
    {Popup::AdFree, "AdFree", kChild, "popup", Build<AD_Free>},
    {Popup::Rate, "Rate", kChild, "popup", Build<Rate>},
    {Popup::GoldBoxGift, "GoldBoxGift", kParent, "reward", Build<Special_Gift>},
    {Popup::GameCenter, "GameCenter", kParent, "popup", Build<Game_Center>},
    {Popup::GateWay, "GateWay", kParent, "popup", Build<GateWayPop>},
    {Popup::SuperSale, "SuperSale", kChild, "reward", Build<SuperSale>},
    {Popup::Quit, "Quit", kParent, "popup", Build<GameQuitPop>},
    {Popup::GameOver, "GameOver", kChild, "popup", Build<GameOverPop>},
    {Popup::ItemBuy, "ItemBuy", kChild, "popup", Build<ItemBuyPop>},
    {Popup::StageClear, "StageClear", kParent, "", Build<StageClearPop>},
    {Popup::Pause, "Pause", kParent, "popup", Build<PausePop>},
    {Popup::GameResult, "GameResult", kParent, "", Build<GameResultPop>},
    {Popup::GarageSale, "GarageSale", kChild, "popup", Build<BestTruckPop>},
    {Popup::GarageAlbum, "GarageAlbum", kParent, "popup", Build<TruckAlbumPop>},
    {Popup::TruckReward, "TruckReward", kChild, "reward", Build<BestTruckPop>},
    {Popup::BestTruck, "BestTruck", kAsBefore, "reward", Build<BestTruckPop>},
    {Popup::SpecialMission, "SpecialMission", kParent, "popup", Build<SpecialMissionPop>},
    {Popup::MissionReward, "MissionReward", kParent, "reward", Build<MissionRewardPop>},
    {Popup::TruckTutorial, "TruckTutorial", kAsBefore, "popup", Build<BestTruckPop>},
    {Popup::Language, "Language", kParent, "popup", Build<LanguagePop>},
    {Popup::Notice, "Notice", kParent, "popup", Build<NoticePop>},
    {Popup::FreeReward, "FreeReward", kParent, "popup", Build<FreeRewardPop>},
    {Popup::SpecialItem, "SpecialItem", kParent, "popup", Build<SpecialItemPop>},
    {Popup::SpecialItem2, "SpecialItem2", kParent, "popup", Build<SpecialItemPop2>},
    {Popup::Share, "Share", kParent, "popup", Build<SharePop>},
    {Popup::OneButton, "OneButton", kAsBefore, "popup", Build<OneButtonPopup>},
    {Popup::TwoButton, "TwoButton", kAsBefore, "popup", Build<TwoButtonPopup>},
    {Popup::GiftBox, "GiftBoxPop", kAsBefore, "popup", Build<GiftBoxPop>},
    {Popup::StarReward, "StarReward", kAsBefore, "6m", Build<UI_StarRewardPopup>},
    {Popup::Calendar, "Calendar", kAsBefore, "popup", Build<DailyRewardPop2>},
    {Popup::Bank, "Bank", kAsBefore, "popup", Build<BankPop>},
    {Popup::GameStart, "GameStart", kAsBefore, "popup", Build<GameStartPop>},
    {Popup::DailyFree, "DailyFree", kAsBefore, "popup", Build<DailyFreePop>},
    {Popup::Package, "Package", kAsBefore, "popup", Build<PackagePop>},
});

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not to be
// freed. Popup::None has no row and gives null.
const PopupRow* FindPopupRow(Popup index) {
    const auto* row = std::ranges::find(kRows, index, &PopupRow::index);
    return row != kRows.end() ? row : nullptr;
}

} // namespace vessimor
