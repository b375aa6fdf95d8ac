// Plays one stage at a time: sets it up, takes the player's swaps, drives the steps of each turn and ends the stage.
// The sources are split by those topics.
#pragma once

#include "engine/board/board.h"
#include "engine/match/highlight.h"
#include "engine/match_host.h"
#include "engine/published.h"
#include "engine/steps/base_step.h"
#include "scene/event.h"

namespace vessimor {

class Border;

// A piece to be put on the board.
struct ItemGift {
    ItemType type = ItemType::Normal;
    ColorType color = ColorType::Rnd;
};

class MatchManager : public Published<MatchManager> {
public:
    // Builds the outline and the cells under `field`.
    MatchManager(const MatchHost& host, Node& field);

    // A stage that is missing or cannot be played is refused with a logged reason, and nothing changes.
    bool StartGame(int stage);
    bool StartGame(int stage, const Stage& record);
    // The current stage, from its beginning.
    bool StartGame();
    // The goal dialog has closed.
    void TutorialCheck();
    // Both stop the stage and hide the field; the second also goes to the world map.
    void FirstGameEnd();
    void EndGame();
    // Places the field between the bars of the HUD; again after they have moved.
    void CenterBoard();

    // Null beyond the edge.
    Board* GetBoard(int x, int y) const { return IsOnBoard(x, y) ? m_ListBoard[CellIndex(x, y)].Get() : nullptr; }
    // The cells, in order, whose piece is of that kind and is not kept from bursting by a layer.
    Cells GetItemBoards(ItemType type) const;
    // Plain pieces at rest, at random; fewer when there are not that many.
    Cells GetNormalItemBoards(int cnt) const;

    // The step's Step_Play() may set another before this returns.
    void SetStep(StepType step);
    // Sets the matching step, unless that is the step already.
    void ResumeMatching();
    // Pauses the current step, if there is one.
    void PauseStep();
    const BaseStep& GetStep(StepType step) const { return *m_DicStep.at(step); }
    void SetMatchState(MatchState state);
    void SetTouchState(TouchState state) { m_TouchState = state; }

    // The board is at rest and a touch would be taken.
    bool IsWaitingForMove() const;
    // `a` was dragged onto its neighbour `b`.
    void Switching(Item& a, Item& b);

    void HintOffer();
    void FocusShow();
    void FocusInit() { m_Focus.Stop(); }
    bool IsFocus() const { return m_Focus.IsShowing(); }
    bool FocusContainsItem(ItemType type) const { return m_Focus.Contains(type); }
    void ShowGravity() const;

    // Every gain of score goes through here.
    void ScoreTextShow(int score);
    void ComboPlus(bool sound);
    // The cascade has ended.
    void ComboText();

    void SkipBonusTime();
    // Places the pieces that come with a continue of that type.
    void Continue_BonusItem(int continueType, Action complete);
    // Tells `complete` where the gifts will go, and places them after `delay` seconds.
    void AD_BonusItem(const std::function<void(const std::vector<Vec3>&)>& complete, float delay,
                      const std::vector<ItemGift>& gifts);

    // Counts or ends the stage's run of fails.
    void StageFailCount(bool isfail) const;
    void Analytics_GameEnd(bool isClear) const;
    bool WasNeverCleared() const;

    // Once for each accepted move.
    static inline PerRun<Event<>> SwitchingApply;

    const MatchHost Host;
    const Ref<Node> GameField;
    Cells m_ListBoard;
    Cells m_ListDropStart; // where the refill lines end

    int m_StageIndex = 0;
    Stage m_CSD; // its limit_Move is the moves left
    std::vector<ColorType> m_AppearColor;
    // Tenths of a chance that a new piece may take the last of those colours; 0 leaves every colour as likely.
    int m_CrazyColorProb = 0;
    // Whole rows of holes above and below the played area.
    int TopEmptyCnt = 0;
    int BottomEmptyCnt = 0;

    StepType m_StepType = StepType::Wait;
    MatchState m_MatchState = MatchState::PrepareGame;
    TouchState m_TouchState = TouchState::Switching;

    int GameScore = 0;
    int ComboCnt = 1;
    bool SpecialEffect = false; // a large blast holds back the refill and the match search
    bool ClearStop = false;

private:
    void OnUpdate() override;

    void StopPlay();
    void ResetCounters();
    void BuildCells();
    void RegenMatches();
    Routine Co_Boosters();

    Routine Co_Switching(Ref<Item> a, Ref<Item> b);
    Routine Co_Combine(Ref<Item> a, Ref<Item> b);
    Routine Co_Exchange(Ref<Item> a, Ref<Item> b);
    void SpendMove();

    Routine Co_Shuffling();
    void FailByShuffling();

    void BeginBonusTime();
    Routine Co_BonusTime();
    static Routine CreateBonusItem(Ref<Board> cell);
    Routine Co_AllBrustSpecialPiece();
    Board* GetSpecialItem() const;
    void AddAppearColor();
    void EnterGameClear();
    void EnterGameFail();

    Routine Co_ContinueItems(int continueType, Action complete);
    Board* PickGiftCell(const Cells& taken) const;
    Routine Co_AdItems(Cells cells, std::vector<ItemGift> gifts, float delay);
    static Routine Co_CreateSpecailItem(Ref<Board> cell, ItemGift gift);

    Ref<Border> m_Border;
    Cells m_ListDropHead; // where the feed arrows start
    StepTable m_DicStep;
    Ref<BaseStep> m_Step;
    StartBoosters BoosterOnOff{};
    Highlight m_Hint;
    Highlight m_Focus;
    RoutineHandle m_Swap;
    int CountineFail = 0; // fails so far in this attempt

    RoutineHandle m_BonusTime;
    int m_ClearNowScore = 0; // when bonus time began
    int m_ClearNowMoveCount = 0;
};

} // namespace vessimor
