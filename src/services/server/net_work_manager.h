// The six requests to the publishing platform's server, and what the game does with their answers.
// Each returns when its answer has been acted on, or when none has come.
#pragma once

#include "core/singleton.h"
#include "scene/event.h"

namespace vessimor {

class NetWorkManager : public Singleton<NetWorkManager> {
public:
    enum class Req_Type { getMailList, sendMailList, delMail, confirmCoupon, userDataBackup, userDataRestore };

    void requestGetMailList();
    // A fixed mail, for trying the server out.
    void requestSendMail();
    // True when the server has deleted it.
    bool requestDeleteMail(const std::string& delmailid);
    void Req_confirmCoupon(const std::string& coupon);
    // `data` is the JSON of the save record.
    void Req_userDataBackup(std::string_view data);
    void Req_userDataRestore(const std::string& uuid);

    static void GameQuit();

    // With the id of the text that the code field should show.
    Event<int> OnCouponRefused;

private:
    void Send(Req_Type type, std::string_view function, std::string_view json);
    void Ack_Result(int id, const std::string& resJson);
    void CollectMail(const std::string& json);
    void RedeemCoupon(const std::string& json) const;
    void FinishRestore(const std::string& json) const;

    std::string _uuid;
    bool m_MailDeleted = false;
};

} // namespace vessimor
