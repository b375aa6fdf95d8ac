// The title screen with its loading bar. It also sorts the window into the classes by which the other screens are
// laid out, anew whenever the window changes.
#pragma once

#include "platform/per_run.h"
#include "scene/event.h"
#include "scene/node.h"
#include "shell/ui_base.h"

namespace vessimor {

class UIAnchor;
class UISprite;

class UI_Main : public UI_Base {
public:
    static UI_Main& Build(Node& canvas);
    // Throws outside the main scene.
    static UI_Main& Instance() { return **m_Instance; }
    UI_Main() : UI_Base(GAMESTATE::Main) { m_Instance = this; }

    void StartUI() override {}
    void SetRatioScale() const;
    void ProgressLoading() const;
    void ProgressState();
    void ProgressLoadingEnd() const;
    void PlayClick() const;
    void loadingComplete() const;
    // "Button 1" to "Button 3" lead to the other screens.
    static void ButtonClick(const Node& button);
    // The device is in a country where the European rules on privacy hold.
    static bool CheckGDPR();

    // Half the height of the board's view on a tall screen, in world units.
    static inline PerRun<float> _CameraSize;
    // By height over width: above 1.8, 1.99 and 2.15. The first excludes the others.
    static inline PerRun<bool> _IsWideRatio;
    static inline PerRun<bool> _isUtraWideRatio;
    static inline PerRun<bool> _isUtraWideRatio_S;
    // The values above have been worked out again.
    static inline PerRun<Event<>> OnScreenClass;

private:
    void OnCreate() override;

    static inline PerRun<Ref<UI_Main>> m_Instance;
    Ref<UIAnchor> Top_Anchor;
    Ref<UIAnchor> Bottom_Anchor;
    Ref<UISprite> Progress_bar;
    Ref<Node> Porcess_txt;
    int m_Process = 0;
};

} // namespace vessimor
