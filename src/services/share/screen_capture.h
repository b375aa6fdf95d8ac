// A development aid: time-stamped screenshots in a folder of the player's data.
#pragma once

#include "platform/graphics/renderer.h"
#include "scene/component.h"

#include <string>

namespace vessimor {

class ScreenCapture : public Component {
public:
    // Reads the screen into captureTexture.
    Routine screenCapture();
    // The same, and writes it to a file.
    Routine screenCapture2();
    // Makes the folder if need be.
    std::string getCaptureName() const;

    Image captureTexture;
    std::string saveDir = "ScreenShot";
};

} // namespace vessimor
