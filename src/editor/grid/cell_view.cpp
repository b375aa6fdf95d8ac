/*
 * Draws one grid cell from its content by building a small tree of pictures. DrawCell throws the
 * old tree away and builds a new one under an Art node, which has units of its own and is scaled
 * to the cell. It hands the slots one by one to DrawLayer, which picks a way of drawing by slot
 * and type, and adds the focus mark and the arrows last. Nothing is kept between calls, so a
 * change shows only after another call.
 */
#include "editor/grid/cell_view.h"

#include "editor/grid/e_board.h"
#include "editor/palette/comp_manager.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

constexpr float kArtCell = 72;
constexpr float kEdge = 27;      // from the middle to where a marker stands, in art units
constexpr float kPieceSize = 62; // a little small, so that the floor shows around it
constexpr float kFloorDepth = 3;
constexpr float kLargeDepth = 2; // above every tile, beneath all else

// The heading of something that enters from this side. Each step of the enum turns it by -90
// degrees, so the value 3 gives -270.
float DegreesOfSide(RouteDir side) {
    return -90 * static_cast<float>(side);
}

void DrawRoute(Node& art, PanelType type, const RouteInfo& route) {
    const bool isBelt = type == PanelType::ConveyerBelt;
    const std::string kind = std::string("board/") + (isBelt ? "belt" : "road");
    // The open side of an end: a Start is open where it is entered, an End where it is left.
    const RouteDir freeSide = route.Type == RouteType::Start ? route.Dir_In : route.Dir_Out;
    if (!isBelt && route.Type != RouteType::Mid) {
        AddImage(art, "Route", "board/road_cap")
            .GetNode()
            .SetRotation(DegreesOfSide(route.Type == RouteType::Start ? route.Dir_Out : route.Dir_In));
        return;
    }
    // The pictures enter from the left, and a corner leaves at the bottom.
    Node& picture = AddImage(art, "Route", kind + (route.IsStraight() ? "_straight" : "_corner")).GetNode();
    picture.SetRotation(DegreesOfSide(route.Dir_In));
    // The corner as drawn fits when Next leads from the exit to the entry. Otherwise a y scale of
    // -1 mirrors it, so one picture serves both turns.
    picture.SetScale({1, route.IsStraight() || Extensions::Next(route.Dir_Out) == route.Dir_In ? 1 : -1});
    if (!isBelt) {
        return;
    }
    // The heading of an entry points inwards, so half a turn makes it point out through the exit.
    const float leaving = DegreesOfSide(route.Dir_Out) + 180;
    Node& way = art.AddChild("Way", DirectionOf(leaving) * kEdge, -1);
    way.SetRotation(leaving);
    way.Add<UISprite>("board/belt_arrow").SetSize(Vec2{16, 20});
    if (route.Type != RouteType::Mid) {
        AddImage(art, "Gate", "board/belt_gate", -DirectionOf(DegreesOfSide(freeSide)) * kEdge)
            .GetNode()
            .SetRotation(DegreesOfSide(freeSide));
    }
}

void AddNumber(Node& art, int number, Vec2 position) {
    art.AddChild("Number", position, -1).Add<UILabel>(std::to_string(number), OutlinedText(18));
}

// It reaches right and down over the neighbours.
void AddLargePicture(Node& art, const std::string& sprite) {
    auto& picture = art.AddChild("Large", {-kArtCell / 2, kArtCell / 2}, kLargeDepth).Add<UISprite>(sprite);
    picture.SetPivot(kTopLeft);
}

void DrawStele(Node& art, const PanelData& stele, int index) {
    // All cells of a stele store the index of the cell it was painted on. One laid at cell 20 gets
    // its picture from cell 20 alone, while each of its cells shows the number 20.
    if (stele.value == index) {
        AddLargePicture(art, SpriteOf(PanelComp{stele.paneltype, stele.defence}));
    }
    AddNumber(art, stele.value, {-22, 24});
}

void DrawLayer(Node& art, const CellContent& content, PanelSort slot, int index) {
    const std::optional<PanelData>& layer = content.Slot(slot);
    if (!layer) {
        return;
    }
    const PanelType type = layer->paneltype;
    const std::string sprite = SpriteOf(PanelComp{type, layer->defence});
    if (slot == PanelSort::Default) {
        // Even and odd indices alternate along a row; down a column they do so only while MaxX is
        // odd.
        const char* tile = index % 2 == 0 ? "board/tile_light" : "board/tile_dark";
        art.AddChild("Tile", {0, 0}, kFloorDepth).Add<UISprite>(type == PanelType::Default_Full ? tile : sprite);
    } else if (IsRoute(type)) {
        DrawRoute(art, type, content.Route(type));
    } else if (type == PanelType::Stele) {
        DrawStele(art, *layer, index);
    } else if (slot == PanelSort::Top && type != PanelType::LizardArrive) {
        const float y = type == PanelType::Warp_Out ? kEdge : -kEdge;
        AddImage(art, "Marker", sprite, {0, y});
        if (IsWarp(type)) {
            AddNumber(art, layer->value, {0, y});
        }
    } else if (FirstQuarterOf(type) == PanelType::JewelTree_A) {
        AddLargePicture(art, sprite);
    } else {
        AddImage(art, "Layer", sprite).FitInto(Vec2{kArtCell});
    }
}

void DrawArrows(Node& art, const std::vector<DROP_DIR>& arrows) {
    Node& layer = art.AddChild("Arrows", {0, 0}, -2);
    AddImage(layer, "Shade", "theme/white", {0, 0}, Vec2{kArtCell}).SetColor(Rgb(0x120A2E, 0.45F));
    Node& list = layer.AddChild("List");
    for (const DROP_DIR side : arrows) {
        // Several arrows shrink to 32 to fit the cells of the grid below; a single one may be
        // larger.
        AddImage(list, "Arrow", SpriteOf(DropComp{side})).FitInto(Vec2{arrows.size() > 1 ? 32.0F : 44.0F});
    }
    list.Add<UIGrid>(Vec2{32}, 2);
}

} // namespace

void DrawCell(Node& cell, const CellContent& content, const CellMarks& marks) {
    for (Node* child : cell.Children()) {
        child->DestroyNow();
    }
    Node& art = cell.AddChild("Art");
    // 72 art units become EBoard::kSize, so the measures above hold for any cell size.
    art.SetScale(EBoard::kSize / kArtCell);
    for (const PanelSort slot : {PanelSort::Default, PanelSort::Bottom, PanelSort::Floor, PanelSort::Under}) {
        DrawLayer(art, content, slot, marks.index);
    }
    if (content.item) {
        ShowEntry(art.AddChild("Item"), *content.item, kPieceSize);
    }
    for (const PanelSort slot : {PanelSort::Upper, PanelSort::Top}) {
        DrawLayer(art, content, slot, marks.index);
    }
    if (marks.focused) {
        AddImage(art, "Focus", SpriteOf(EtcComp{}));
    }
    if (marks.showsArrows) {
        DrawArrows(art, content.arrows);
    }
}

} // namespace vessimor
