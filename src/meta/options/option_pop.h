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

    // Opens http and https addresses only.
    static void OpenUrl(const std::string& url);
    // The data-privacy page could not be had.
    static void OnFailure(const std::string& reason);

private:
    void optionchk() const;
    void AddSwitches(Node& body);
    void AddCouponField(Node& body);
    void SendCoupon() const;
    // Empties the coupon field and shows that text in it until the player types again.
    void PromptForCoupon(int text) const;

    Ref<UIToggle> chkbox;
    Ref<UIInput> m_Coupon;
    Ref<UILabel> lb_InputField;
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
