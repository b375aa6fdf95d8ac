/*
 * Carries out UDP queries over plain sockets and HTTPS requests through libcurl. QueryUdp and
 * PostForm block the calling thread until there is an answer, a failure or a time-out, whereas a
 * download moves on inside Poll(), on the thread that calls it. Posts and downloads share
 * Transfer, which owns the curl handle, gathers the body up to a cap and turns curl's outcome into
 * an HttpResult.
 */
#include "platform/network/network.h"

#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace vessimor {
namespace {

// A longer datagram is cut to this size by recv, without an error.
constexpr std::size_t kMostDatagramBytes = 1500;
// 4 MiB, for the answers to posts; a download brings its own cap.
constexpr std::size_t kMostAnswerBytes = 4 << 20;
constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kMostRedirects = 5;

using Deadline = std::chrono::steady_clock::time_point;
using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// The resolver has no time-out, so it runs on a thread that is left to finish alone when it takes too long.
Addresses Resolve(const std::string& host, int port, Deadline deadline) {
    // Host and port are captured by value, because the thread may outlive this call and the
    // caller's string.
    std::packaged_task<Addresses()> lookUp([host, port] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        const bool known = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0;
        return Addresses(known ? found : nullptr, freeaddrinfo);
    });
    // The future has to be taken before the task moves into the thread. Unlike one from
    // std::async, it does not block when destroyed, so a late lookup cannot hold up the caller;
    // its addresses are freed with the shared state.
    std::future<Addresses> result = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return result.wait_until(deadline) == std::future_status::ready ? result.get() : Addresses(nullptr, freeaddrinfo);
}

// A connected socket takes datagrams from its peer alone.
std::optional<std::string> Exchange(int udp, const addrinfo& peer, std::string_view request, Deadline deadline) {
    // Rounded up, so that 0.4 ms left still gives poll 1 ms. A deadline already past gives 0 or
    // less and is turned away below, since poll takes a negative time as waiting without end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    pollfd readable{udp, POLLIN, 0};
    if (left <= 0 || connect(udp, peer.ai_addr, peer.ai_addrlen) != 0 ||
        send(udp, request.data(), request.size(), 0) < 0 || poll(&readable, 1, static_cast<int>(left)) != 1) {
        return std::nullopt;
    }
    std::string answer(kMostDatagramBytes, '\0');
    // poll also returns 1 for a socket error, such as a refused port, and recv then fails.
    // MSG_DONTWAIT keeps recv from blocking should the datagram be gone after all. An empty
    // datagram counts as an answer: an empty string, not nullopt.
    const ssize_t size = recv(udp, answer.data(), answer.size(), MSG_DONTWAIT);
    return size < 0 ? std::nullopt : std::optional(answer.substr(0, size));
}

// One HTTPS request and the body it gathers.
class Transfer {
public:
    Transfer(const std::string& url, const std::string& authoritiesFile, std::size_t mostBytes)
        : m_MostBytes(mostBytes) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        // A status of 400 or above ends the transfer with CURLE_HTTP_RETURNED_ERROR, which Finish
        // turns into a text with the status.
        Set(CURLOPT_FAILONERROR, 1L);
        // Keeps curl from using signals for its time-outs, which do not mix with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Gather);
        Set(CURLOPT_WRITEDATA, this);
        if (!authoritiesFile.empty()) {
            Set(CURLOPT_CAINFO, authoritiesFile.c_str());
            // Without this, curl's default directory of authorities would stay in force beside the
            // given file.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }
    ~Transfer() { curl_easy_cleanup(m_Handle); }

    // Curl holds `this` as the write target, so the object must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_Handle, option, value);
    }

    CURL* Handle() const { return m_Handle; }

    // Moves the body out, so call it once. A redirect that is not followed, as with posts, arrives
    // as CURLE_OK with a status such as 302 and is an error here; 204 / 100 is 2 and passes.
    HttpResult Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK && status / 100 == 2) {
            return {"", std::move(m_Body)};
        }
        if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR) {
            return {"HTTP status " + std::to_string(status)};
        }
        return {code == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(code)};
    }

private:
    static std::size_t Gather(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never exceeds the cap, so the subtraction cannot wrap. With a cap of 100 and 90
        // bytes held, a chunk of 10 is taken and one of 11 refused; returning 0 makes curl stop
        // with CURLE_WRITE_ERROR.
        if (count > self.m_MostBytes - self.m_Body.size()) {
            return 0;
        }
        self.m_Body.append(bytes, count);
        return count;
    }

    CURL* m_Handle = curl_easy_init();
    std::size_t m_MostBytes;
    std::string m_Body;
};

class CurlDownload final : public Download {
public:
    CurlDownload(const std::string& url, const std::string& authoritiesFile, std::size_t mostBytes)
        : m_Transfer(url, authoritiesFile, mostBytes) {
        m_Transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
        m_Transfer.Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // Less than 1 byte a second for 20 seconds counts as a stall. There is no limit on the
        // total time, so a slow but steady download can finish.
        m_Transfer.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        m_Transfer.Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_multi_add_handle(m_Driver, m_Transfer.Handle());
    }

    ~CurlDownload() override {
        // Curl wants the easy handle detached before either handle is cleaned up. m_Transfer is
        // destroyed after this body and frees its handle last.
        curl_multi_remove_handle(m_Driver, m_Transfer.Handle());
        curl_multi_cleanup(m_Driver);
    }

    std::optional<HttpResult> Poll() override {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(m_Driver, &count); code != CURLM_OK) {
            return HttpResult{curl_multi_strerror(code)};
        }
        // Reading the message takes it off curl's queue, so the result is given once and a later
        // Poll() gives nothing.
        const CURLMsg* end = curl_multi_info_read(m_Driver, &count);
        return end ? std::optional(m_Transfer.Finish(end->data.result)) : std::nullopt;
    }

    float Progress() const override {
        curl_off_t size = 0;
        curl_off_t received = 0;
        curl_easy_getinfo(m_Transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        curl_easy_getinfo(m_Transfer.Handle(), CURLINFO_SIZE_DOWNLOAD_T, &received);
        // Curl reports -1 for an unknown size, which gives 0 here as well.
        return size > 0 ? static_cast<float>(received) / static_cast<float>(size) : 0;
    }

private:
    Transfer m_Transfer;
    CURLM* m_Driver = curl_multi_init();
};

class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(std::string authoritiesFile) : m_AuthoritiesFile(std::move(authoritiesFile)) {}

    std::optional<std::string> QueryUdp(const std::string& host, int port, std::string_view request,
                                        int timeoutMs) override {
        // One deadline serves both steps: of 1000 ms, a lookup that takes 300 leaves 700 for the
        // exchange.
        const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        const Addresses peer = Resolve(host, port, deadline);
        const int udp = peer ? socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) : -1;
        if (udp < 0) {
            return std::nullopt;
        }
        std::optional<std::string> answer = Exchange(udp, *peer, request, deadline);
        close(udp);
        return answer;
    }

    std::unique_ptr<Download> StartDownload(const std::string& url, std::size_t mostBytes) override {
        return std::make_unique<CurlDownload>(url, m_AuthoritiesFile, mostBytes);
    }

    HttpResult PostForm(const std::string& url, std::string_view body, int timeoutMs) override {
        Transfer transfer(url, m_AuthoritiesFile, kMostAnswerBytes);
        // The size must be set before the copy, or curl would measure the body with strlen and
        // stop at a zero byte. Curl has to copy, because the temporary string dies with the
        // statement.
        transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        transfer.Set(CURLOPT_COPYPOSTFIELDS, std::string(body).c_str());
        transfer.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
        return transfer.Finish(curl_easy_perform(transfer.Handle()));
    }

private:
    std::string m_AuthoritiesFile;
};

} // namespace

std::shared_ptr<Network> MakeSystemNetwork(std::string authoritiesFile) {
    return std::make_shared<SystemNetwork>(std::move(authoritiesFile));
}

} // namespace vessimor
