// Loads the tables behind a progress bar, for a screen that does nothing else.
#pragma once

#include "platform/per_run.h"
#include "ui/ui_sprite.h"

namespace vessimor {

class TableLoadManager : public Component {
public:
    static inline PerRun<Ref<TableLoadManager>> instans;

    explicit TableLoadManager(UISprite& progressBar) : Progress_bar(progressBar) {}

    RoutineHandle Init() { return StartRoutine(Co_Load()); }

private:
    void OnCreate() override;
    Routine Co_Load();

    Ref<UISprite> Progress_bar;
    int m_Process = 0;
};

} // namespace vessimor
