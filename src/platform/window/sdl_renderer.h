// Drawing through SDL.
#pragma once

#include "platform/graphics/renderer.h"

struct SDL_Renderer;

namespace vessimor {

// Takes over the SDL renderer. Its textures must go before it does.
std::unique_ptr<Renderer> MakeSdlRenderer(SDL_Renderer* renderer);

} // namespace vessimor
