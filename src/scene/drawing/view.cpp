/*
 * Gathers components from the node tree as each camera sees them, sorts them back to front and
 * draws the drawables. PlaceOnScreen() finds the cameras, then walks the whole tree once for each,
 * handing transform, clip, alpha and depth down from parent to child. DrawTree() builds a canvas
 * from each placement and lays the veil on last. Under an opaque veil it lets drawables prepare
 * and draws none.
 */
#include "scene/drawing/view.h"

#include "scene/drawing/camera.h"
#include "scene/drawing/canvas.h"
#include "scene/drawing/drawable.h"
#include "scene/world.h"

#include <glm/common.hpp>

#include <algorithm>

namespace vessimor {
namespace {

using Role = Component::Role;

constexpr Color kBackground = Rgb(0x1B1240);

void CollectCameras(const Node& node, std::vector<const Camera*>& cameras) {
    for (const auto& component : node.Components()) {
        if (component->GetRole() == Role::Camera && component->IsEnabled()) {
            cameras.push_back(static_cast<const Camera*>(component.get()));
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) {
            CollectCameras(node.Child(i), cameras);
        }
    }
}

// A group's depth replaces the inherited one and is not added to it, while clips intersect, so an
// inner group cannot reveal what an outer one hides.
void EnterGroup(const DrawGroup& group, Placement& place) {
    place.depth = group.Depth().value_or(place.depth);
    if (group.Clip()) {
        const Rect clip = place.toScreen.Bounds(*group.Clip());
        place.clip = {glm::max(place.clip.min, clip.min), glm::min(place.clip.max, clip.max)};
    }
}

// `place` is taken by value, so what a node changes reaches its children but not its siblings.
void Collect(const Node& node, Placement place, Layer layer, Role role, std::vector<Placement>& found) {
    layer = node.OwnLayer().value_or(layer);
    place.toScreen = place.toScreen * node.LocalTransform();
    place.z += node.LocalPosition().z;
    place.alpha *= node.Alpha();
    // Groups are entered before anything is collected, so they apply to the node's own components
    // wherever they stand in the list. The transform must be updated first, as the clip is in this
    // node's space.
    for (const auto& component : node.Components()) {
        if (component->GetRole() == Role::DrawGroup && component->IsEnabled()) {
            EnterGroup(static_cast<const DrawGroup&>(*component), place);
        }
    }
    for (const auto& component : node.Components()) {
        if (component->GetRole() == role && component->IsEnabled() && place.camera->Shows(layer)) {
            found.emplace_back(place).component = component.get();
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) {
            Collect(node.Child(i), place, layer, role, found);
        }
    }
}

} // namespace

std::vector<Placement> PlaceOnScreen(const Node& root, Role role) {
    std::vector<const Camera*> cameras;
    CollectCameras(root, cameras);
    // Stable, so cameras of equal depth keep their tree order.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);

    std::vector<Placement> found;
    for (const Camera* camera : cameras) {
        const auto first = static_cast<std::ptrdiff_t>(found.size());
        const Rect screen{{0, 0}, World::Current().ScreenSize()};
        Collect(root, {.camera = camera, .toScreen = camera->ScreenTransform(), .clip = screen}, Layer::World, role,
                found);
        // Sorts only this camera's share, so a later camera stays in front whatever the group
        // depths. Within it, (depth 0, z 5) comes before (depth 0, z 1), and that before (depth 1,
        // z 9). Ties keep tree order.
        std::stable_sort(found.begin() + first, found.end(), [](const Placement& a, const Placement& b) {
            return a.depth != b.depth ? a.depth < b.depth : a.z > b.z;
        });
    }
    return found;
}

void DrawTree(const Node& root, Renderer& renderer, Color veil, const Sprite* paint) {
    const bool veiled = veil.a >= 1;
    // An opaque veil is simply the background colour, so no quad is needed for it.
    renderer.BeginFrame(veiled ? veil : kBackground);
    for (const Placement& place : PlaceOnScreen(root, Role::Drawable)) {
        const auto& drawable = static_cast<const Drawable&>(*place.component);
        const Color tint = drawable.GetColor() * Color{1, 1, 1, place.alpha};
        // A fully transparent drawable is neither drawn nor prepared.
        if (tint.a > 0) {
            Canvas canvas(renderer, place.toScreen, place.clip, tint, drawable.GetBlend());
            if (veiled) {
                // Guarded one by one, so a drawable that throws does not keep the rest from their
                // turn.
                Guard("preparing", &drawable, [&] { drawable.Prepare(canvas); });
            } else {
                Guard("drawing", &drawable, [&] { drawable.Draw(canvas); });
            }
        }
    }
    if (veiled) {
        return;
    }
    if (veil.a > 0 && paint) {
        const Vec2 size(renderer.Size());
        const Vec2 middle = paint->uv.Centre();
        // Corners go top left, top right, bottom left, bottom right; the two triangles share the
        // edge from 1 to 2. All use one uv point, so the sprite gives an even colour.
        constexpr std::array kIndices{0, 1, 2, 2, 1, 3};
        const std::array<Vertex, 4> corners{
            {{{0, 0}, middle, veil}, {{size.x, 0}, middle, veil}, {{0, size.y}, middle, veil}, {size, middle, veil}}};
        renderer.SetClip(std::nullopt);
        renderer.Draw(&paint->GetTexture(), Blend::Alpha, corners, kIndices);
    }
}

} // namespace vessimor
