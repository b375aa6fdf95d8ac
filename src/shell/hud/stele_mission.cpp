/*
 * Builds the flyer for a stele, a picture with turning rays behind it. The rays are made hidden,
 * ShowRotObj reveals them, and OnDisable hides them again, so a reused node begins its next flight
 * without them.
 */
#include "shell/hud/stele_mission.h"

#include "presentation/widgets/rotate.h"
#include "ui/ui_sprite.h"

namespace vessimor {
namespace {

constexpr Vec2 kRaysSize{240, 240};
constexpr Color kRaysColor = Rgb(0xFFE27A);
constexpr float kRaysDepth = 0.1F; // behind the picture
constexpr float kRaysSpeed = 90;   // degrees a second

} // namespace

void SteleMission::Build(Node& node) {
    node.Add<UISprite>();
    for (float speed = kRaysSpeed; Ref<Node> & rays : node.Add<SteleMission>().RotSprite) {
        rays = node.AddChild("Rays", {0, 0}, kRaysDepth);
        AddImage(*rays, "Picture", "fx/rays", {0, 0}, kRaysSize).SetColor(kRaysColor);
        rays->Add<Rotate>(speed);
        rays->SetActive(false);
        // Neighbouring rays turn in opposite directions, 90 and then -90 degrees a second.
        speed = -speed;
    }
}

void SteleMission::ShowRotObj() {
    for (const Ref<Node>& rays : RotSprite) {
        rays->SetActive(true);
    }
}

void SteleMission::OnDisable() {
    for (const Ref<Node>& rays : RotSprite) {
        // An empty ref is passed over here, whereas ShowRotObj needs all the rays to be built.
        if (rays) {
            rays->SetActive(false);
        }
    }
}

} // namespace vessimor
