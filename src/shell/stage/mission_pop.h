// The band that announces a stage's goals. Play begins when it has slid away.
#pragma once

#include "core/stage.h"
#include "shell/popup/back_click_pop.h"

#include <string_view>

namespace vessimor {

class MissionMenu;
class UILabel;

class MissionPop : public BackClickPop {
public:
    void Build();
    // Without a name, either character comes.
    void MissioninfoSetting(const Stage& stage, std::string_view characterName);
    void BackButtonClick() override;

    void Click_MissionPop() const;
    void Click_MoveAdd_AD();

private:
    void OnDisable() override { RestoreCharacter(); }
    void RestoreCharacter();
    void AddMoves() const;
    void Mission_Pop() const;

    Ref<UILabel> missionscore;
    Ref<MissionMenu> missionmenu;
    Ref<Node> _CharAnchor;
    Ref<Node> _AdObj;
    Ref<Node> m_Character;
};

} // namespace vessimor
