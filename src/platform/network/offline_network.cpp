/*
 * Answers each request in failure without opening a connection: a UDP query gives no value, a post
 * gives an error text, and a download is a real object whose first Poll() already carries that
 * error, so callers can treat it like one under way.
 */
#include "platform/network/network.h"

namespace vessimor {
namespace {

constexpr const char* kOffline = "this run has no network";

class FailedDownload final : public Download {
    std::optional<HttpResult> Poll() override { return HttpResult{kOffline}; }
    float Progress() const override { return 0; }
};

class OfflineNetwork final : public Network {
    std::optional<std::string> QueryUdp(const std::string&, int, std::string_view, int) override {
        return std::nullopt;
    }
    std::unique_ptr<Download> StartDownload(const std::string&, std::size_t) override {
        return std::make_unique<FailedDownload>();
    }
    HttpResult PostForm(const std::string&, std::string_view, int) override { return {kOffline}; }
};

} // namespace

std::shared_ptr<Network> MakeOfflineNetwork() {
    return std::make_shared<OfflineNetwork>();
}

} // namespace vessimor
