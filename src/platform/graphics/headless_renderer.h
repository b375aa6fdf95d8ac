// Drawing into memory, for runs without a display. SDL's own software triangles snap to whole pixels and are not
// filtered, so they show jagged edges and seams that no player sees; these are filled the way a graphics card does it.
#pragma once

#include "platform/graphics/renderer.h"

namespace vessimor {

// Costs nothing until a frame is begun.
std::unique_ptr<Renderer> MakeHeadlessRenderer(IVec2 size);

// Gives a renderer made above a new size, as a window's changes when its edge is dragged: frames begun from now on
// have it.
void ResizeHeadlessRenderer(Renderer& renderer, IVec2 size);

} // namespace vessimor
