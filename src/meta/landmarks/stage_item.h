// A stage button that can carry a star gate or a gold box, and the tile that breaks to uncover a new stage.
#pragma once

#include "scene/node.h"

#include <array>

namespace vessimor {

class GoldBox;
class UILabel;
class UISprite;

class StageItem : public Component {
public:
    // `stageIndex` counts from 0.
    static StageItem& Build(Node& parent, int stageIndex, int needStar);

    int StageNumber() const { return m_stageNumber; }
    int NeedStar() const { return m_NeedStar; }
    int acquiredStar() const { return m_MaxStar; }

    void GateWaySetting(int index) const;
    void GoldBoxSetting();
    void ChangeGoldBox() const;
    void BGSetting(std::string_view iconName, bool graychk) const;
    void StageNumberSetting() const;
    void stagestarsetting(int cnt);
    void DirachiveStarSetting(int cnt) const;

private:
    Ref<UISprite> BG;
    Ref<UILabel> stageNumberLabel;
    std::array<Ref<Node>, 3> starbg;
    std::array<Ref<Node>, 3> star;
    Ref<GoldBox> cgoldbox;
    int m_stageNumber = 0;
    int m_NeedStar = 0;
    int m_MaxStar = 0;
};

class BreakableStage : public Component {
public:
    static BreakableStage& Build(Node& parent);

    // Needed before each run.
    void Init(Node& root);
    // The action runs when the tile breaks, or when the effect is switched off before that.
    void Run(Action onComplete);

private:
    void OnDisable() override { Complete(); }
    Routine Co_Break();
    void Complete();

    Ref<Node> BreakBoard;
    Action OnComplete;
    bool isDirty = false;
};

} // namespace vessimor
