/*
 * Runs the special mission's two dialogs and the steps between them. NowMissionLevel in the player
 * data holds the progress, and OpenMissionDialog chooses the progress dialog or the reward dialog
 * from it. Play raises two GameManager flags, and leaving the progress dialog or completing a step
 * lowers them. Completing a step also advances the level and opens the dialog that now fits.
 * Collecting the reward sets the level back to 0, which makes the progress dialog the next choice.
 */
#include "meta/missions/mission_pops.h"

#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/map/stage_item_manager.h"
#include "meta/map/world_map_ui.h"
#include "meta/shop/goods_view.h"
#include "platform/log.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kMissionText = 141;
constexpr int kMissionInfoText = 142;
constexpr int kMissionPlayText = 143;
constexpr int kCompleteText = 144;
constexpr int kRewardText = 145;

constexpr float kBlinkSeconds = 0.5F;
constexpr std::size_t kRewardItems = 2;

// Clamps the stored level, so one outside 0 to 5 still gives a usable count: 7 reads as 5 and -1
// as 0.
int StepsDone() {
    return std::clamp(PlayerData().NowMissionLevel, 0, kMissionSteps);
}

void SetMissionFlags(bool playing) {
    GameManager::Instance().m_specialmissionchk = playing;
    GameManager::Instance().m_specialmissionstart = playing;
}

} // namespace

void OpenMissionDialog() {
    Popup_Manager::Instance().Popup_Push(StepsDone() < kMissionSteps ? Popup::SpecialMission : Popup::MissionReward);
}

void CompleteMissionStep() {
    // Counts on from the clamped value. A level of 4 becomes 5, the flags drop, and
    // OpenMissionDialog then finds no step left and pushes the reward.
    PlayerData().Set(PlayerData().NowMissionLevel, StepsDone() + 1);
    SetMissionFlags(false);
    OpenMissionDialog();
}

void SpecialMissionPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kMissionText), {590, 660});
    AddRays(view.body, {0, 140}, 300);
    Bob(AddImage(view.body, "Prize", RewardSprite("gold_06"), {0, 140}, Vec2{180}).GetNode());
    AddParagraph(view.body, "Info", Localized(kMissionInfoText), BodyText(), {0, -10}, {490, 90});
    Node& track = AddSlot(view.body, "Track", {0, -150}, {530, 150}).GetNode();
    for (int step = 0; step < kMissionSteps; ++step) {
        Node& stone =
            AddImage(track, "Step", "icons/stage_locked", {static_cast<float>(step - 2) * 100, -14}, Vec2{92, 85})
                .GetNode();
        // The flag is a child of the Done mark and goes with it, while the number belongs to the
        // stone and stays when Init hides the mark.
        missionlevel[step] = AddImage(stone, "Done", "icons/stage_done", {0, 0}, Vec2{92, 85}).GetNode();
        AddImage(*missionlevel[step], "Flag", "meta/flag", {30, 46}, Vec2{50, 60});
        AddLabel(stone, "Number", std::to_string(step + 1), OutlinedText(32), {0, 5});
    }
    AddTextButton(view.body, "play", Localized(kMissionPlayText), Paint::Green, view.foot,
                  [this] { PlayButtonClick(); });
}

void SpecialMissionPop::Init() {
    for (int step = 0; step < kMissionSteps; ++step) {
        missionlevel[step]->SetActive(step < StepsDone());
    }
    // With all five steps done there is no next mark, and the index 5 would lie past the end of
    // missionlevel.
    if (StepsDone() < kMissionSteps) {
        StartRoutine(Co_Blink(missionlevel[StepsDone()]));
    }
}

// Has no end of its own. Init leaves the next step's mark hidden, so the first toggle, after half
// a second, shows it.
Routine SpecialMissionPop::Co_Blink(Ref<Node> mark) {
    while (true) {
        co_await Seconds(kBlinkSeconds);
        mark->SetActive(!mark->IsActive());
    }
}

void SpecialMissionPop::PlayButtonClick() const {
    SetMissionFlags(true);
    GetNode().Get<Parent_Pop>().ComeBackGame();
}

void SpecialMissionPop::ExitButtonClick() const {
    SetMissionFlags(false);
    GetNode().Get<Parent_Pop>().MoveToBottom();
}

void MissionRewardPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kCompleteText), {570, 500});
    AddRays(view.body, {0, 10}, 380);
    m_Prizes = view.body.AddChild("Prizes", {0, 20});
    AddTwinkles(view.body, {0, 20}, {480, 240});
    AddTextButton(view.body, "collect", Localized(kRewardText), Paint::Green, view.foot, [this] { RewardClick(); });
}

void MissionRewardPop::Init() {
    const MissionGold reward = RowOrEmpty(Tables().m_missiongold, StageItemManager::Instance().CurrentPart);
    rewardgold = reward.rewardgold;
    List_Item.clear();
    // Collects the indices whose count is positive, each once whatever the count: {0, 2, 0, 1}
    // gives items 1 and 3.
    for (int item = 0; item < static_cast<int>(reward.item.size()); ++item) {
        if (reward.item[item] > 0) {
            List_Item.push_back(item);
        }
    }
    // The message says that the dialog is laid out for exactly two items and that the table
    // disagrees. Extra items are dropped, and a shorter list is kept as it is.
    if (List_Item.size() != kRewardItems) {
        LogError("보상 아이템을 UI에 맞춰서 무조껀 2가지만 주기로 했는데 테이블에 문제가 있다!");
        List_Item.resize(std::min(List_Item.size(), kRewardItems));
    }

    for (Node* prize : m_Prizes->Children()) {
        prize->DestroyNow();
    }
    AddPrize(*m_Prizes, RewardSprite("gold_05"), WithThousands(rewardgold), {0, 20}, 190);
    for (std::size_t i = 0; i < List_Item.size(); ++i) {
        AddPrize(*m_Prizes, PaidItemSprite(List_Item[i]), "+1", {i == 0 ? -180 : 180, -10}, 120);
    }
}

void MissionRewardPop::RewardClick() {
    GetNode().Get<Parent_Pop>().MoveToBottom();
    TimeManager::Instance().m_missionremaintime = 0;
    PlayerData().Set(PlayerData().NowMissionLevel, 0);
    // Both exchanges empty the fields as they are read, so another click before the next Init
    // finds no gold and no items left to pay.
    WorldMapUI::Instance().GoldSetting(std::exchange(rewardgold, 0));
    for (const int item : std::exchange(List_Item, {})) {
        AddPaidItem(item, 1);
    }
}

} // namespace vessimor
