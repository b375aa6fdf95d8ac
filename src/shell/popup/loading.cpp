/*
 * Builds the waiting overlay and switches it between a turning circle and a breathing icon. The
 * component sits on the panel, while SetShow toggles only the child below it, so hiding the
 * overlay leaves the component's own node active.
 */
#include "shell/popup/loading.h"

#include "presentation/widgets/rotate.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/layout.h"
#include "ui/theme.h"

namespace vessimor {

Loading& Loading::Build(Node& canvas) {
    constexpr float kDegreesPerSecond = -300;
    Node& node = AddPanel(canvas, "Loading", Popup_Manager::kOverlayDepth).GetNode();
    auto& overlay = node.Add<Loading>();
    overlay.root = node.AddInactiveChild("Overlay");
    AddDimmer(*overlay.root);
    overlay.loading1 = AddImage(*overlay.root, "Circle", "theme/spinner").GetNode();
    overlay.loading1->Add<Rotate>(kDegreesPerSecond);
    overlay.loading2 = AddImage(*overlay.root, "Icon", "icons/piece_jewel_red", {0, 0}, Vec2{110}).GetNode();
    Breathe(*overlay.loading2, 0.25F, 0.4F);
    m_Instance = overlay;
    return overlay;
}

void Loading::SetShow(bool show, LoadingType type) {
    root->SetActive(show);
    // One picture is on after each call, even on hiding, when the inactive root keeps both out of
    // sight.
    loading1->SetActive(type == LoadingType::Circle);
    loading2->SetActive(type == LoadingType::Icon);
}

} // namespace vessimor
