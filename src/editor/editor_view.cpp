/*
 * Lays out the editor's screen in code, under the node of the controller it is given. Each Add
 * function fills one region from shared measures, on a canvas whose origin is the middle and whose
 * y grows upwards. Labels and buttons hold a reference to the controller: labels get their text
 * from it through functions, and buttons call its methods. The grid node and the spawn check boxes
 * go back to the caller in an EditorView.
 */
#include "editor/editor_view.h"

#include "editor/editor_manager.h"
#include "editor/grid/e_board.h"
#include "editor/palette/comp_manager.h"
#include "scene/drawing/camera.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr Vec2 kEditorCanvas{1600, 900};
constexpr float kSideWidth = 400;
// The side panes span 388 to 788 from the middle, which is 588 plus or minus 200. The grid's back
// reaches 376, so 12 units stay free on either side of a pane.
constexpr float kSideCentre = 588;
constexpr float kBodyTop = 362;
constexpr float kBodyHeight = 752;
constexpr float kPaneDepth = 5; // behind the cells' tiles
constexpr int kPaletteColumns = 6;
constexpr float kPaletteCell = 62;

// Text only: the keys are handled elsewhere, in EBoard::EventWheel for instance, so a changed key
// has to be changed here too.
constexpr auto kKeys = std::to_array<std::pair<const char*, const char*>>({
    {"Left button", "paint"},
    {"Right button", "erase; open a group"},
    {"Ctrl + right", "leave a cell empty"},
    {"Wheel", "turn a chain's end"},
    {"Ctrl + wheel", "number a warp"},
    {"O", "flip the board"},
    {"P", "turn the board"},
    {"Arrow keys", "all fall that way"},
    {"Keypad 0", "remove all arrows"},
});

TextStyle Plain(float size, TextAlign align = TextAlign::Left, Color color = Rgb(0xE6E0FF)) {
    return {.size = size, .color = color, .align = align};
}

// Returns a node at the pane's top left corner.
Node& AddPane(Node& parent, const std::string& title, Vec2 topLeft, Vec2 size) {
    Node& pane = parent.AddChild(title, topLeft, kPaneDepth);
    // With this pivot the children count from the pane's corner, x to the right and y downwards as
    // negative numbers.
    AddImage(pane, "Back", "editor/pane", {0, 0}, size).SetPivot(kTopLeft);
    AddLabel(pane, "Title", title, Plain(19, TextAlign::Left, Rgb(0xFFD45E)), {16, -22}, size.x - 32);
    return pane;
}

void AddToolbar(Node& root, EditorManager& editor) {
    Node& bar = root.AddChild("Toolbar", {0, 408});
    AddImage(bar, "Logo", "title/logo", {-705, 0}).FitInto({170, 80});
    AddLabel(bar, "Stage", LabelText([&editor] { return editor.Title(); }), OutlinedText(32, TextAlign::Left),
             {-600, 0}, 210);
    AddParagraph(bar, "Rules", LabelText([&editor] { return editor.DescribeRules(); }), Plain(19, TextAlign::Centre),
                 {0, 0}, {740, 64});
    // Widths of 128 set 136 apart leave gaps of 8, and the three buttons fill 388 to 788, the
    // width of the panes below.
    const Vec2 size{128, 70};
    AddTextButton(
        bar, "new", "New", Paint::Pink, {kSideCentre - 136, 0}, [&editor] { editor.NewStage(); }, size);
    // The result can be dropped, because the status label tells why nothing was written.
    AddTextButton(
        bar, "save", "Save", Paint::Blue, {kSideCentre, 0}, [&editor] { editor.SaveStage(); }, size);
    AddTextButton(
        bar, "play", "Play", Paint::Green, {kSideCentre + 136, 0}, [&editor] { editor.PlayGame(); }, size);

    AddLabel(root, "Selected", LabelText([&editor] { return "Painting: " + NameOf(editor.SelectComp()); }), Plain(20),
             {-780, -420}, kSideWidth);
    AddLabel(root, "Status", LabelText([&editor] { return editor.Status(); }),
             Plain(20, TextAlign::Left, Rgb(0xFFD45E)), {-370, -420}, 1150);
}

void AddPalette(Node& root) {
    Node& pane = AddPane(root, "Palette", {-kSideCentre - kSideWidth / 2, kBodyTop}, {kSideWidth, kBodyHeight});
    int place = 0;
    bool wasPiece = true;
    float gap = 0;
    for (std::vector<Comp>& group : PaletteGroups()) {
        // The layers begin on a row of their own.
        if (std::exchange(wasPiece, std::holds_alternative<ItemComp>(group.front())) != wasPiece) {
            // Rounds up to a full row. The outer remainder keeps a place already at a row's start:
            // 8 becomes 12, but 12 stays 12 rather than 18.
            place += (kPaletteColumns - place % kPaletteColumns) % kPaletteColumns;
            gap = 14;
        }
        const Vec2 cell(place % kPaletteColumns, -(place / kPaletteColumns));
        Node& button = pane.AddChild(NameOf(group.front()), Vec2{45, -74 - gap} + cell * kPaletteCell);
        // The move takes the group's entries away, so its name has to be read before this.
        button.Add<CompManager>(std::move(group));
        ++place;
    }
}

Node& AddGrid(Node& root) {
    const Vec2 centre{0, kBodyTop - kBodyHeight / 2};
    root.AddChild("GridBack", centre, kPaneDepth).Add<UISprite>("editor/pane").SetSize(Vec2{kBodyHeight});
    // Distance from the grid's middle to the middle of its first row and column; 9 cells a side
    // would give 4 cell sizes. It serves both axes, so the grid is taken to be square.
    constexpr float kToCorner = EBoard::kSize * (MatchDefine::MaxX - 1) / 2;
    return root.AddChild("EditorField", centre + Vec2{-kToCorner, kToCorner});
}

std::array<SpawnToggles, kSpawnKinds.size()> AddSpawnToggles(Node& root, EditorManager& editor) {
    constexpr float kBox = 28;
    constexpr float kFirstLineX = 156;
    Node& pane = AddPane(root, "Spawn lines", {kSideCentre - kSideWidth / 2, kBodyTop}, {kSideWidth, 350});
    UIToggle& byRows = AddCheckBox(pane, "ToggleSwitch", {380, -23}, kBox);
    byRows.OnChanged.Subscribe(editor, [&editor](bool rows) { editor.ShowSpawnRows(rows); });
    AddLabel(pane, "XroY", "by rows", Plain(16, TextAlign::Right), {360, -23});
    AddLabel(pane, "All", "all", Plain(14, TextAlign::Centre), {kFirstLineX - 36, -54});
    for (int line = 0; line < MatchDefine::MaxX; ++line) {
        AddLabel(pane, "Line", std::to_string(line), Plain(14, TextAlign::Centre),
                 {kFirstLineX + kBox * static_cast<float>(line), -54});
    }

    std::array<SpawnToggles, kSpawnKinds.size()> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpawnKind& kind = kSpawnKinds[i];
        Node& row = pane.AddChild(kind.group, {0, -80 - 30.5F * static_cast<float>(i)});
        AddLabel(row, "Kind", kind.name, Plain(14), {16, 0}, 88);
        rows[i].all = AddCheckBox(row, kind.name, {kFirstLineX - 36, 0}, kBox);
        // The handler copies the kind and passes only that on; the box's new value is not handed
        // over.
        rows[i].all->OnChanged.Subscribe(editor,
                                         [&editor, type = kind.type](bool) { editor.clickAllCheckToggle(type); });
        for (int line = 0; line < MatchDefine::MaxX; ++line) {
            rows[i].lines[line] = AddCheckBox(row, fmt::format("{}_{}", kind.name, line),
                                              {kFirstLineX + kBox * static_cast<float>(line), 0}, kBox);
        }
    }
    return rows;
}

void AddCountsAndKeys(Node& root, EditorManager& editor) {
    // The spawn pane above takes 350 and the gap 10, which leaves 752 - 360 = 392.
    constexpr float kHeight = kBodyHeight - 360;
    const Vec2 topLeft{kSideCentre - kSideWidth / 2, kBodyTop - 360};
    Node& counts = AddPane(root, "Counts", topLeft, {190, kHeight});
    AddParagraph(counts, "TextInfo", LabelText([&editor] { return DescribeCounts(editor.Record()); }),
                 Plain(16, TextAlign::Centre), {95, -kHeight / 2 - 16}, {170, kHeight - 50});

    Node& keys = AddPane(root, "Keys", topLeft + Vec2{200, 0}, {200, kHeight});
    float y = -52;
    for (const auto& [key, effect] : kKeys) {
        AddLabel(keys, "Key", key, Plain(15, TextAlign::Left, kWhite), {16, y}, 170);
        AddLabel(keys, "Effect", effect, Plain(14, TextAlign::Left, Rgb(0xB4A8E6)), {28, y - 17}, 160);
        // Nine keys end at -52 - 8 * 37.5 = -352, with the last effect at -369, inside the pane's
        // 392. A tenth would run out of it.
        y -= 37.5F;
    }
}

} // namespace

EditorView BuildEditorView(EditorManager& editor) {
    Node& root = editor.GetNode();
    AddToolbar(root, editor);
    AddPalette(root);
    AddCountsAndKeys(root, editor);
    return {AddGrid(root), AddSpawnToggles(root, editor)};
}

void BuildEditorScene(Node& scene) {
    AddCanvas(scene, kEditorCanvas).GetNode().AddChild("EditorManager").Add<EditorManager>();
}

} // namespace vessimor
