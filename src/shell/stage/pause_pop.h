// Holds a stage: resume, restart or leave it, and switch the sounds and the music.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class PausePop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { resumeClick(); }
    void AfterClose() override;

    void resumeClick() const;
    // Restarts the stage, by way of its start dialog.
    static void moveToGameinfo();
    void QuitClick() const;
};

} // namespace vessimor
