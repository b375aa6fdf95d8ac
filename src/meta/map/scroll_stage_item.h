// A stage's button on the map, and a row of four on their stretch of road. Both are rebound as the list scrolls.
#pragma once

#include "meta/map/scroll_stage_item_data.h"
#include "scene/node.h"

#include <array>
#include <memory>

namespace vessimor {

class MapScenery;
class UILabel;
class UISprite;

class ScrollStageItem : public Component {
public:
    static ScrollStageItem& Build(Node& row, Vec2 position);

    void Initialize(std::shared_ptr<ScrollStageItemData> data);
    bool Shows(int stageIndex) const { return Data && Data->StageIndex() == stageIndex && GetNode().IsActive(); }
    void StageSelect() const;
    void PlaySelectVisible() const { VisibleBG->SetActive(true); }
    void StopSelectVisible() const { VisibleBG->SetActive(false); }
    // Lights the button if it shows the frontier stage.
    void VisibleDelay() const;

    // Stars drawn without a change of the model: the missing ones one by one, with touches blocked meanwhile, or the
    // first `count` at once.
    void AquiredStarSetting(int count);
    void DirachiveStarSetting(int count) const;

    Event<const ScrollStageItemData&> OnStageSeleceted;

private:
    void OnDestroy() override { Unbind(); }
    void OnDisable() override { AllowTouches(); }
    void AllowTouches();
    void Unbind() const;
    void OnStageDataUpdated(unsigned flags, bool isQuietly);
    void StageBGSetting() const;
    void StageStarSetting();
    Routine StarDisplay(int from);

    std::shared_ptr<ScrollStageItemData> Data;
    Ref<Node> BGRoot;
    Ref<Node> VisibleBG;
    Ref<UISprite> StageBG;
    Ref<UISprite> StageTypeSprite;
    Ref<UILabel> stageNumberLabel;
    std::array<Ref<Node>, 3> star;
    Ref<Node> StarBG;
    int acquiredStar = 0;         // as drawn
    bool m_BlocksTouches = false; // while stars are being revealed
    bool m_WasBound = false;
};

class ScrollStageItemContainer : public Component {
public:
    static constexpr int StageButtonCount = 4;
    static constexpr float kHeight = 512;

    static ScrollStageItemContainer& Build(Node& parent, std::string name);

    const std::array<Ref<ScrollStageItem>, StageButtonCount>& Children() const { return m_Children; }
    // One of the four landscapes, from 1.
    void SetBackGround(int index) const;
    // The signpost after the last stage.
    void SetPrepareBoard(bool isOn) const { PrepareBoard->SetActive(isOn); }

private:
    Ref<UISprite> BackGround;
    Ref<MapScenery> m_Scenery;
    Ref<Node> PrepareBoard;
    std::array<Ref<ScrollStageItem>, StageButtonCount> m_Children;
};

} // namespace vessimor
