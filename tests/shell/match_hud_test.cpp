/*
 * Plays stages through the real screen and checks the HUD, the mission band, the paid items, the
 * captions and the cheat buttons, along with their layout in windows of many shapes. Most tests
 * call Start, which launches the game and opens a stage behind its mission band, and then Begin,
 * which closes the band and the tutorials so that the board can be played. Layout tests resize the
 * window and compare positions or the pixels that DrawnPixels and Overlap work out. Play and
 * game->Do send the same kind of commands, but the item test uses Do where it must look before an
 * effect is over.
 */
#include "engine/board/board.h"
#include "platform/graphics/sprite.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/mesh_renderer.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/drawing/view.h"
#include "scene/world.h"
#include "shell/hud/goal_item.h"
#include "shell/hud/ui_three_match.h"
#include "shell/popup/message_pops.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/mission_pop.h"
#include "support/game_test.h"
#include "ui/ui_label.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <limits>

namespace vessimor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The pixels that the pictures and texts at and beneath the node cover now, if any show.
std::optional<Rect> DrawnPixels(const Node& branch) {
    std::optional<Rect> covered;
    // Goes through everything drawn, as the placement carries the transform to the screen that the
    // node alone does not give.
    for (const Placement& place : PlaceOnScreen(World::Current().Root(), Component::Role::Drawable)) {
        const Node* node = &place.component->GetNode();
        // Climbs towards the root: it stops at the branch if the component lies at or beneath it,
        // and ends at null if not.
        while (node != nullptr && node != &branch) {
            node = node->Parent();
        }
        std::optional<Rect> local;
        if (const auto* label = dynamic_cast<const UILabel*>(place.component)) {
            const Vec2 size = label->Size();
            // A left-aligned label begins at its node, any other is centred on it: 100 wide, it
            // reaches from 0 to 100 or from -50 to 50.
            const float left = label->Style().align == TextAlign::Left ? 0 : -size.x / 2;
            local = Rect{{left, -size.y / 2}, {left + size.x, size.y / 2}};
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(place.component)) {
            local = sprite->LocalRect();
        }
        if (node != nullptr && local) {
            const Rect pixels = place.toScreen.Bounds(*local);
            // Grows the rectangle to hold the new one as well; the first one found is taken as it
            // is.
            covered = covered ? Rect{glm::min(covered->min, pixels.min), glm::max(covered->max, pixels.max)} : pixels;
        }
    }
    return covered;
}

// Edges that merely touch do not overlap: 0 to 10 and 10 to 20 stand clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class MatchScreen : public GameTest {
protected:
    // The plain board of the first stage, under a number that decides which items are unlocked.
    void Start(int stage, Preferences more = {}) {
        // Item 0 is in stock once, item 1 twice and item 2 three times, so the stock left also
        // tells which item was spent.
        more.insert(more.begin(), {{"MyItem0", "1"}, {"MyItem1", "2"}, {"MyItem2", "3"}});
        LaunchOnMap(30, std::move(more));
        GameManager& manager = GameManager::Instance();
        manager.SetGameState(GAMESTATE::ThreeMatch);
        manager.GameStart(stage, manager.LoadStage(1));
        game->Settle();
    }

    void Begin() {
        Play({"tap start"});
        // A tutorial may have several steps, and a back leaves one at a time.
        while (Match().Host.tutorial.IsTutorial()) {
            Play({"back"});
        }
    }

    static MatchManager& Match() { return MatchManager::Instance(); }
};

TEST_F(MatchScreen, EachPaidItemIsSpentAtTheTapAndNothingInterruptsItBeforeItHits) {
    for (const int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        // A fresh launch for each item restores the stock and sets the score back to 0.
        Start(31);
        Begin();
        const int moves = Match().m_CSD.limit_Move;
        Play({"tap C_Item" + std::to_string(item + 1)});
        game->Do("tap-cell 4 4");
        // The stock was item + 1, so spending one leaves exactly item. It is gone at the tap,
        // before the item has hit.
        EXPECT_EQ(PlayerData().MyItemCnt.at(item), item);
        EXPECT_THAT(ReachableButtons(), IsEmpty());
        // None of these may open the pause dialog, cancel the item or start another one while it
        // is under way.
        for (const char* command : {"back", "pause", "resume", "tap-cell 3 3"}) {
            game->Do(command);
        }
        EXPECT_THAT(Open(), IsEmpty());
        EXPECT_EQ(Match().GameScore, 0);

        Play({"wait 1"});
        EXPECT_GT(Match().GameScore, 0);
        // The item scores without costing a move, and the commands sent meanwhile have not spent a
        // second one.
        EXPECT_EQ(Match().m_CSD.limit_Move, moves);
        EXPECT_EQ(PlayerData().MyItemCnt.at(item), item);
        EXPECT_TRUE(GameManager::Instance().m_isTouch);
    }
}

TEST_F(MatchScreen, AnItemThatIsLockedPutBackOrOutOfStockSpendsNothing) {
    Start(18);
    Begin();
    // Item 3 is still locked at this stage, so the tap on the board does nothing. Item 2 is picked
    // up and put back by its second tap, and the next tap on the board finds no item in hand.
    Play({"tap C_Item3", "tap-cell 4 4", "tap C_Item2", "tap C_Item2", "tap-cell 6 6"});
    EXPECT_THAT(PlayerData().MyItemCnt, ElementsAre(1, 2, 3));
    EXPECT_TRUE(PlayerData().ItemTutorial2);

    // Picking item 1 replaces item 2 in hand, so the board tap spends the single item 1. Tapping
    // it again with none left opens the purchase dialog.
    Play({"tap C_Item2", "tap C_Item1", "tap-cell 4 4", "tap C_Item1"});
    EXPECT_THAT(PlayerData().MyItemCnt, ElementsAre(0, 2, 3));
    EXPECT_EQ(Open(), Dialogs{Popup::ItemBuy});
}

TEST_F(MatchScreen, EveryGoalHasItsPicture) {
    Start(1);
    for (const MissionKind kind : EnumValues<MissionKind>()) {
        // These two kinds have no picture to show; any other kind added to the enum must bring
        // one.
        const bool isPictured = kind != MissionKind::None && kind != MissionKind::Score;
        EXPECT_EQ(FindSprite(GoalItem::GetMissionSpriteName(kind)) != nullptr, isPictured) << EnumName(kind);
    }
}

TEST_F(MatchScreen, OnlyAWatchedVideoAddsThreeMoves) {
    Start(31);
    const int moves = Match().m_CSD.limit_Move;
    // Cancelling the video keeps the band open and the moves unchanged, even after a wait.
    Play({"tap extra_moves", "tap sandbox_cancel", "wait 5"});
    EXPECT_EQ(Open(), Dialogs{Popup::Mission});
    EXPECT_EQ(Match().m_CSD.limit_Move, moves);

    Play({"tap extra_moves", "wait 4", "tap sandbox_accept", "wait 2"});
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(Match().m_CSD.limit_Move, moves + 3);
    EXPECT_THAT(VisibleTexts(), Contains(std::to_string(moves + 3)));
}

TEST_F(MatchScreen, PlayBeginsWithTheMovesLabelReset) {
    Start(31);
    UI_ThreeMatch::Instance().MoveWarning();
    Begin();
    EXPECT_EQ(UI_ThreeMatch::Instance().GetNode().Find("MoveLabel")->Get<UILabel>().Style().color, kWhite);
}

TEST_F(MatchScreen, TheGoalBandResetsTheMovesAndLeavesOnBackTakingANoticeWithIt) {
    Start(31);
    const auto movesColour = [] {
        return UI_ThreeMatch::Instance().GetNode().Find("MoveLabel")->Get<UILabel>().Style().color;
    };
    ASSERT_EQ(movesColour(), kWhite);
    // Colours the label by hand, so that finding it white later proves a reset.
    UI_ThreeMatch::Instance().MoveWarning();
    ASSERT_NE(movesColour(), kWhite);
    Popup_Manager& popups = Popup_Manager::Instance();
    popups.Get<MissionPop>(Popup::Mission).MissioninfoSetting(*GameManager::Instance().LoadStage(1), "");
    EXPECT_EQ(movesColour(), kWhite) << "the band's opening resets a warning left from before";

    NoticePop::Show("A notice");
    ASSERT_EQ(Open(), (Dialogs{Popup::Mission, Popup::Notice}));
    // Called on the band itself, while the notice is open as well.
    popups.Get<MissionPop>(Popup::Mission).BackButtonClick();
    // The offer of extra moves goes at once, though the band is still on its way out.
    EXPECT_FALSE(popups.NodeOf(Popup::Mission).Find("extra_moves")->IsActive());
    Play({"wait 2"});
    EXPECT_THAT(Open(), IsEmpty());
}

// A caption band goes back to the pool once it has played, and the pool is on no canvas: a resize must leave it be,
// and its next showing fits the screen of then.
TEST_F(MatchScreen, ACaptionWaitsOutAResizeInThePoolAndFitsTheScreenWhenShownAgain) {
    Start(31);
    Begin();
    UI_ThreeMatch& hud = UI_ThreeMatch::Instance();
    // Counts just the active captions, so an empty list means that none is playing.
    const auto shownBandWidths = [&hud] {
        std::vector<float> widths;
        for (const Node* caption : hud.GetNode().Find("Captions")->Children()) {
            if (caption->IsActive()) {
                widths.push_back(caption->Find("Band")->Get<SpriteRenderer>().Size().x);
            }
        }
        return widths;
    };
    for (const auto show : {&UI_ThreeMatch::MoveWarning, &UI_ThreeMatch::ShufflingText, &UI_ThreeMatch::BonusTime}) {
        (hud.*show)();
        // After the wait the caption is in the pool, and there it lives through two changes of
        // size. The second sets the window that the next showing has to fit.
        Play({"wait 2.5", "size 730 1200", "size 400 1000"});
        ASSERT_THAT(shownBandWidths(), IsEmpty());
        (hud.*show)();
        // The 400 by 1000 window is 640 units wide on the canvas, and the band is 80 wider.
        EXPECT_THAT(shownBandWidths(), ElementsAre(640 + 80)) << "as wide as the screen, and a little more";
        // Lets the caption finish and restores the size, so that the next kind starts under the
        // same conditions.
        Play({"wait 2.5", "size 720 1200"});
    }
}

// The rim and its shadow are the widest things on the board, and no window's shape may cut them.
TEST_F(MatchScreen, TheBoardsRimStaysWholeAtAnyWindowShape) {
    LaunchOnMap(30);
    Play({"stage 14"});
    const auto& camera = game->GetWorld().SceneRoot().Find("MatchCamera")->Get<Camera>();
    const Node& border = *Match().GameField->Find("Border");
    // From the left edge of the window to its right, in pixels.
    const auto rimSpan = [&] {
        // Starts out inverted so that the first corner sets both ends. It has to be lowest(),
        // since min() of a float is the smallest positive value.
        Vec2 span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const char* part : {"Rim", "Shadow"}) {
            const Node& node = *border.Find(part);
            for (const Vertex& corner : node.Get<MeshRenderer>().GetMesh().vertices) {
                // Corners are in the mesh's own space, so they pass through the node's transform
                // and then the camera.
                const float x = camera.WorldToScreen(node.WorldTransform().Point(corner.position)).x;
                span = {std::min(span.x, x), std::max(span.y, x)};
            }
        }
        return span;
    };
    for (const IVec2 size : {IVec2{400, 1000}, IVec2{240, 1000}, IVec2{600, 1000}, IVec2{1200, 800}, IVec2{600, 600}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Play({fmt::format("size {} {}", size.x, size.y)});
        const Vec2 span = rimSpan();
        EXPECT_GE(span.x, 0);
        EXPECT_LE(span.y, static_cast<float>(size.x));
        const float columns = MatchDefine::MaxX * MatchDefine::BoardWidth;
        // The rim surrounds the columns, so it has to be wider than they are. This also catches
        // meshes without corners, whose inverted span would pass the two checks above.
        EXPECT_GT(span.y - span.x, camera.WorldToScreen({columns, 0}).x - camera.WorldToScreen({0, 0}).x)
            << "the stage's board is nine columns wide";
    }
}

// The HUD is switched off on the map, so its anchors wait out a resize there and take their places as a stage opens.
TEST_F(MatchScreen, AStageOpenedAfterAResizeOnTheMapIsLaidOutAsInAWindowOfThatSize) {
    const auto layout = [this] {
        Play({"stage 14"});
        const UI_ThreeMatch& hud = UI_ThreeMatch::Instance();
        return std::vector<Vec3>{Match().GameField->Position(), hud.GetNode().Find("Top")->Position(),
                                 hud.GetNode().Find("Bottom")->Position()};
    };
    // First the reference: a game that had this window size from its launch.
    options.frameSize = {400, 1000};
    LaunchOnMap(30);
    const std::vector<Vec3> opened = layout();
    options.frameSize = {720, 1200};
    LaunchOnMap(30);
    // The same size, but reached by a resize on the map, before the stage and its HUD are opened.
    Play({"size 400 1000"});
    EXPECT_EQ(layout(), opened);
}

// A score stage's goal reads the same in the band that opens the stage as in the HUD, in every language.
TEST_F(MatchScreen, AScoreStagesBandShowsItsGoalAsTheHudDoes) {
    constexpr const char* kGerman = "5";
    LaunchOnMap(20, {{"CurrenLanguage", kGerman}});
    Play({"stage 14"});
    ASSERT_EQ(Open(), Dialogs{Popup::Mission});
    // Without a score goal neither label would have this text to show, so the comparison needs
    // this kind of stage.
    ASSERT_EQ(Match().m_CSD.missionType, MissionType::Score);
    const std::string line = std::to_string(Match().m_CSD.missionInfo.front().count) + " Score";
    const auto textOf = [](const Node& root, const char* label) { return root.Find(label)->Get<UILabel>().Text(); };
    EXPECT_EQ(textOf(Popup_Manager::Instance().NodeOf(Popup::Mission), "Score"), line);
    EXPECT_EQ(textOf(UI_ThreeMatch::Instance().GetNode(), "ScoreMission"), line);
}

// The banner ad takes the bottom of the screen; the cheats must stand where a press reaches them.
TEST_F(MatchScreen, TheCheatButtonsStandClearOfTheBannerAndWork) {
    options.settingsFile = home.Write("cheats.toml", "[app]\ncheat_mode = true\n");
    const auto startWithBanner = [this] {
        Start(31);
        Begin();
        // The banner has to be showing, or buttons in reach would prove nothing about standing
        // clear of it.
        ASSERT_THAT(VisibleTexts(), Contains("Test ad"));
        std::vector<std::string> names;
        std::ranges::transform(ReachableButtons(), std::back_inserter(names), &ReachableButton::name);
        EXPECT_THAT(names, testing::IsSupersetOf({"cheatClear", "cheat3starClear"}));
    };

    startWithBanner();
    const int moves = Match().m_CSD.limit_Move;
    Play({"tap cheatClear"});
    EXPECT_GT(Match().GameScore, 0);
    // The cheat scores without using up a move.
    EXPECT_EQ(Match().m_CSD.limit_Move, moves);

    // Starts over, as the first cheat has already changed the board and the score.
    startWithBanner();
    Play({"tap cheat3starClear"});
    EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
    EXPECT_GE(Match().GameScore, static_cast<int>(Match().m_CSD.scoreStar3));
}

// Cheat mode's loading time and frame rate stand apart from the banner ad and from the cheats' buttons.
TEST_F(MatchScreen, TheCheatInfoLineStandsClearOfTheBannerAndTheCheatButtons) {
    options.settingsFile = home.Write("cheats.toml", "[app]\ncheat_mode = true\n");
    // With the ads removed there is no banner, and the line may be placed differently, so both
    // layouts are tried.
    for (const char* adsRemoved : {"False", "True"}) {
        Start(31, {{"addfreechk", adsRemoved}});
        Begin();
        for (const char* window : {"720 1200", "400 1000", "1200 800"}) {
            SCOPED_TRACE(testing::Message() << window << ", ads removed: " << adsRemoved);
            Play({fmt::format("size {}", window)});
            const Node& root = World::Current().Root();
            const std::optional<Rect> info = DrawnPixels(*root.Find("AppInfo"));
            // Something must be drawn, or the comparison below would have nothing to compare.
            ASSERT_TRUE(info.has_value());
            std::vector<const Node*> others = {root.Find("cheatClear"), root.Find("cheat3starClear")};
            if (adsRemoved == std::string_view("False")) {
                others.push_back(root.Find("SandboxBanner"));
            }
            for (const Node* other : others) {
                const std::optional<Rect> drawn = DrawnPixels(*other);
                ASSERT_TRUE(drawn.has_value()) << other->Name();
                EXPECT_FALSE(Overlap(*info, *drawn)) << other->Name();
            }
        }
    }
}

} // namespace

} // namespace vessimor
