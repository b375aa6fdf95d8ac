/*
 * Drives the stage editor as a user would, with taps, drags, the wheel and keys sent to a running
 * Playtest, and checks both the record being edited and the file it is saved to. Open() starts the
 * game on a stage; the helpers then find buttons by name and cells by their place on the screen.
 * Cells are numbered row by row on a board nine wide, so cell 14 is row 1, column 5. Other tests
 * take every shipped stage through saving, turning and the palette.
 */
#include "core/shapes.h"
#include "data/data_manager.h"
#include "editor/editor_manager.h"
#include "editor/grid/e_board.h"
#include "editor/record/stage_edits.h"
#include "engine/match/match_manager.h"
#include "harness/playtest.h"
#include "harness/pointer.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/input/input_event.h"
#include "scene/drawing/camera.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace vessimor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum PanelType;

// No file has this number until a test saves one, so the editor starts on a default stage.
constexpr int kUnusedStage = 9000;

// Subfolders are skipped, and every file name must begin with a number or std::stoi throws. The
// order of the result is unspecified.
std::vector<int> ShippedStages() {
    std::vector<int> numbers;
    for (const auto& file : std::filesystem::directory_iterator(CurrentFiles().ResourcePath("Data/Stage"))) {
        if (file.is_regular_file()) {
            numbers.push_back(std::stoi(file.path().stem().string()));
        }
    }
    return numbers;
}

// The editor writes under the current directory.
class EditorTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::current_path(m_Folder.Path()); }
    void TearDown() override { std::filesystem::current_path(m_Before); }

    void Open(int stage = kUnusedStage) {
        // Destroys the old game first; assigning alone would build the new one while the old one
        // still runs. Saved files stay in the folder, which lets a test open a stage again and
        // compare.
        game.reset();
        game = std::make_unique<Playtest>(PlaytestOptions{.editorStage = stage});
        game->Settle();
    }

    void Play(const std::string& command) const {
        game->Do(command);
        game->Settle();
    }

    // This is the editor's live record, not a copy, so a test that wants to compare later must
    // copy it first.
    static Stage& Record() { return EditorManager::Get().Record(); }
    // Reads from disk and throws if no valid stage is there, unlike Record(), which also shows
    // unsaved changes.
    static Stage Saved(int stage = kUnusedStage) { return DataManager::LoadStage(stage, {.editorSet = 0}).value(); }

    // A secondary tap on a palette entry brings up its variants, whose names start with pick_. The
    // assertion leaves only this function when a button is missing; the calling test goes on.
    static void Tap(const std::string& name, bool secondary = false) {
        const auto buttons = ReachableButtons();
        const auto button = std::ranges::find(buttons, name, &ReachableButton::name);
        ASSERT_NE(button, buttons.end()) << name;
        TapAt(button->pixel, secondary);
    }

    static Vec2 Pixel(int cell) {
        const Node& node = EditorManager::Get().GetEBoard(cell)->GetNode();
        return node.FindInParents<Camera>()->WorldToScreen(Vec2(node.Position()));
    }

    // Makes one continuous stroke through the cells in the given order. For belts and lizard roads
    // that order is the route.
    static void Paint(const std::string& entry, const std::vector<int>& cells, bool erase = false) {
        Tap(entry);
        std::vector<Vec2> pixels;
        std::ranges::transform(cells, std::back_inserter(pixels), Pixel);
        DragThrough(pixels, erase);
    }

    static std::vector<PanelType> LayersAt(int cell) {
        std::vector<PanelType> types;
        std::ranges::transform(Record().panels[cell].listinfo, std::back_inserter(types), &PanelData::paneltype);
        return types;
    }

    // The cell must hold a layer of this type, because the search result is used directly.
    static RouteInfo RouteAt(int cell, PanelType type) {
        return RouteInfo::FromJson(
            std::ranges::find(Record().panels[cell].listinfo, type, &PanelData::paneltype)->addData);
    }

    // One of everything that a flip or a turn must carry along.
    static void PaintSampler() {
        // The floor goes down before the cake, which spreads from cell 0 over cells 1, 9 and 10
        // and leaves the floor beneath it.
        Paint("Wafer_floor_1", {0, 1});
        Paint("Cake_A_3", {0});
        // Stele 4 is reached through the variants of Stele 1. Painted at cell 3, it covers three
        // columns and two rows, down to cell 14.
        Tap("Stele_1", true);
        Paint("pick_Stele_4", {3});
        Paint("ConveyerBelt", {27, 28, 37});
        Paint("LizardLoad", {54, 55, 64});
        Paint("Warp_In", {44});
        Paint("Warp_Out", {8});
        Paint("Drop_L", {40});
    }

    std::unique_ptr<Playtest> game;

private:
    TempFolder m_Folder;
    std::filesystem::path m_Before = std::filesystem::current_path();
};

TEST_F(EditorTest, WhatIsPaintedIsSavedAndComesBack) {
    Open();
    EXPECT_FALSE(ReadFile(DataManager::StagePath(kUnusedStage, 0)));
    PaintSampler();
    Tap("Bomb_Rnd", true);
    Paint("pick_Bomb_RED", {80});
    Paint("Focus", {80});
    Tap("KEY_4");

    // Cell 1 was never painted with cake; its quarter comes from the anchor at cell 0. Likewise
    // cell 10 has lost its item to the cake.
    EXPECT_THAT(LayersAt(1), ElementsAre(Default_Full, Wafer_floor, Cake_B));
    EXPECT_EQ(Record().items[10], ItemType::None);
    // Every cell of a stele records its anchor, here cell 3.
    EXPECT_EQ(Record().panels[14].listinfo.back(), (PanelData{Stele, 4, 3}));
    // The stroke ran 27, 28, 37, so the middle cell is entered from the left and left at the
    // bottom.
    EXPECT_EQ(RouteAt(28, ConveyerBelt), (RouteInfo{RouteType::Mid, RouteDir::Left, RouteDir::Bottom, 27}));
    // The first cell of the road gets the lizard and the last one the arrival mark.
    EXPECT_EQ(Record().items[54], ItemType::Lizard);
    EXPECT_THAT(LayersAt(64), ElementsAre(Default_Full, LizardLoad, LizardArrive));
    EXPECT_THAT(Record().DropDirs[40], ElementsAre(DROP_DIR::U, DROP_DIR::L));
    EXPECT_EQ(Record().colors[80], ColorType::RED);

    Tap("save");
    // A copy is needed, as Open() replaces the editor that the record belongs to.
    const Stage painted = Record();
    EXPECT_TRUE(painted.isUseGravity && painted.KeySpawnLine[4] && painted.focus == std::vector{80});
    Open();
    EXPECT_EQ(Record(), painted);
}

TEST_F(EditorTest, ACampaignStageIsPaintedSavedPlayedAndEditedAgain) {
    constexpr int kStage = 150;
    Open(kStage);
    const Stage shipped = Record();
    // The shipped stage may have anything in these four cells, so they are made plain ground
    // before the cake is placed.
    Paint("Default_Full", {0, 1, 10, 9});
    PaintSampler();
    Paint("Donut", {41});
    Tap("save");
    const Stage painted = Record();
    EXPECT_EQ(painted.missionInfo, shipped.missionInfo);

    Open(kStage);
    EXPECT_EQ(Record(), painted);
    Play("tap play");
    Play("tap start");
    // A reference to the stage in play, so the move count read after autoplay is the reduced one.
    const Stage& played = MatchManager::Instance().m_CSD;
    EXPECT_EQ(played.panels, painted.panels);
    EXPECT_EQ(played.items[41], ItemType::Donut);
    Play("autoplay");
    EXPECT_LT(played.limit_Move, painted.limit_Move);

    // Coming back from a game that has used up moves must show the stage as painted, not as
    // played.
    Play(fmt::format("stage {}", kStage));
    Play("tap start");
    Play("tap Button_Editor");
    EXPECT_EQ(Record(), painted);
}

TEST_F(EditorTest, EveryShippedStageSurvivesASaveFourTurnsAndTwoFlips) {
    Open();
    // Guards against an empty or wrong folder, with which the loops below would pass without
    // checking anything.
    ASSERT_GT(ShippedStages().size(), 292U);
    for (const int number : ShippedStages()) {
        SCOPED_TRACE(number);
        Stage expected = DataManager::LoadStage(number).value();
        // The editor fills in missing drop directions when it loads a stage, so the expected
        // record needs them as well.
        if (expected.DropDirs.empty()) {
            expected.CreateGravity();
        }
        EditorSession::Current = EditorSession{number};
        GoToEditor();
        game->Wait(0.05F);
        ASSERT_TRUE(EditorManager::Get().SaveStage());
        EXPECT_EQ(Saved(number), expected);

        // Four quarter turns or two flips must give back the same record. The turns end where they
        // began, so the flips start from the same stage.
        for (const auto& [edit, times] : {std::pair{&TurnStage, 4}, std::pair{&FlipStage, 2}}) {
            for (int time = 0; time < times; ++time) {
                edit(Record());
            }
            EXPECT_EQ(Record(), expected) << times;
        }
    }
}

TEST_F(EditorTest, ThePaletteHoldsWhateverTheShippedStagesUse) {
    Open();
    // Starts as everything the stages use; names offered by the palette are then struck out, and
    // whatever is left cannot be painted.
    std::set<std::string> missing;
    for (const int number : ShippedStages()) {
        const Stage stage = DataManager::LoadStage(number).value();
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (stage.items[cell] != ItemType::None) {
                missing.insert(NameOf(ItemComp{stage.items[cell], stage.colors[cell]}));
            }
            for (const PanelData& layer : stage.panels[cell].listinfo) {
                // The palette offers a large piece only by its first quarter, so the other
                // quarters are looked up under that one.
                missing.insert(
                    NameOf(PanelComp{FirstQuarterOf(layer.paneltype).value_or(layer.paneltype), layer.defence}));
            }
        }
    }
    for (const std::vector<Comp>& group : PaletteGroups()) {
        for (const Comp& entry : group) {
            missing.erase(NameOf(entry));
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(EditorTest, ACellKeepsOnlyWhatMayShareIt) {
    struct Case {
        std::vector<std::pair<const char*, bool>> strokes; // an entry, and whether it erases
        std::vector<PanelType> layers;
        ItemType item;
    };
    // Each case is painted on the cell of its own index. A cage turns a hole into ground, while a
    // donut on a hole is ignored. A fixed block removes jam and keeps new jam out. Erasing a bread
    // block or a donut brings back a normal item, and a food creator pushes out the cage.
    const std::vector<Case> cases{
        {{{"Default_Full", true}}, {Default_Empty}, ItemType::None},
        {{{"Default_Empty", false}, {"Donut", false}}, {Default_Empty}, ItemType::None},
        {{{"Default_Empty", false}, {"Ice_Cage_1", false}}, {Default_Full, Ice_Cage}, ItemType::None},
        {{{"Jam", false}, {"Fixed_Block", false}, {"Jam", false}}, {Default_Full, Fixed_Block}, ItemType::None},
        {{{"Bread_Block_1", false}, {"Bread_Block_1", true}}, {Default_Full}, ItemType::Normal},
        {{{"FishCage_1", false}, {"Fish", false}}, {Default_Full, FishCage}, ItemType::Fish},
        {{{"Donut", false}, {"Donut", true}}, {Default_Full}, ItemType::Normal},
        {{{"Ice_Cage_1", false}, {"Creator_Food", false}}, {Default_Full, Creator_Food}, ItemType::None},
    };
    Open();
    for (int cell = 0; cell < static_cast<int>(cases.size()); ++cell) {
        for (const auto& [entry, erase] : cases[cell].strokes) {
            Paint(entry, {cell}, erase);
        }
        EXPECT_EQ(LayersAt(cell), cases[cell].layers) << cell;
        EXPECT_EQ(Record().items[cell], cases[cell].item) << cell;
    }
}

TEST_F(EditorTest, CakesAndJewelTreesClearCagesAndMarkersAndOnlyCakesKeepAFloor) {
    struct Case {
        const char* entry;
        int anchor;
        std::vector<PanelType> anchorLayers;
        std::vector<PanelType> rightLayers;
    };
    const Case cases[] = {
        {"Cake_A_3", 0, {Default_Full, Wafer_floor, Cake_A}, {Default_Full, Cake_B}},
        {"JewelTree_A_1", 4, {Default_Full, JewelTree_A}, {Default_Full, JewelTree_B}},
    };
    Open();
    for (const Case& c : cases) {
        // The anchor gets a floor and a cage, and its right neighbour a warp. The large piece must
        // clear the cage and the warp; the floor stays under the cake but not under the tree.
        Paint("Wafer_floor_1", {c.anchor});
        Paint("Lolly_Cage_1", {c.anchor});
        Paint("Warp_In", {c.anchor + 1});
        Paint(c.entry, {c.anchor});
        EXPECT_EQ(LayersAt(c.anchor), c.anchorLayers) << c.entry;
        EXPECT_EQ(LayersAt(c.anchor + 1), c.rightLayers) << c.entry;
    }
}

TEST_F(EditorTest, TheWheelClosesABeltIntoALoopAndErasedArrowsStayErased) {
    Open();
    // The stroke goes round a square, so its last cell, 9, lies directly below its first, 0.
    Paint("ConveyerBelt", {0, 1, 10, 9});
    TurnWheel(Pixel(0), 1);
    // Turning the first cell alone is not enough: the loop closes once the last cell faces the
    // first, and then both ends become middles.
    EXPECT_EQ(RouteAt(0, ConveyerBelt).Type, RouteType::Start);
    TurnWheel(Pixel(9), 1);
    EXPECT_EQ(RouteAt(0, ConveyerBelt).Type, RouteType::Mid);
    EXPECT_EQ(RouteAt(9, ConveyerBelt).Type, RouteType::Mid);

    // An arrow that is painted and erased must not leave gravity switched on in the saved file.
    Paint("Drop_R", {40});
    Paint("Drop_R", {40}, true);
    Tap("save");
    EXPECT_FALSE(Saved().isUseGravity);
}

TEST_F(EditorTest, FlipAndTurnCarryRoutesStelesQuartersAndGravity) {
    Open();
    PaintSampler();
    Tap("save");
    const Stage start = Record();

    // The flip sends row r to 8 - r. Cell 1 becomes 73, where its upper right quarter has to
    // become the lower right one. The stele moves from rows 0 and 1 to rows 7 and 8, so its anchor
    // goes from 3 to 66.
    PressKey("O");
    EXPECT_THAT(LayersAt(73), ElementsAre(Default_Full, Wafer_floor, Cake_D));
    EXPECT_EQ(Record().panels[77].listinfo.back(), (PanelData{Stele, 4, 66}));
    EXPECT_EQ(RouteAt(46, ConveyerBelt).Dir_Out, RouteDir::Top);
    EXPECT_THAT(Record().DropDirs[40], ElementsAre(DROP_DIR::D, DROP_DIR::L));
    PressKey("O");
    EXPECT_EQ(Record(), start);

    // A turn sends row r, column c to row 8 - c, column r. The cake's floor from cell 1 arrives at
    // 63, now the upper left quarter, and the stele's anchor becomes 27. Cell 0 receives old cell
    // 8, whose upward arrow now points left.
    PressKey("P");
    EXPECT_THAT(LayersAt(63), ElementsAre(Default_Full, Wafer_floor, Cake_A));
    EXPECT_EQ(Record().panels[46].listinfo.back(), (PanelData{Stele, 5, 27}));
    EXPECT_THAT(Record().DropDirs[0], ElementsAre(DROP_DIR::L));
    for (int turn = 1; turn < 4; ++turn) {
        PressKey("P");
    }
    EXPECT_EQ(Saved(), start);
}

TEST_F(EditorTest, PlaySavesButDoesNotStartAStageWithoutMovesAndSaysWhy) {
    Open();
    for (const int moves : {0, -5}) {
        Record().limit_Move = moves;
        Play("tap play");
        // The stage is saved before it is refused, so the rejected move count is found on disk.
        EXPECT_EQ(Saved().limit_Move, moves);
        EXPECT_THAT(VisibleTexts(), Contains(HasSubstr(fmt::format("cannot be played: its move limit is {}", moves))));
    }
}

TEST_F(EditorTest, AnUnreadableFileIsReplacedOnlyWhenAskedTwice) {
    const std::string path = DataManager::StagePath(kUnusedStage, 0);
    // Written before Open() so that the editor meets the unreadable file when it loads the stage.
    ASSERT_TRUE(WriteFile(path, "half a stage"));
    Open();
    EXPECT_THAT(EditorManager::Get().Status(), HasSubstr("cannot be read"));
    Tap("new");
    // A single tap on new, followed by two flips and two taps on play, must not count as consent.
    // The two taps on new at the end do, and they put a default stage in place of the file.
    PressKey("O");
    PressKey("O");
    Tap("play");
    Tap("play");
    EXPECT_EQ(ReadFile(path), "half a stage");
    Tap("new");
    Tap("new");
    EXPECT_EQ(Saved(), MakeDefaultStage());
}

} // namespace
} // namespace vessimor
