// A small HTTP server on 127.0.0.1 for the download tests: it listens on a port the system picks,
// answers every GET from a table of paths, and stops when the test ends. Each answer can hold its
// status, its body, a pause before it is sent, and a length that promises more than the body (a
// transfer cut short). Every wait of the server ends when the test is over, and none decides an
// answer by how fast the machine is: a client that is slow to send its request still gets its answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct LoopbackAnswer {
    int status = 200;
    std::string body;
    int pauseMs = 0;              // before the answer is sent (it ends early when the client leaves)
    long declaredLength = -1;     // -1: the body's own length
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(const std::string& path, LoopbackAnswer answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = std::move(answer);
    }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            Answer(c);
            ::close(c);
        }
    }

    void Answer(int c) {
        std::string request;
        char buf[2048];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd p{c, POLLIN, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready < 0 || stop_ || std::chrono::steady_clock::now() > deadline) return;
            if (ready == 0) continue;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        ++requests_;
        const std::size_t a = request.find(' ');
        const std::size_t b = request.find(' ', a + 1);
        const std::string path = a == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
        LoopbackAnswer answer{404, "<html><body>Not here</body></html>"};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = answers_.find(path);
            if (it != answers_.end()) answer = it->second;
        }
        // A pause that ends early when the test is over or the client has gone.
        for (int waited = 0; waited < answer.pauseMs && !stop_; waited += 10) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) return;
        }
        const long length = answer.declaredLength >= 0 ? answer.declaredLength : static_cast<long>(answer.body.size());
        const std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Length: " +
                                 std::to_string(length) + "\r\nConnection: close\r\n\r\n";
        Send(c, head + answer.body);
    }

    static void Send(int c, const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(c, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, LoopbackAnswer> answers_;
};
