// Treasure on the world map: a box on a stage button, and the banner that pays one out when its stage is cleared.
#pragma once

#include "data/tables/table_data_manager.h"
#include "scene/node.h"

namespace vessimor {

class SimpleAnimationSequence;
class UILabel;
class UITweener;

// A closed box. A tap opens it, and a second later the gift dialog shows what it held.
class GoldBox : public Component {
public:
    static GoldBox& Build(Node& parent, Vec2 position);

    void openAniSetting() const;
    void ChangeGoldBox() const;
    void ShowOpened() const;

private:
    Ref<Node> m_Opened;
};

class OpenGoldBox : public Component {
    void OnStart() override;
    Routine Co_Open();
};

// One stage of the banner's track.
class UI_GoldBoxItem : public Component {
public:
    static UI_GoldBoxItem& Build(Node& parent, Vec2 position, bool isLastMarker);

    void Init() const;
    void Setup(int stageIndex, bool isCleared) const;
    void MarkerAnimationSetting(bool isMarkerAnimation);
    void NewStageClearEffectSetting() const;

private:
    Routine Co_Blink();

    bool m_IsLastMarker = false;
    Ref<Node> Marker;
    Ref<UILabel> StageLabel;
    Ref<Node> CheckMark;
    std::vector<Ref<UITweener>> m_CheckTweens;
};

class UI_GoldBoxBanner : public Component {
public:
    // It begins hidden.
    static UI_GoldBoxBanner& Build(Node& parent, Vec2 position);

    // Does nothing unless the frontier stage carries a box. OnChecked is told whether gold was paid, and the row's
    // amount.
    void CheckGoldBoxReward(bool isClear, const std::function<void(bool, int)>& onChecked,
                            std::function<void(int)> onAnimationEnded);
    static bool GoldBoxPredicate(const GoldBoxStage& data);
    void OnClickSkip();

private:
    Routine Co_Reveal(Ref<SimpleAnimationSequence> sequence, Action onEnded);

    Ref<Node> ClosedGoldBox;
    Ref<Node> OpendGoldBox;
    Ref<SimpleAnimationSequence> m_GoldSequence;
    Ref<SimpleAnimationSequence> CharacterSequence;
    bool isContinue = false;
};

} // namespace vessimor
