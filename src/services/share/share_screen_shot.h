// Takes a picture of the screen and hands it to whatever the device shares pictures with.
#pragma once

#include "core/singleton.h"

namespace vessimor {

class ShareScreenShot : public Singleton<ShareScreenShot> {
public:
    void ShareImg();
    // Sets the texts of the other store's edition; that edition shares nothing yet.
    void ShareImg_IOS();

    // `done` runs only when the file has been written.
    static Routine CO_CaptureScreenshot(std::string path, Action done);

private:
    void SetTexts(const std::string& gameName);

    std::string shareSubject;
    std::string shareMessage;
    std::string shareTitle;
};

} // namespace vessimor
