// Works out what the cameras see and in what order. Drawing and hit testing share it, so what is on top gets the press.
#pragma once

#include "scene/node.h"

namespace vessimor {

class Camera;
class Renderer;
struct Sprite;

// A component as one camera sees it.
struct Placement {
    Component* component = nullptr;
    const Camera* camera = nullptr;
    Affine toScreen;
    Rect clip; // pixels
    float alpha = 1;
    int depth = 0;
    float z = 0;
};

// The enabled components of that role on active nodes, back to front.
std::vector<Placement> PlaceOnScreen(const Node& root, Component::Role role);

// The veil is laid over the whole frame, painted with the middle of a sprite; an opaque one leaves the rest undrawn.
void DrawTree(const Node& root, Renderer& renderer, Color veil = Color{0}, const Sprite* paint = nullptr);

} // namespace vessimor
