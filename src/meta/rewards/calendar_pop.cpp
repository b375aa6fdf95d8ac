/*
 * Shows seven daily boxes and pays out the one that is waiting. DailyRewardNum says which day it
 * is and DailyRewardGet whether its box is still unopened. OpenBox only displays the prizes on an
 * overlay, and CloseBox then clears the flag, pays the reward, redraws the boxes and slides the
 * dialog away. The back button walks through the same steps, so it can't skip a waiting reward.
 */
#include "meta/rewards/calendar_pop.h"

#include "meta/economy.h"
#include "meta/shop/goods_view.h"
#include "presentation/sound/sound_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kCollectText = 10;
constexpr int kCalendarInfoText = 806;
constexpr int kCalendarText = 1111;
constexpr int kOpenText = 1112;

constexpr int kNone = -1;
constexpr float kPrizeDelay = 0.25F;

struct DayReward {
    int gold;
    std::array<int, 2> items; // one of each
};

// Indexed by Today(), counting from 0. The last row must fill both item slots, because AddBox
// draws both on the wide box.
constexpr std::array<DayReward, DailyRewardPop2::kDays> RewardList{{
    {220, {kNone, kNone}},
    {270, {kNone, kNone}},
    {310, {kNone, kNone}},
    {440, {0, kNone}},
    {530, {1, kNone}},
    {650, {2, kNone}},
    {880, {2, 0}},
}};

// Before the first day has been counted it is -1, and no box is today's.
int Today() {
    // A waiting reward raises the lower bound to 0, so Today() is then a valid index into
    // RewardList. A count past the week, such as 9, stays on the last box, 6.
    return std::clamp(PlayerData().DailyRewardNum, PlayerData().DailyRewardGet ? 0 : -1, DailyRewardPop2::kDays - 1);
}

const char* BoxName(int index) {
    if (index < 3) {
        return "giftbox";
    }
    return index < 6 ? "gold_05" : "gold_06";
}

} // namespace

void DailyRewardPop2::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kCalendarText), {600, 840});
    AddParagraph(view.body, "Info", Localized(kCalendarInfoText), BodyText(26), {0, 304}, {510, 70});
    for (int day = 0; day < kDays; ++day) {
        Box[day] = AddBox(view.body, day);
    }
    OpenButton = AddTextButton(view.body, "open", Localized(kOpenText), Paint::Green, view.foot, [this] {
                     OpenBox();
                 }).GetNode();
    Breathe(*OpenButton);

    OpenBG = view.body.AddChild("OpenBG");
    AddDimmer(*OpenBG).GetNode().SetScale(2);
    AddRays(*OpenBG, {0, 40}, 620);
    AddImage(*OpenBG, "Box", RewardSprite("giftbox1"), {0, -110}, Vec2{200});
    AddTwinkles(*OpenBG, {0, 100}, {560, 360});
    // The grid places the prizes, which is why OpenBox adds them all at {0, 0}. Gold and two items
    // make three at most.
    m_Prizes = OpenBG->AddChild("Prizes", {0, 130});
    m_Prizes->Add<UIGrid>(Vec2{190, 190}, 3);
    AddTextButton(*OpenBG, "collect", Localized(kCollectText), Paint::Green, {0, -290}, [this] { CloseBox(); });
}

// Two rows of three, and the last day across the bottom.
DailyRewardPop2::DailyRewardBox DailyRewardPop2::AddBox(Node& parent, int index) {
    const bool last = index == kDays - 1;
    const Vec2 size{last ? 526 : 170, 190};
    const IVec2 place{last ? 0 : index % 3 - 1, index / 3};
    // Index 4 gives place (0, 1) and so the position (0, -34). Columns are 178 apart and boxes 170
    // wide, so a row spans 526, the width of the last box.
    Node& cell = AddSlot(parent, "Day", Vec2{0, 164} + Vec2(place) * Vec2{178, -198}, size).GetNode();
    DailyRewardBox box;
    box.BG = AddImage(cell, "Today", "theme/button_gold", {0, 0}, size + 4.0F).GetNode();
    box.Label = AddLabel(cell, "Label", "", OutlinedText(26), {0, 64}, 150);
    box.BoxSprite =
        AddImage(cell, "Box", RewardSprite(BoxName(index)), {0, -14}, Vec2{last ? 132.0F : 116.0F}).GetNode();
    box.CheckBox = AddImage(cell, "Opened", RewardSprite("giftbox1"), {0, -14}, Vec2{104}).GetNode();
    box.CheckBox->Get<UISprite>().SetAlpha(0.55F);
    AddImage(*box.CheckBox, "Tick", "theme/tick", {16, -14}, Vec2{76});
    if (last) {
        AddPrize(cell, PaidItemSprite(RewardList[index].items[0]), "", {-150, -10}, 90);
        AddPrize(cell, PaidItemSprite(RewardList[index].items[1]), "", {150, -10}, 90);
    }
    return box;
}

void DailyRewardPop2::DailyRewardBox::BoxSet(bool opened, int index, bool today) const {
    BG->SetActive(today);
    BoxSprite->SetActive(!opened);
    CheckBox->SetActive(opened);
    Label->SetText(today ? "Today" : fmt::format("Day {}", index + 1));
}

void DailyRewardPop2::Init() {
    OpenBG->SetActive(false);
    ShowBoxes();
}

void DailyRewardPop2::ShowBoxes() const {
    const bool waiting = PlayerData().DailyRewardGet;
    OpenButton->SetActive(waiting);
    for (int day = 0; day < kDays; ++day) {
        // If today is 3 and its box is waiting, boxes 0 to 2 are opened and 3 is closed. Once
        // collected, 3 is opened too. When Today() is -1, both tests fail for every day.
        Box[day].BoxSet(day < Today() || (day == Today() && !waiting), day, day == Today());
    }
}

void DailyRewardPop2::OpenBox() {
    // Without a waiting reward Today() may be -1, and RewardList.at would throw.
    if (!PlayerData().DailyRewardGet) {
        return;
    }
    // The container is kept between openings, so the prizes of an earlier one are removed first.
    for (Node* prize : m_Prizes->Children()) {
        prize->DestroyNow();
    }
    const DayReward& reward = RewardList.at(Today());
    AddPrize(*m_Prizes, RewardSprite("gold_01"), fmt::format("+{}", reward.gold), {0, 0}, 160);
    for (const int item : reward.items) {
        if (item != kNone) {
            AddPrize(*m_Prizes, PaidItemSprite(item), "+1", {0, 0}, 160);
        }
    }
    OpenBG->SetActive(true);
    for (int i = 0; i < m_Prizes->ChildCount(); ++i) {
        // The prizes appear one after another, at 0.25, 0.5 and 0.75 seconds. The second sound is
        // timed to the first of them.
        PopIn(m_Prizes->Child(i), kPrizeDelay * static_cast<float>(i + 1));
    }
    SoundManager::Instance().PlayEffect("slate_find");
    CallAfter(kPrizeDelay, [] { SoundManager::Instance().PlayEffect("star_c"); });
}

void DailyRewardPop2::CloseBox() {
    // Must be read before the flag is cleared, since clearing it lets Today() fall back to -1. The
    // reference stays valid because RewardList is constant.
    const DayReward& reward = RewardList.at(Today());
    PlayerData().Set(PlayerData().DailyRewardGet, false);
    AddGold(reward.gold);
    for (const int item : reward.items) {
        AddPaidItem(item, 1);
    }
    // Hides the overlay and shows today's box as opened while the dialog is still sliding out.
    Init();
    SlideAway(*this);
}

void DailyRewardPop2::BackButtonClick() {
    if (OpenBG->IsActive()) {
        CloseBox();
    } else if (PlayerData().DailyRewardGet) {
        // This branch opens the box and stays. The next press finds the overlay active and
        // collects.
        OpenBox();
    } else if (GameManager::Instance().dailyrewardchk) {
        // Reached only with no reward waiting. The gift dialog leads back to the calendar only
        // while one is, so the two don't keep sending the player to each other.
        Popup_Manager::Instance().Popup_Pop(GetNode());
        Popup_Manager::Instance().Popup_Push(Popup::HotTimeGift);
    } else {
        SlideAway(*this);
    }
}

} // namespace vessimor
