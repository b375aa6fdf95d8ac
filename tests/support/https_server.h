// An HTTPS server on loopback with a certificate made for the occasion. A test that uses it links cpp-httplib.
#pragma once

#include "support/temp_folder.h"

#include <httplib.h>

namespace vessimor {

class HttpsServer {
public:
    // `addRoutes` runs before the server starts; its handlers run on the server's threads.
    explicit HttpsServer(const std::function<void(httplib::Server&)>& addRoutes) {
        const std::string key = m_Folder.Path("key.pem");
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + Certificate() + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("the openssl command could not make a certificate");
        }
        m_Server.emplace(Certificate().c_str(), key.c_str());
        addRoutes(*m_Server);
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        if (m_Port < 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpsServer() {
        m_Server->stop();
        m_Thread.join();
    }

    std::string Certificate() const { return m_Folder.Path("certificate.pem"); }
    std::string Url(const std::string& path = "/") const {
        return "https://127.0.0.1:" + std::to_string(m_Port) + path;
    }

private:
    TempFolder m_Folder;
    std::optional<httplib::SSLServer> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

} // namespace vessimor
