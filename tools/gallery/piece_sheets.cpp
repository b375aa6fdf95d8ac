/*
 * Shows pieces, obstacles and routes on a real board with captions. Each sheet writes its board as
 * a drawing, and ShowBoard starts a match on that stage and labels the cells. What a drawing has
 * no word for is added by hand: to the stage before ShowBoard, or to the live piece after it. The
 * rows of "~" between the others are holes that leave room for the captions.
 */
#include "gallery/sheets.h"

#include "bot/bare_host.h"
#include "bot/routes.h"
#include "bot/stage_drawing.h"
#include "core/cell_names.h"
#include "engine/build_match.h"
#include "pieces/creatures/jelly_mon.h"
#include "platform/strings.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_label.h"

namespace vessimor {
namespace {

// In world units, with the same proportions as a picture of 840 by 720 pixels.
constexpr Vec2 kSheetSize{7, 6};
constexpr float kCaptionDrop = 0.6F;
constexpr float kCaptionWidth = 70;

// The captions are words such as "a1:jewel", each written under its cell; "_" stands for a space.
MatchManager& ShowBoard(Node& scene, const Stage& stage, std::string_view captions) {
    // Static, so the host is still there when the caller steps the match after this function has
    // returned.
    static BareHost host;
    scene.AddChild("Camera").Add<Camera>(kSheetSize, std::initializer_list<Layer>{Layer::World});
    // Twice the sheet, which leaves a margin for a picture of other proportions, such as the 840
    // by 800 of the routes.
    AddSprite(scene, "Sky", "backdrop/sky", {0, 0}, 10).SetSize(kSheetSize * 2.0F);
    MatchManager& match = BuildMatch(scene, {host, host, host, host});
    match.StartGame(1, stage);
    // Sets the colours of the drawing once more on the live pieces, so that the captions hold
    // whatever colours the start of the match gave them. Pieces of a kind without colour are
    // passed over.
    for (const Ref<Board>& cell : match.m_ListBoard) {
        if (cell->m_Item && cell->m_Item->Kind().HasColor()) {
            cell->m_Item->SetColor(stage.colors[cell->Index()]);
        }
    }
    for (const std::string_view caption : Split(captions, ' ')) {
        // "h1:row_line" puts "row line" under cell h1. A caption without a colon throws at
        // parts.at(1).
        const auto parts = Split(caption, ':');
        const Vec2 place = Vec2(match.m_ListBoard.at(ParseCell(parts.at(0)))->GetBoardPos()) - Vec2{0, kCaptionDrop};
        const TextStyle style{.size = 14, .color = Rgb(0x1C1440)};
        AddLabel(scene, "Caption", ReplaceAll(parts.at(1), "_", " "), style, place, kCaptionWidth)
            .GetNode()
            .SetScale(kWorldArtUnit);
    }
    return match;
}

} // namespace

void BuildPieceSheet(Node& scene) {
    const Stage stage = DrawStage(R"(
        r y g b p o r^ y- g|
        ~
        bx p* @ o+bonuscross r+bonusbomb donut spiral y+key g+timer
        ~
        b+box ghost p+chameleon o+bear r+monster g+monster lizard b+foot fish+net2
        ~
        food1 food2 food3 food4 food5 food6 ~ y+exit r+den
        ~
        ~)");
    const MatchManager& match =
        ShowBoard(scene, stage,
                  "a1:red b1:yellow c1:green d1:blue e1:purple f1:orange g1:butterfly h1:row_line i1:column_line "
                  "a3:cross b3:bomb c3:rainbow d3:bonus_cross e3:bonus_bomb f3:donut g3:spiral h3:key i3:time_bomb "
                  "a5:mystery b5:ghost c5:chameleon d5:bear e5:monster f5:full g5:lizard h5:foot i5:fish "
                  "a7:food h7:food_exit i7:bear_start");
    // Column 5, row 4 is f5, the second monster, which is captioned "full". Its count is set on
    // the live piece, as the drawing has no word for it. Moving the monster in the drawing means
    // changing this cell too, or the cast meets another piece.
    match.GetBoard(5, 4)->m_Item.As<JellyMon>()->CopyJellyMon(JellyMon::MaxEatCnt);
}

// The number behind a layer is its defence, so a row shows the same obstacle at several strengths.
// One caption serves such a run and stands under its middle cell: b1 for the ice on a1 to c1.
void BuildObstacleSheet(Node& scene) {
    const Stage stage = DrawStage(R"(
        r+ice1 r+ice2 r+ice3 y+lolly1 y+lolly2 y+lolly3 g+bottle1 g+bottle3 g+bottle6
        ~
        bread1 bread2 bread3 bread4 bread5 tree1 tree3 tree5 #
        ~
        wafer1 wafer2 wafer3 jam cream1 cream2 cream3 churn cracker4
        ~
        net1 net2 net3 cover1 cover2 cover3 ring5 o+magic crow)");
    ShowBoard(scene, stage,
              "b1:ice_cage e1:lolly_cage h1:bottle_cage c3:bread g3:tree_block i3:fixed_block b5:wafer d5:jam "
              "f5:ice_cream h5:its_source i5:cracker b7:fish_cage e7:stele_cover g7:ring h7:magic_colour i7:crow");
}

void BuildRouteSheet(Node& scene) {
    Stage stage = DrawStage(R"(
        cakeA cakeB ~ jewelA jewelB ~ stele4+cover1 stele4 stele4
        cakeC cakeD ~ jewelC jewelD ~ stele4+cover2 stele4 stele4
        ~
        . . _ _ ~ _ _ _ .
        _ _ _ . ~ _ . _ _
        ~
        _ ~ .+in ~ .+out
        .)");
    // The routes come after the drawing because DrawCell replaces the layers of a cell. This belt
    // covers a4, b4, c4, c5 and d5, and the cells it crosses must not be holes in the drawing.
    LayRoute(stage, PanelType::ConveyerBelt, WalkPath("a4-c4-c5-d5"));
    LayRoute(stage, PanelType::LizardLoad, WalkPath("f5-f4-h4-h5-i5"));
    // This layer has no word among the drawing's names, so it is added directly. Its caption hangs
    // one cell lower, under the jewel at a8.
    stage.panels[ParseCell("a7")].listinfo.push_back({PanelType::Creator_Food_TimeBomb});
    ShowBoard(scene, stage,
              "a2:cake d2:jewel_tree h2:stele b5:belt g5:lizard_road a8:creator c7:warp_entry e7:warp_exit");
}

} // namespace vessimor
