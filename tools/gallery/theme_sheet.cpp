/*
 * Builds a sample dialog that shows the themed widgets side by side. BuildThemeSheet makes the
 * canvas and the frame, then hangs the ribbon, the jewels, the controls and the main button on
 * that one frame. Positions count from the middle of the frame, and the values are samples with no
 * game state behind them.
 */
#include "gallery/sheets.h"

#include "scene/drawing/camera.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

void AddJewels(Node& frame) {
    Node& slot = AddSlot(frame, "Jewels", {0, 215}, {520, 110}).GetNode();
    for (const char* colour : {"red", "yellow", "green", "blue", "purple", "orange"}) {
        AddImage(slot, colour, std::string("board/jewel_") + colour);
    }
    // Six columns of 82 take 492 of the slot's 520, so the jewels stand in one row. A seventh
    // colour would need a wider slot or smaller cells.
    slot.Add<UIGrid>(Vec2{82, 82}, 6);
}

void AddControls(Node& frame) {
    AddCounter(frame, "Gold", "theme/coin", {-150, 110}).SetText(WithThousands(12480));
    AddProgressBar(frame, "Bar", {115, 110}, 280).SetFill(0.6F);
    // The badge hangs on the face of the button and not on the frame, so its offset counts from
    // the button.
    AddBadge(AddRoundButton(frame, "Gift", "theme/icon_gift", Paint::Blue, {-205, 10}).Face(), "Badge", {34, -32})
        .SetText("2");
    AddRoundButton(frame, "Options", "theme/icon_gear", Paint::Gold, {-95, 10});
    AddCheckBox(frame, "Check", {5, 10}).SetOn(true);
    AddTextField(frame, "Field", {160, 10}, {190, 60}, UIInput::Accepts::Digits).SetText("292");
    // The captions from here on try other scripts, among them one that runs from right to left.
    // The buttons get no handler, since the sheet is only looked at.
    AddTextButton(frame, "Korean", "스테이지", Paint::Blue, {-135, -100}, nullptr, {250, 84});
    AddTextButton(frame, "Japanese", "ステージ", Paint::Pink, {135, -100}, nullptr, {250, 84});
    AddIconTextButton(frame, "Chinese", "theme/coin", "关卡", Paint::Gold, {-135, -195}, nullptr, {250, 84});
    AddTextButton(frame, "Arabic", "مرحلة", Paint::Grey, {135, -195}, nullptr, {250, 84});
    // A longer text in Cyrillic, with colour markup around some of its words.
    AddParagraph(frame, "Russian", "Соберите [E0306A]все самоцветы[-], пока не закончились ходы!", BodyText(),
                 {0, -290}, {480, 80});
}

} // namespace

void BuildThemeSheet(Node& scene) {
    Node& canvas = AddCanvas(scene).GetNode();
    Node& frame = AddFrame(canvas, {600, 860}, {0, -20}).GetNode();
    // The frame is 860 high, so its edges lie at 430 and -430. The ribbon at 420 and the button at
    // -415 straddle them.
    AddRibbon(frame, "Stage 27", {0, 420});
    AddCloseButton(frame, {275, 385}, nullptr);
    AddLabel(frame, "News", "Well done!", GoldText(), {0, 318});
    AddJewels(frame);
    AddControls(frame);
    AddTextButton(frame, "Play", "Play", Paint::Green, {0, -415});
}

} // namespace vessimor
