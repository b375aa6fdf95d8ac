/*
 * Lays out a dialog's frame from its size: for 540 by 460 the ribbon is 460 wide at height 222,
 * and the foot lies at -212.
 */
#include "shell/popup/dialog_view.h"

#include <algorithm>

namespace vessimor {

DialogView AddDialogFrame(Node& body, BackClickPop& dialog, LabelText title, Vec2 size) {
    constexpr float kWidestRibbon = 470;
    const Vec2 corner = size / 2.0F;
    AddFrame(body, size);
    UILabel& label = AddRibbon(body, std::move(title), {0, corner.y - 8}, std::min(kWidestRibbon, size.x - 80));
    UIButton& close = AddCloseButton(body, corner - Vec2{14, 14}, [&dialog] { dialog.BackButtonClick(); });
    return {body, label, close, {0, 18 - corner.y}};
}

} // namespace vessimor
