/*
 * Turns each request into JSON, sends it with its Req_Type as the id and acts on the answer before
 * the request returns. Send listens for just one answer, and Ack_Result picks the handling by the
 * id that comes back with it. Two members link a request to its answer: _uuid is set before
 * sending for FinishRestore to read, and m_MailDeleted is set by the answer for requestDeleteMail
 * to return. Collecting mail sends further requests from inside an answer, so Send must allow for
 * nesting.
 */
#include "services/server/net_work_manager.h"

#include "data/json/json_record.h"
#include "data/save/security_player_prefs.h"
#include "platform/crypto/crypto.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/native_brige.h"
#include "services/save_transfer.h"
#include "services/server/encrypt.h"
#include "services/server/quib_mirto_rest.h"
#include "services/server/records.h"
#include "shell/game_manager.h"
#include "shell/popup/loading.h"
#include "shell/popup/popup_manager.h"
#include "shell/popup/slide_drivers.h"

namespace vessimor {
namespace {

// By the `detail` of a refused coupon, from 1.
constexpr std::array kCouponRefusalTexts{183, 189, 182};

template <class Record>
std::string Write(const Record& record) {
    // Compact output with UTF-8 left unescaped. Bytes that are not valid UTF-8 become the
    // replacement character, where the default handler would throw.
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The cipher's padding stays on an answer as NULs.
template <class Record>
Record Read(std::string_view json) {
    Record record;
    // "{}" with two NULs behind it has its last other character at 1, so 2 characters are kept. If
    // there is none, npos + 1 wraps to 0 and the parser gets an empty text.
    FromJson(ParseJson(json.substr(0, json.find_last_not_of('\0') + 1)), record);
    return record;
}

// Nothing unless the text is an amount that the purse can take whole.
std::optional<int> ReadGold(const std::string& text) {
    const std::optional<int> gold = ParseNumber<int>(text);
    // Subtracting from the maximum avoids the overflow that a sum could have, and is itself in
    // range only because negative amounts are ruled out first. With 2147483000 in the purse, an
    // offer of 1000 is refused, as only 647 more fit.
    if (gold && *gold >= 0 && PlayerData().MyGold <= std::numeric_limits<int>::max() - *gold) {
        return gold;
    }
    LogWarning("The server offered an amount of gold that cannot be paid");
    return std::nullopt;
}

// Ends a backup whether the server answered or nothing could be sent. The busy overlay goes in
// every case, but while one of the three popups below is current the player is told nothing.
void FinishBackup(bool stored) {
    Loading::Instance().SetShow(false);
    const Popup current = Popup_Manager::Instance().popup_index;
    if (current != Popup::Shop && current != Popup::SpecialItem && current != Popup::AdFree) {
        stored ? ShowTransferNotice(TransferNotice::Saved) : ShowTransferNotice(TransferNotice::SaveFailed, "1013");
    }
}

// Undoes Req_userDataBackup in reverse order: Base64, cipher, then the check of the record. A step
// that fails hands nothing on, so the caller sees one empty result whatever the cause.
std::optional<GameData> DecodeBackup(const Ack_DataRestore& answer) {
    const std::optional<std::string> sealed = answer.success ? FromBase64(answer.detail) : std::nullopt;
    const std::optional<std::string> json = sealed ? Encrypt::DecryptByteArray(*sealed) : std::nullopt;
    return json ? ReadIncomingSave(*json) : std::nullopt;
}

} // namespace

void NetWorkManager::requestGetMailList() {
    Send(Req_Type::getMailList, "getMailList", Write(MailList{Native_Brige::GetUUID()}));
}

void NetWorkManager::requestSendMail() {
    const Send_MailList mail{.senderName = "user2",
                             .reciverId = "user1",
                             .message = "send mail test!!!!",
                             .item = Write(Item_info{.type = 3, .grade = 0, .value = 100000})};
    Send(Req_Type::sendMailList, "sendMail", Write(mail));
}

bool NetWorkManager::requestDeleteMail(const std::string& delmailid) {
    // Cleared first because an exchange without an answer never sets it; a true left from an
    // earlier mail would make CollectMail pay for one still on the server.
    m_MailDeleted = false;
    Send(Req_Type::delMail, "deleteMail", Write(Del_Mail{delmailid}));
    return m_MailDeleted;
}

void NetWorkManager::Req_confirmCoupon(const std::string& coupon) {
    Send(Req_Type::confirmCoupon, "confirmCoupon", Write(Req_Coupon{coupon, Native_Brige::GetUUID()}));
}

void NetWorkManager::Req_userDataBackup(std::string_view data) {
    const std::string uid = Native_Brige::GetUUID();
    const std::optional<std::string> sealed = Encrypt::EncryptByteArray(data);
    // Without an id or sealed data no request goes out, so no answer would come to hide the
    // overlay; FinishBackup is called directly instead.
    if (uid.empty() || !sealed) {
        FinishBackup(false);
        return;
    }
    // The sealed bytes are binary, and Write would replace those that are not UTF-8, so they
    // travel as Base64.
    Send(Req_Type::userDataBackup, "userDataBackup", Write(Req_DataBackup{uid, ToBase64(*sealed)}));
}

void NetWorkManager::Req_userDataRestore(const std::string& uuid) {
    // Must precede Send, which handles the answer before it returns. The id is only held here and
    // becomes the player's once the save has proved good.
    _uuid = uuid;
    Send(Req_Type::userDataRestore, "userDataRestore", Write(Req_DataRestore{uuid}));
}

void NetWorkManager::GameQuit() {
    Native_Brige::Application_Quit();
}

void NetWorkManager::Send(Req_Type type, std::string_view function, std::string_view json) {
    QuibMirtoRest& rest = QuibMirtoRest::Instance();
    rest.OnMirtoResponse.Subscribe(*this, [this, &rest](int id, const std::string& answer) {
        // Comes before the answer is handled, because CollectMail calls Send again from there and
        // this handler would otherwise hear the nested answers too.
        rest.OnMirtoResponse.Unsubscribe(*this);
        try {
            // post raises the event outside its own try block, so an unreadable answer has to be
            // caught here or it would reach whoever made the request.
            Ack_Result(id, answer);
        } catch (const std::exception& error) {
            QuibMirtoRest::ReportFailure(error.what());
        }
    });
    rest.post(static_cast<int>(type), function, json);
    // Without an answer the handler is still there, and would hear the next request's.
    rest.OnMirtoResponse.Unsubscribe(*this);
}

void NetWorkManager::Ack_Result(int id, const std::string& resJson) {
    switch (static_cast<Req_Type>(id)) {
    case Req_Type::getMailList: CollectMail(resJson); break;
    // The result is not used, but reading it still reports an answer that cannot be parsed.
    case Req_Type::sendMailList: Read<Rev_sendMail>(resJson); break;
    case Req_Type::delMail: m_MailDeleted = Read<Rev_delMail>(resJson).success; break;
    case Req_Type::confirmCoupon: RedeemCoupon(resJson); break;
    case Req_Type::userDataBackup: FinishBackup(Read<Ack_DataBackup>(resJson).success); break;
    case Req_Type::userDataRestore: FinishRestore(resJson); break;
    }
}

// A mail that is still on the server would be paid again at the next look, so only a deleted one is paid.
void NetWorkManager::CollectMail(const std::string& json) {
    for (const Rev_Mail& mail : Read<Rev_mailList>(json).result) {
        // Read before the deletion, so a mail whose gold cannot be paid stays on the server. The
        // purse is looked at afresh for each mail, which takes in what the earlier ones added.
        const std::optional<int> gold = ReadGold(mail.item);
        if (gold && requestDeleteMail(mail.mailId)) {
            PlayerData().Add(PlayerData().MyGold, *gold);
            // Saved after each mail and not after the loop, since the server's copy is already
            // gone.
            SecurityPlayerPrefs::Save();
        }
    }
}

void NetWorkManager::RedeemCoupon(const std::string& json) const {
    const auto answer = Read<Ack_Coupon>(json);
    // Refusals count from 1 and the array from 0: detail 2 raises text 189. Details outside 1 to 3
    // raise nothing.
    if (answer.detail >= 1 && answer.detail <= std::ssize(kCouponRefusalTexts)) {
        OnCouponRefused.Raise(kCouponRefusalTexts.at(answer.detail - 1));
    }
    const std::optional<int> gold = answer.success && answer.detail == 0 ? ReadGold(answer.item) : std::nullopt;
    if (!gold) {
        return;
    }
    // The server has used the coupon up, so the gold is stored now and not when the dialog has gone.
    PlayerData().Add(PlayerData().MyGold, *gold);
    if (Popup_Manager& dialogs = Popup_Manager::Instance(); dialogs.IsOpen(Popup::Option)) {
        dialogs.Get<Parent_Pop>(Popup::Option).MoveToBottom();
    }
}

void NetWorkManager::FinishRestore(const std::string& json) const {
    Loading::Instance().SetShow(false);
    std::optional<GameData> save = DecodeBackup(Read<Ack_DataRestore>(json));
    // Checked before anything is changed, so a failed restore leaves both id and progress alone.
    // An empty id must not be stored: GetUUID would return it, and every later backup would be
    // refused.
    if (!save || _uuid.empty()) {
        ShowTransferNotice(TransferNotice::LoadFailed, "1023");
        return;
    }
    Native_Brige::SetUUID(_uuid);
    RestoreSave(std::move(*save));
}

} // namespace vessimor
