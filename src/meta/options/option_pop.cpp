/*
 * Builds the options dialog and the language dialog, and carries out what their buttons ask for.
 * Build creates the widgets once and keeps references to those that change, then Init fills them
 * from the player data and the current language. OptionPop runs Init again whenever it is
 * uncovered, so a change made in a dialog above it shows on return. Cloud saving and loading wait
 * for a confirmation, while coupons go to the network manager, whose refusals come back as a text
 * id for the prompt.
 */
#include "meta/options/option_pop.h"

#include "meta/economy.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "services/game_services/facebook_manager.h"
#include "services/game_services/gpgs_manager.h"
#include "services/native_brige.h"
#include "services/server/net_work_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/message_pops.h"
#include "shell/popup/popup_manager.h"
#include "shell/popup/sound_switches.h"

#include <array>

namespace vessimor {
namespace {

constexpr int kOptionsText = 19;
constexpr int kNotificationsText = 20;
constexpr int kHowToPlayText = 21;
constexpr int kSupportText = 22;
constexpr int kCouponText = 181;
constexpr int kLanguageText = 184;
constexpr int kAskToSaveText = 191;
constexpr int kAskToLoadText = 194;
constexpr int kSaveText = 1120;
constexpr int kLoadText = 1121;
constexpr std::size_t kMostCouponBytes = 32;

struct Link {
    const char* name; // of the button, and of its address among the settings
    int text;
};

// Each name does double duty: "news" names the button and also picks the setting "links.news" when
// it is clicked.
constexpr auto kLinks =
    std::to_array<Link>({{"privacy_policy", 216}, {"terms_of_service", 217}, {"news", 1127}, {"community", 1128}});

// Each in its own tongue, in the order of TableDataManager::Language.
constexpr std::array kLanguageNames{"한국어",  "English",  "日本語",  "繁體中文", "简体中文",
                                    "Deutsch", "Français", "Русский", "Español",  "العربية"};

// Of a grid two buttons wide.
Vec2 GridPlace(std::size_t index, float top, float rowHeight) {
    // Even indices go left and odd ones right. With top 110 and row height 98, index 3 is in row 1
    // on the right, at (134, 12).
    const std::size_t row = index / 2;
    return {index % 2 == 0 ? -134.0F : 134.0F, top - rowHeight * static_cast<float>(row)};
}

void AddMenu(Node& body) {
    std::size_t count = 0;
    // Takes the next grid place on each call through the shared count, so the order of the calls
    // below is the order on screen.
    const auto add = [&](const char* name, const char* icon, int text, Paint paint, Action action) {
        AddIconTextButton(body, name, icon, Localized(text), paint, GridPlace(count++, 110, 98), std::move(action),
                          {258, 88});
    };
    add("how_to_play", "theme/icon_help", kHowToPlayText, Paint::Green,
        [] { Popup_Manager::Instance().Popup_Push(Popup::Help); });
    add("language", "theme/icon_globe", kLanguageText, Paint::Green,
        [] { Popup_Manager::Instance().Popup_Push(Popup::Language); });
    add("cloud_save", "theme/icon_cloud", kSaveText, Paint::Blue, OptionPop::Save);
    add("cloud_load", "theme/icon_cloud", kLoadText, Paint::Blue, OptionPop::Load);
    add("support", "theme/icon_mail", kSupportText, Paint::Blue, OptionPop::Support);
    // The caption is a function rather than a fixed text because it depends on whether the player
    // is logged in. That is why this button doesn't go through add, which takes a text id. It gets
    // place 5, the right of the third row.
    const LabelText login([] { return std::string(FaceBook_Manager::Instance().isLoggedIn() ? "Logout" : "Login"); });
    AddIconTextButton(body, "login", "theme/icon_share", login, Paint::Blue, GridPlace(count, 110, 98),
                      OptionPop::FacebookLogin, {258, 88});
}

void AddLinks(Node& body) {
    for (std::size_t index = 0; index < kLinks.size(); ++index) {
        // Copied into the click handler, which runs long after this loop has ended.
        const Link link = kLinks.at(index);
        const UIButton& button = AddButton(body, link.name, GridPlace(index, -186, 62), {254, 56}, [link] {
            CurrentSdks().launcher.OpenUrl(CurrentSettings().GetString(std::string("links.") + link.name));
        });
        AddSlot(button.Face(), "Plate", {0, 0}, {254, 56});
        AddLabel(button.Face(), "Caption", Localized(link.text), BodyText(23), {0, 0}, 226);
    }
}

void AskAboutCloud(int question, GPGS_Manager::SaveGameType type) {
    // The saved game is opened from the notice's callback, not here. Save and load differ only in
    // the question and the type passed on.
    NoticePop::Show(Localized(question), [type] {
        GPGS_Manager::Instance().OpenSavedGame(GPGS_Manager::kSlot, type, true, LoadingType::Circle);
    });
}

} // namespace

void OptionPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kOptionsText), {604, 890});
    Node& rows = view.body.AddChild("Rows", {0, 35});
    AddSwitches(rows);
    AddMenu(rows);
    AddLinks(rows);
    AddCouponField(rows);
    userID = AddLabel(rows, "userID", "", BodyText(20), {0, -396}, 520);
}

// A restore may have brought another id since the dialog was last shown.
void OptionPop::Init() {
    userID->SetText("USER ID : " + Native_Brige::GetUUID());
    // Needs the check box from AddSwitches, as the next call needs the field and label from
    // AddCouponField, so Build must have run first.
    optionchk();
    PromptForCoupon(kCouponText);
}

void OptionPop::AddCouponField(Node& body) {
    constexpr Vec2 kPlace{-66, -326};
    m_Coupon = AddTextField(body, "coupon", kPlace, {390, 64}, UIInput::Accepts::Anything, kMostCouponBytes);
    // Submitting the field and pressing the redeem button both end in SendCoupon, so the trimming
    // and the empty check hold for both.
    m_Coupon->OnSubmit.Subscribe(*this, [this] { SendCoupon(); });
    lb_InputField = AddLabel(body, "CouponPrompt", "", BodyText(23), kPlace, 360);
    AddTextButton(body, "redeem", Localized(kOkText), Paint::Green, {200, kPlace.y}, [this] { SendCoupon(); },
                  {126, 70});
    // A refusal arrives as a text id and takes the place of the usual prompt, wiping the code that
    // was refused.
    NetWorkManager::Instance().OnCouponRefused.Subscribe(*this, [this](int text) { PromptForCoupon(text); });
}

void OptionPop::SendCoupon() const {
    // A field with nothing but blanks trims to an empty code, and no request is sent.
    if (const std::string code(Trim(m_Coupon->Text())); !code.empty()) {
        NetWorkManager::Instance().Req_confirmCoupon(code);
    }
}

void OptionPop::PromptForCoupon(int text) const {
    m_Coupon->Clear();
    // The label sits at the same place as the field, so it must go blank as soon as something is
    // typed. The function holds its own copies of the field reference and the text id, since it
    // outlives this call.
    lb_InputField->SetText(LabelText([field = m_Coupon, text] { return field->IsBlank() ? TextOf(text) : ""; }));
}

void OptionPop::AddSwitches(Node& body) {
    Node& well = AddSlot(body, "Switches", {0, 250}, {526, 156}).GetNode();
    SoundSwitches::Build(well, {-114, 0});
    AddLabel(well, "Notifications", Localized(kNotificationsText), BodyText(24), {140, 38}, 210);
    chkbox = AddCheckBox(well, "notifications", {140, -20}, 64);
    // The toggle's new value is ignored. NotificationSetting flips the stored setting and then
    // sets the box from it, so the player data decides what is shown.
    chkbox->OnChanged.Subscribe(*this, [this](bool) { NotificationSetting(); });
}

void OptionPop::optionchk() const {
    chkbox->SetOn(PlayerData().Notification == 1);
}

void OptionPop::BackButtonClick() {
    SlideAway(*this);
}

void OptionPop::NotificationSetting() const {
    // Flips 0 to 1 and 1 to 0. Any other stored value is left alone, and optionchk then shows the
    // box as off.
    if (GameData& data = PlayerData(); data.Notification == 0 || data.Notification == 1) {
        data.Set(data.Notification, 1 - data.Notification);
    }
    optionchk();
}

void OptionPop::Support() {
    CurrentSdks().launcher.WriteMail(CurrentSettings().GetString("links.support_mail"), "★Vessimor★ Support Mail",
                                     "-------------------------------------\n");
}

void OptionPop::Save() {
    AskAboutCloud(kAskToSaveText, GPGS_Manager::SaveGameType::Save);
}

void OptionPop::Load() {
    AskAboutCloud(kAskToLoadText, GPGS_Manager::SaveGameType::Load);
}

void OptionPop::FacebookLogin() {
    if (const FaceBook_Manager& social = FaceBook_Manager::Instance(); social.isLoggedIn()) {
        social.FBLogout();
    } else {
        social.FBLogin();
    }
}

void OptionPop::OpenUrl(const std::string& url) {
    LogInfo("Received data privacy URL: {}", url);
    // Set before the launcher is called, so the flag already holds when the page takes the game
    // out of the foreground. Coming back clears it in OnApplicationPause.
    urlOpened = true;
    CurrentSdks().launcher.OpenUrl(url);
}

void OptionPop::OnApplicationPause(bool paused) {
    if (!paused) {
        urlOpened = false;
    }
}

void OptionPop::OnFailure(const std::string& reason) {
    LogWarning("Failed to get data privacy url: {}", reason);
}

void LanguagePop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kLanguageText), {604, 680});
    for (std::size_t index = 0; index < kLanguageNames.size(); ++index) {
        // The index is cast straight to a Language, so the names, the enum and the later positions
        // in languagelist must keep one order.
        const std::string code(TableDataManager::CodeOf(static_cast<TableDataManager::Language>(index)));
        // Init repaints the buttons after the switch, so the green one moves to the chosen
        // language while the dialog stays open.
        const auto choose = [this, code] {
            Tables().LocalTextSetting(code);
            Init();
        };
        languagelist.emplace_back(AddTextButton(view.body, code, kLanguageNames.at(index), Paint::Blue,
                                                GridPlace(index, 196, 106), choose, {254, 92}));
    }
}

void LanguagePop::Init() {
    // Compares positions in languagelist with the enum value, which works because Build appends
    // the buttons in enum order.
    const auto current = static_cast<std::size_t>(Tables().currentLanguage);
    for (std::size_t index = 0; index < languagelist.size(); ++index) {
        Repaint(*languagelist[index], index == current ? Paint::Green : Paint::Blue);
    }
}

void LanguagePop::BackButtonClick() {
    SlideAway(*this);
}

} // namespace vessimor
