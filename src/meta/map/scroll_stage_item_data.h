// What the map knows of one stage. It outlives the buttons that show it, and tells the one showing it what changed.
#pragma once

#include "scene/event.h"

#include <string>
#include <utility>

namespace vessimor {

enum class StageClearState { Inaccessible, Playable, Completed };

class ScrollStageItemData {
public:
    enum ChangeFlag : unsigned { AcquiredStarChanged = 4, ClearStateChanged = 32, MissionTypeSpriteNameChanged = 64 };

    explicit ScrollStageItemData(int stageIndex) : m_StageIndex(stageIndex) {}

    // Counts from 0.
    int StageIndex() const { return m_StageIndex; }
    int AcquiredStar() const { return m_AcquiredStar; }
    StageClearState ClearState() const { return m_ClearState; }
    const std::string& MissionTypeSpriteName() const { return m_MissionTypeSpriteName; }

    void SetAcquiredStar(int stars) {
        UpdateState |= std::exchange(m_AcquiredStar, stars) != stars ? AcquiredStarChanged : 0;
    }
    void SetClearState(StageClearState state) {
        m_ClearState = state;
        UpdateState |= ClearStateChanged;
    }
    void SetMissionTypeSpriteName(std::string name) {
        m_MissionTypeSpriteName = std::move(name);
        UpdateState |= MissionTypeSpriteNameChanged;
    }

    void InitEvent() { UpdateState = 0; }
    // Without a listener the changes are kept for later, and the answer is false.
    bool InvokeEvent(bool isQuietly) {
        const bool heard = OnDataUpdate.HasListeners();
        if (heard) {
            OnDataUpdate.Raise(std::exchange(UpdateState, 0), isQuietly);
        }
        return heard;
    }

    // The flags of what changed, and whether to show it without ado.
    Event<unsigned, bool> OnDataUpdate;

private:
    unsigned UpdateState = 0;
    int m_StageIndex;
    int m_AcquiredStar = 0;
    StageClearState m_ClearState = StageClearState::Inaccessible;
    std::string m_MissionTypeSpriteName;
};

} // namespace vessimor
