// The options, and the choice of language that they lead to.
#pragma once

#include "shell/popup/back_click_pop.h"

#include <string_view>

namespace vessimor {

class UIButton;
class UIInput;
class UILabel;
class UIToggle;

class OptionPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void OnUncovered() override { Init(); }
    void BackButtonClick() override;

    void NotificationSetting() const;
    static void Support();
    static void Save();
    static void Load();
    static void FacebookLogin();

    // The answers to a request for the data-privacy page: its address, opened at once, or why there is none.
    void OpenUrl(const std::string& url);
    static void OnFailure(const std::string& reason);
    // From the page being opened until the game is back in front.
    bool IsUrlOpened() const { return urlOpened; }

private:
    void OnApplicationPause(bool paused) override;
    void optionchk() const;
    void AddSwitches(Node& body);
    void AddCouponField(Node& body);
    void SendCoupon() const;
    // Empties the coupon field and shows that text in it until the player types again.
    void PromptForCoupon(int text) const;

    Ref<UIToggle> chkbox;
    Ref<UIInput> m_Coupon;
    Ref<UILabel> lb_InputField;
    Ref<UILabel> userID;
    bool urlOpened = false;
};

// A button's script that shows an object.
class optionpopup : public Component {
public:
    explicit optionpopup(Node& shown) : option(shown) {}

    void OnClick() const { option->SetActive(true); }

private:
    Ref<Node> option;
};

class LanguagePop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override;

private:
    std::vector<Ref<UIButton>> languagelist;
};

} // namespace vessimor
