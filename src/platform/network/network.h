// The little that the game asks of the network. Only HTTPS is spoken, always with the certificate checked.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

struct HttpResult {
    // Empty when the server answered with success.
    std::string error;
    std::string body{};
};

// A GET under way. Destroying it gives up.
class Download {
public:
    virtual ~Download() = default;

    // Moves the transfer on without waiting. Call it once a frame until it gives the result.
    virtual std::optional<HttpResult> Poll() = 0;

    // From 0 to 1; 0 while the size is unknown.
    virtual float Progress() const = 0;
};

class Network {
public:
    virtual ~Network() = default;

    // Sends one datagram and waits for one from that same address. The time-out covers looking up the host too.
    virtual std::optional<std::string> QueryUdp(const std::string& host, int port, std::string_view request,
                                                int timeoutMs) = 0;

    // Fails when the body outgrows `mostBytes` or the transfer stalls.
    virtual std::unique_ptr<Download> StartDownload(const std::string& url, std::size_t mostBytes) = 0;

    // Sends the body as it stands, as a form, and waits for the answer.
    virtual HttpResult PostForm(const std::string& url, std::string_view body, int timeoutMs) = 0;
};

// Trusts the system's authorities, or only those of the given file.
std::shared_ptr<Network> MakeSystemNetwork(std::string authoritiesFile = {});

// Every request fails at once.
std::shared_ptr<Network> MakeOfflineNetwork();

} // namespace vessimor
