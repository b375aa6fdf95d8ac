/*
 * Draws the campaign's stages as small boards on one large canvas, from the stage data alone and
 * without starting a match. BuildStageSheet gives each stage a frame, AddHeading writes its number
 * and goals, and AddCell stacks the layers of a cell and then its piece. AddLayer decides how a
 * layer is turned and which cell of a wide obstacle draws it.
 */
#include "gallery/sheets.h"

#include "core/cell_names.h"
#include "core/kinds.h"
#include "core/route_info.h"
#include "scene/drawing/camera.h"
#include "shell/hud/goal_item.h"
#include "stages/campaign.h"
#include "stages/stage_survey.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

// Canvas units for one stage. 18 by 17 frames make 13860 by 14110, five times the 2772 by 2822
// pixels of the picture, so a change here or in the counts below calls for a new size in the sheet
// table. There is room for 306 stages.
constexpr Vec2 kFrame{770, 830};
constexpr int kFramesAcross = 18;
constexpr int kFramesDown = 17;
constexpr float kCell = 72;
constexpr std::array<float, 4> kFallDegrees = {0, 180, 90, -90}; // in the order of DROP_DIR

void AddPicture(Node& cell, std::string_view sprite, float degrees = 0) {
    AddImage(cell, "Picture", sprite).GetNode().SetRotation(degrees);
}

// A picture that spans several cells hangs from the first of them.
void AddWidePicture(Node& cell, std::string_view sprite) {
    UISprite& picture = AddImage(cell, "Picture", sprite);
    // Pictures are placed by their centre, so this one moves right and down by half of what it
    // exceeds a cell: one of 144 by 144 shifts by 36 and -36, and its top left corner meets that
    // of the cell.
    picture.GetNode().SetLocalPosition({(picture.Size().x - kCell) / 2, (kCell - picture.Size().y) / 2, -1});
}

void AddLayer(Node& node, const Stage& stage, int cell, const PanelData& layer) {
    const std::string sprite = PanelSpriteName(layer.paneltype, layer.defence);
    // The value of a stele layer is its anchor cell, so only the anchor draws the picture. The
    // other cells of the stele fall through to the last test, which leaves them out.
    if (layer.paneltype == PanelType::JewelTree_A || (layer.paneltype == PanelType::Stele && layer.value == cell)) {
        AddWidePicture(node, sprite);
    } else if (!layer.addData.empty()) {
        // A layer with added data is read as a route, and each step of Dir_In is a quarter turn.
        AddPicture(node, sprite, -90.0F * static_cast<float>(RouteInfo::FromJson(layer.addData).Dir_In));
    } else if (layer.paneltype != PanelType::Stele) {
        const bool turns = FindPanelKind(layer.paneltype)->sort == PanelSort::Top;
        AddPicture(node, sprite, turns ? kFallDegrees.at(static_cast<int>(FeedSide(stage, cell))) : 0);
    }
}

// Plain jewels are left out, so that the shape of the board shows.
void AddCell(Node& frame, const Stage& stage, int cell) {
    // Column 4 is the middle. Rows run from 3.5 down to -4.5, so the board hangs half a cell low
    // and leaves the top of the frame to the heading.
    Node& node = frame.AddChild("Cell", Vec2(CellX(cell) - 4, 3.5F - static_cast<float>(CellY(cell))) * kCell);
    for (const PanelData& layer : stage.panels[cell].listinfo) {
        AddLayer(node, stage, cell, layer);
    }
    if (stage.items[cell] > ItemType::Normal) {
        AddPicture(node, ItemSpriteName(stage.items[cell], stage.colors[cell]));
    } else if (FeedSide(stage, cell) != DROP_DIR::U && IsFree(stage, cell)) {
        AddPicture(node, "board/feed_arrow_down", kFallDegrees.at(static_cast<int>(FeedSide(stage, cell))));
    }
}

void AddHeading(Node& frame, int number, const Stage& stage) {
    const float y = 4.7F * kCell;
    AddLabel(frame, "Number", std::to_string(number), BodyText(96, TextAlign::Left), {-4.5F * kCell, y});
    // Goals run from the right edge to the left, so the first is the rightmost: 288, 192, 96.
    // Boxes of 88 at steps of 96 leave a gap of 8.
    for (float x = 4 * kCell; const MissionInfo& goal : stage.missionInfo) {
        AddImage(frame, "Goal", GoalItem::GetMissionSpriteName(goal.kind), {x, y}).FitInto(Vec2{88});
        x -= 96;
    }
}

} // namespace

void BuildStageSheet(Node& scene) {
    const Vec2 size = kFrame * Vec2{kFramesAcross, kFramesDown};
    Node& canvas = AddCanvas(scene, size).GetNode();
    AddImage(canvas, "Paper", "theme/white", {0, 0}, 2.0F * size).SetColor(Rgb(0xCFE6F7));
    // Frames follow the order of the stages and not their numbers, so a gap in the numbers leaves
    // no empty frame.
    for (int place = 0; const auto& [number, stage] : Campaign::Load().Build()) {
        // The centre of the frame, measured from the middle of the canvas with y downward. Place
        // 20 is column 2, row 1: 2.5 * 770 - 6930 = -5005 and 1.5 * 830 - 7055 = -5810. The sign
        // of y is turned on the next line, as the canvas counts upward.
        const Vec2 corner = (Vec2(place % kFramesAcross, place / kFramesAcross) + 0.5F) * kFrame - size / 2.0F;
        Node& frame = canvas.AddChild("Stage", {corner.x, -corner.y});
        AddHeading(frame, number, stage);
        for (const int cell : kAllCells) {
            AddCell(frame, stage, cell);
        }
        ++place;
    }
}

} // namespace vessimor
