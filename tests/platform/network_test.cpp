/*
 * Runs the system's network against servers on this machine: downloads, form posts and UDP
 * queries. Each HTTPS test starts its own server, and the network accepts it only when given that
 * server's certificate. Failures come back as text in HttpResult::error, and an unanswered UDP
 * query as nullopt.
 */
#include "platform/network/network.h"

#include "support/https_server.h"

#include <gtest/gtest.h>

#include <future>

namespace vessimor {
namespace {

// Long enough that a slow machine does not fail a test that expects an answer.
constexpr int kPatientMs = 30'000;
const std::string kLargeBody(300'000, 'x');

// Polls until the download has a result, whether a body or an error. A download that succeeds must
// also report full progress.
HttpResult Fetch(Network& network, const std::string& url, std::size_t mostBytes) {
    const std::unique_ptr<Download> download = network.StartDownload(url, mostBytes);
    std::optional<HttpResult> result;
    while (!(result = download->Poll())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(!result->error.empty() || download->Progress() == 1);
    return *result;
}

void AddRoutes(httplib::Server& server) {
    server.Get("/bundle", [](const auto&, auto& answer) { answer.set_content(kLargeBody, "application/zip"); });
    // Sends back the content type and the body, so that a test can see what really arrived.
    server.Post("/", [](const auto& request, auto& answer) {
        answer.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
    });
}

TEST(Network, DownloadsWithinItsLimitAndPostsFormsAsTheyStand) {
    const HttpsServer server(AddRoutes);
    const auto network = MakeSystemNetwork(server.Certificate());
    // The limit is inclusive: exactly 300,000 bytes pass, and one byte less refuses the same
    // answer.
    EXPECT_TRUE(Fetch(*network, server.Url("/bundle"), kLargeBody.size()).body == kLargeBody);
    EXPECT_EQ(Fetch(*network, server.Url("/bundle"), kLargeBody.size() - 1).error, "the answer is too large");
    EXPECT_EQ(Fetch(*network, server.Url("/missing"), 100).error, "HTTP status 404");
    // The + and / must arrive as written, because the caller does its own encoding.
    EXPECT_EQ(network->PostForm(server.Url(), "data=a+b/=", kPatientMs).body,
              "application/x-www-form-urlencoded data=a+b/=");
}

TEST(Network, RefusesAnUntrustedServerAndAnythingButHttps) {
    const HttpsServer server(AddRoutes);
    // Made without the server's certificate, so the very server that the test above accepts must
    // be refused here.
    const auto network = MakeSystemNetwork();
    EXPECT_NE(network->PostForm(server.Url(), "a=b", kPatientMs).error, "");
    EXPECT_NE(Fetch(*network, server.Url("/bundle"), kLargeBody.size()).error, "");
    EXPECT_NE(Fetch(*network, "file://" + server.Certificate(), kLargeBody.size()).error, "");
}

TEST(Network, APostGivesUpOnASilentServer) {
    // Declared before the server, so it outlives the handler that waits on it.
    std::promise<void> gaveUp;
    const HttpsServer server(
        [&](httplib::Server& routes) { routes.Post("/", [&](const auto&, auto&) { gaveUp.get_future().wait(); }); });
    EXPECT_NE(MakeSystemNetwork(server.Certificate())->PostForm(server.Url(), "a=b", 200).error, "");
    // Releases the handler. Without this it would wait for ever and the server could not finish.
    gaveUp.set_value();
}

TEST(Network, AQueryHearsOnlyTheAddressItAsked) {
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    // Answers one request and ends, which is why the second query hears nothing and gives up after
    // 50 ms.
    const std::jthread answering([&] {
        char request[8];
        sockaddr client{};
        socklen_t clientSize = sizeof client;
        recvfrom(server, request, sizeof request, 0, &client, &clientSize);
        // The wrong answer goes out first, so a query that took whatever came first would return
        // "fake".
        sendto(stranger, "fake", 4, 0, &client, clientSize);
        sendto(server, "pong", 4, 0, &client, clientSize);
    });
    const auto network = MakeSystemNetwork();
    EXPECT_EQ(network->QueryUdp("127.0.0.1", ntohs(address.sin_port), "ping", kPatientMs), "pong");
    EXPECT_EQ(network->QueryUdp("127.0.0.1", ntohs(address.sin_port), "ping", 50), std::nullopt);
    close(server);
    close(stranger);
}

} // namespace
} // namespace vessimor
