/*
 * Builds the UI's styled pieces by hanging image, label and button nodes beneath a parent and
 * returning the component that the caller goes on to use. A Paint selects a row of kPaints, which
 * supplies both the outline colour of a text and the end of a plate's sprite name. What is seen of
 * a button hangs on its face under fixed names, and CaptionOf and Repaint find the parts again by
 * "Caption" and "Plate", so those names must stay in step with the functions that add them.
 */
#include "ui/theme.h"

#include <array>

namespace vessimor {
namespace {

struct PaintRow {
    const char* name;
    Color outline;
};

// RowOf indexes this by the enumerator's value, so the rows must keep the order of Paint:
// Paint::Gold is 3 and finds "gold". A new paint needs its row at the same place.
constexpr std::array<PaintRow, 5> kPaints{{
    {"green", Rgb(0x1D6A1A)},
    {"blue", Rgb(0x16478F)},
    {"pink", Rgb(0x7C1240)},
    {"gold", Rgb(0x874A08)},
    {"grey", Rgb(0x4A4660)},
}};

constexpr Color kBrown = Rgb(0x7A4214);
constexpr Color kViolet = Rgb(0x35196B);
constexpr Color kShade = Rgb(0x120A2E, 0.68F);

// A button's face stands a little above its middle, because its lower edge is its thickness.
constexpr float kFaceLift = 5;

// A value outside the table makes at() throw instead of reading past the end.
const PaintRow& RowOf(Paint paint) {
    return kPaints.at(static_cast<std::size_t>(paint));
}

// Outline and shadow grow with the size, so large and small texts keep similar proportions: size
// 40 gets an outline of 4 and a drop of 2.
TextStyle WhiteWithOutline(float size, Color outline, TextAlign align = TextAlign::Centre) {
    return {.size = size,
            .outline = 1.2F + size * 0.07F,
            .outlineColor = outline,
            .shadowDrop = size * 0.05F,
            .align = align};
}

// The shape and the paint's name make the sprite's name: "round" in Paint::Blue is
// "theme/round_blue".
std::string PlateOf(std::string_view shape, Paint paint) {
    return "theme/" + std::string(shape) + "_" + RowOf(paint).name;
}

} // namespace

TextStyle BodyText(float size, TextAlign align) {
    return {.size = size, .color = kBrown, .align = align};
}

TextStyle OutlinedText(float size, TextAlign align) {
    return WhiteWithOutline(size, kViolet, align);
}

TextStyle PaintedText(Paint paint, float size) {
    return WhiteWithOutline(size, RowOf(paint).outline);
}

TextStyle GoldText(float size) {
    TextStyle style = WhiteWithOutline(size, Rgb(0x6B3205));
    style.color = Rgb(0xFFF8B8);
    style.gradientTo = Rgb(0xFFAE1F);
    return style;
}

// The target starts at the canvas's nominal size; UIStretch then keeps both it and the picture at
// the whole screen plus 4 units each way, whatever the window's shape.
UISprite& AddDimmer(Node& parent, std::string name) {
    UISprite& shade = AddImage(parent, std::move(name), "theme/white");
    shade.SetColor(kShade);
    shade.GetNode().Add<PointerTarget>(kCanvasSize);
    shade.GetNode().Add<UIStretch>(Vec2{1, 1}, Vec2{4, 4});
    return shade;
}

UISprite& AddFrame(Node& parent, Vec2 size, Vec2 position) {
    UISprite& frame = AddImage(parent, "Frame", "theme/frame", position, size);
    frame.GetNode().Add<PointerTarget>(size);
    return frame;
}

// The title's limit leaves 75 free at either end: a ribbon of 520 shrinks its title to 370.
UILabel& AddRibbon(Node& parent, LabelText title, Vec2 position, float width) {
    Node& ribbon = AddImage(parent, "Ribbon", "theme/ribbon", position, Vec2{width, 112}).GetNode();
    return AddLabel(ribbon, "Title", std::move(title), PaintedText(Paint::Pink, 44), {0, 12}, width - 150);
}

UISprite& AddSlot(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return AddImage(parent, std::move(name), "theme/slot", position, size);
}

// The caption's size follows the button's height and its width leaves 22 free on either side: at
// 280 by 96 it is about 40 high and at most 236 wide.
UIButton& AddTextButton(Node& parent, std::string name, LabelText caption, Paint paint, Vec2 position, Action onClick,
                        Vec2 size) {
    UIButton& button = AddButton(parent, std::move(name), position, size, std::move(onClick));
    AddImage(button.Face(), "Plate", PlateOf("button", paint), {0, 0}, size);
    AddLabel(button.Face(), "Caption", std::move(caption), PaintedText(paint, size.y * 0.42F), {0, kFaceLift},
             size.x - 44);
    return button;
}

UIButton& AddIconTextButton(Node& parent, std::string name, std::string_view icon, LabelText caption, Paint paint,
                            Vec2 position, Action onClick, Vec2 size) {
    UIButton& button =
        AddTextButton(parent, std::move(name), std::move(caption), paint, position, std::move(onClick), size);
    // The icon's square starts 18 from the left edge. At 280 by 96 the side is 53.76, so its
    // centre is at -95.12 and it ends at -68.24.
    const float side = size.y * 0.56F;
    AddImage(button.Face(), "Icon", icon, {18 + (side - size.x) / 2, kFaceLift}).FitInto({side, side});
    UILabel& label = CaptionOf(button);
    label.GetNode().SetLocalXY({side / 2, kFaceLift});
    // Replaces the wider box that AddTextButton gave. Centred at side / 2, it starts 6 after the
    // icon's square and ends 24 before the right edge: here from -62.24 to 116.
    label.SetBox({{size.x - side - 48, 0}, 1});
    return button;
}

UIButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Paint paint, Vec2 position,
                         Action onClick, float diameter) {
    UIButton& button = AddButton(parent, std::move(name), position, Vec2{diameter}, std::move(onClick));
    AddImage(button.Face(), "Plate", PlateOf("round", paint), {0, 0}, Vec2{diameter});
    AddImage(button.Face(), "Icon", icon, {0, diameter / 32}).FitInto(Vec2{diameter * 0.62F});
    return button;
}

UIButton& AddCloseButton(Node& parent, Vec2 position, Action onClick) {
    UIButton& button = AddButton(parent, "close", position, {88, 88}, std::move(onClick));
    AddImage(button.Face(), "Plate", "theme/close");
    return button;
}

// Only for a button whose face has a "Caption"; Repaint checks for one before it calls this.
UILabel& CaptionOf(const UIButton& button) {
    return Ref<Node>(button.Face().Find("Caption"))->Get<UILabel>();
}

// The presence of a caption tells a text button from a round one, and so which shape of plate to
// load.
void Repaint(const UIButton& button, Paint paint) {
    const bool hasCaption = button.Face().Find("Caption") != nullptr;
    Ref<Node>(button.Face().Find("Plate"))->Get<UISprite>().SetSprite(PlateOf(hasCaption ? "button" : "round", paint));
    if (hasCaption) {
        // The style is built anew, so the old size is carried over; other changes made to the
        // caption's style are lost.
        CaptionOf(button).SetStyle(PaintedText(paint, CaptionOf(button).Style().size));
    }
}

// The icon's square is taller than the pill and centred 12 inside its left end, so it may stick
// out by 20 there. The amount is shifted right by 16 to clear it.
UILabel& AddCounter(Node& parent, std::string name, std::string_view icon, Vec2 position, float width) {
    Node& pill = AddImage(parent, std::move(name), "theme/counter", position, Vec2{width, 52}).GetNode();
    AddImage(pill, "Icon", icon, {12 - width / 2, 0}).FitInto({64, 64});
    return AddLabel(pill, "Amount", "", OutlinedText(28), {16, 1}, width - 68);
}

UILabel& AddBadge(Node& parent, std::string name, Vec2 position) {
    Node& badge = AddImage(parent, std::move(name), "theme/badge", position).GetNode();
    return AddLabel(badge, "Count", "", PaintedText(Paint::Pink, 24), {0, 1}, 32);
}

// The fill is made at its full length, 6 inside the back on every side: a bar of 300 has a fill of
// 288.
UISprite& AddProgressBar(Node& parent, std::string name, Vec2 position, float width) {
    Node& back = AddImage(parent, std::move(name), "theme/bar_back", position, Vec2{width, 36}).GetNode();
    return AddImage(back, "Fill", "theme/bar_fill", {0, 0}, Vec2{width - 12, 24});
}

UIToggle& AddCheckBox(Node& parent, std::string name, Vec2 position, float size) {
    UIButton& button = AddButton(parent, std::move(name), position, Vec2{size});
    AddImage(button.Face(), "Box", "theme/check_box", {0, 0}, Vec2{size});
    Node& tick = AddImage(button.Face(), "Tick", "theme/tick", {0, 0}, Vec2{size}).GetNode();
    // UIToggle reads its state from whether the tick is active, so this is what makes a new box
    // start unticked.
    tick.SetActive(false);
    return button.GetNode().Add<UIToggle>(button, tick);
}

UIInput& AddTextField(Node& parent, std::string name, Vec2 position, Vec2 size, UIInput::Accepts accepts,
                      std::size_t mostBytes) {
    UIButton& button = AddButton(parent, std::move(name), position, size);
    AddImage(button.Face(), "Box", "theme/input", {0, 0}, size);
    UILabel& label = AddLabel(button.Face(), "Text", "", BodyText(size.y / 2), {0, 0}, size.x - 24);
    return button.GetNode().Add<UIInput>(button, label, accepts, mostBytes);
}

// Works from the right, so the digits before `end` are still without commas: 1234567 becomes
// 1234,567 and then 1,234,567. Counting from the first digit keeps -123 from turning into "-,123".
std::string WithThousands(long long number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, ",");
    }
    return text;
}

} // namespace vessimor
