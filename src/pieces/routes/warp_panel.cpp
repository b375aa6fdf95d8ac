#include "pieces/routes/warp_panel.h"

#include "engine/match_services.h"
#include "scene/animation/tween.h"

namespace vessimor {

void WarpPanel::AddAction() {
    constexpr Vec2 kSquashed{1.4F, 0.8F};
    constexpr float kSeconds = 0.05F;
    if (m_PanelType == PanelType::Warp_In) {
        PlaySound("Warp");
    }
    if (ShowsDecoration()) {
        Sequence(*this)
            .Append(TweenScale(GetNode(), kSquashed, kSeconds))
            .Append(TweenScale(GetNode(), 1, kSeconds))
            .Play();
    }
}

} // namespace vessimor
