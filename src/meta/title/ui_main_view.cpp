/*
 * Builds the title screen: the landscape first, then the logo, then the loading bar. Build makes
 * the screen under an inactive root and leaves the bar and the ready text hidden until
 * ProgressLoading and ProgressState show them. The references it stores are what the screen's
 * other methods work through, so each must be filled before those run.
 */
#include "meta/title/ui_main.h"

#include "presentation/scenery/fliers.h"
#include "shell/characters.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

constexpr int kReadyText = 1017;

void AddLandscape(Node& root) {
    Node& sky = AddImage(root, "Sky", "backdrop/sky").GetNode();
    sky.Add<PointerTarget>(kCanvasSize);
    sky.Add<UIStretch>(Vec2{1, 1}, Vec2{4, 4});
    Node& limit = AddAnchor(root, "CloudLimit", kRight, {130, 0});
    AddDriftingCloud(root, "backdrop/cloud_1", {-220, 470}, 16, limit);
    AddDriftingCloud(root, "backdrop/cloud_2", {230, 90}, 10, limit);
    for (const Vec3 start : {Vec3{-260, 60, 0}, Vec3{-320, 96, 0}}) {
        // The points are laid out from the bird's own start: the first has (-260, 60), (40, 110)
        // and (1340, 60), the second the same course from further left and higher up.
        AddFlier(root, {"title/bird_up", "title/bird_down"}, 5,
                 {start, start + Vec3{300, 50, 0}, start + Vec3{1600, 0, 0}}, 90);
    }

    // Mirrored copies carry the land on in a wide window.
    Node& ground = AddAnchor(root, "Ground", kBottom);
    for (const float side : {-1.0F, 1.0F, 0.0F}) {
        UISprite& land = AddImage(ground, "Land", "title/land", {side * 1022, 0});
        land.SetPivot(kBottom);
        land.GetNode().SetScale({side == 0 ? 1 : -1, 1});
    }
    AddCharacter(ground, kGrandfather, Mood::Wave, {-180, 150}, 0.9F);
    AddCharacter(ground, kWoman, Mood::Cheer, {180, 150}, 0.9F);
}

} // namespace

UI_Main& UI_Main::Build(Node& canvas) {
    Node& root = canvas.AddInactiveChild("Main");
    root.Add<DrawGroup>().SetDepth(Popup_Manager::kFirstDepth - 10);
    auto& title = root.Add<UI_Main>();
    AddLandscape(root);

    Node& top = AddAnchor(root, "Top", kTop);
    // SetRatioScale follows both anchors without a check, so they are stored while the root is
    // still inactive.
    title.Top_Anchor = top.Get<UIAnchor>();
    AddRays(top, {0, -290}, 700, Rgb(0xFFFFFF, 0.7F));
    AddImage(top, "Logo", "title/logo", {0, -290});
    AddTwinkles(top, {0, -290}, {520, 220});

    Node& bottom = AddAnchor(root, "Bottom", kBottom);
    bottom.SetLocalPosition({0, 0, -1});
    title.Bottom_Anchor = bottom.Get<UIAnchor>();
    title.Progress_bar = AddProgressBar(bottom, "Bar", {0, 60}, 460);
    title.Porcess_txt = AddLabel(bottom, "Ready", Localized(kReadyText), OutlinedText(28), {0, 106}, 460).GetNode();
    // Works through the bar and the text, so both must be stored first.
    title.loadingComplete();
    return title;
}

} // namespace vessimor
