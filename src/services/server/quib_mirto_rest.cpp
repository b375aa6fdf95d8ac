/*
 * Sends one form post and hands the deciphered answer to the listeners of OnMirtoResponse on the
 * caller's stack, before post returns. Exchange throws for each failure it finds, and post turns
 * that into ReportFailure.
 */
#include "services/server/quib_mirto_rest.h"

#include "platform/current.h"
#include "platform/log.h"
#include "platform/network/network.h"
#include "platform/settings.h"
#include "services/server/quib_crypt.h"
#include "shell/popup/loading.h"

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr std::size_t kIvSize = 32;

// Counts the bytes that do not continue a UTF-8 character: "é" is C3 A9, and only C3 counts,
// giving 1. The form's length field is thus in characters of the unpadded JSON.
std::ptrdiff_t CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::string Exchange(std::string_view function, std::string_view json) {
    const Settings& settings = CurrentSettings();
    const std::string url = settings.GetString("platform_server.url");
    if (url.empty()) {
        throw std::runtime_error("platform_server.url is not set");
    }
    const std::string secret = settings.GetString("platform_cipher.shared_secret");
    // The server expects the Base64 as it stands, not URL-encoded.
    const std::string form =
        fmt::format("serviceName={}&function={}&data={}&length={}", settings.GetString("platform_server.service_id"),
                    function, QuibCrypt::AESEncrypt256(json, secret, kIvSize), CountCharacters(json));
    const HttpResult answer = CurrentNetwork().PostForm(url, form, settings.GetInt("platform_server.timeout_ms"));
    if (!answer.error.empty()) {
        throw std::runtime_error(answer.error);
    }
    return answer.body.empty() ? "request error : response length <= 0"
                               : QuibCrypt::AESDecrypt256(answer.body, secret, kIvSize);
}

} // namespace

void QuibMirtoRest::post(int id, std::string_view funcName, std::string_view jsonStr) const {
    std::string answer;
    try {
        answer = Exchange(funcName, jsonStr);
    } catch (const std::exception& error) {
        ReportFailure(error.what());
        return;
    }
    // Outside the try block, so an exception from a listener is not taken for a failed exchange.
    OnMirtoResponse.Raise(id, answer);
}

void QuibMirtoRest::ReportFailure(std::string_view reason) {
    // No listener hears of a failed exchange, so the overlay has to be hidden here.
    Loading::Instance().SetShow(false);
    LogWarning("서버나 인터넷에 문제가 있습니다. ({})", reason);
}

} // namespace vessimor
