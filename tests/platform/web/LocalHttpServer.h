/*
 * Serves canned HTTP answers from a background thread, so download code can be tested against a
 * real socket. The constructor binds and starts the thread; a test then registers answers with
 * route() and builds addresses with url(). The thread accepts a connection, reads the request up
 * to the blank line, looks up the path and writes the answer, then closes the connection. The
 * route table is shared under a mutex, and the stop flag and request counter are atomic. The
 * destructor raises the flag and joins.
 */
#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for download tests: fixed answers by path, one connection
// at a time, on an ephemeral port. It never listens beyond loopback, and stops by itself after
// kLifetime even if a test forgets it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace lv::test {

class LocalHttpServer {
public:
    static constexpr std::chrono::seconds kLifetime{60};

    struct Answer {
        int status = 200;
        std::string contentType = "application/octet-stream";
        std::string body;
        bool declareLength = true;  // false: the body ends when the connection closes
        bool stall = false;         // never answer (until the server stops)
        std::string location;       // for redirects

        static Answer of(int status, std::string type, std::string body) {
            Answer a;
            a.status = status;
            a.contentType = std::move(type);
            a.body = std::move(body);
            return a;
        }
        // Callable only on a temporary, so it chains after of(). Returning by value moves the
        // answer out instead of leaving a reference to a dying object.
        Answer unsized() && {
            declareLength = false;
            return std::move(*this);
        }
        Answer stalled() && {
            stall = true;
            return std::move(*this);
        }
        Answer redirectTo(std::string where) && {
            location = std::move(where);
            return std::move(*this);
        }
    };

    LocalHttpServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port, so test programs running side by side do not
        // collide; getsockname below reads back the one chosen.
        addr.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 8) != 0) {
            ::close(listen_);
            // Marks the server as not running. No thread has been started, so the destructor has
            // nothing to join or close.
            listen_ = -1;
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, after listen_ and port_ have their final values, which is why neither
        // needs a lock.
        thread_ = std::thread([this] { run(); });
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() {
        stop_ = true;
        // Joined before the socket is closed, because the thread still polls and accepts on that
        // descriptor.
        if (thread_.joinable()) thread_.join();
        if (listen_ >= 0) ::close(listen_);
    }

    bool running() const { return listen_ >= 0; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // May be called while the server runs; a second call for the same path replaces the earlier
    // answer.
    void route(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(answer);
    }
    int requests() const { return requests_; }

private:
    void run() {
        const auto end = std::chrono::steady_clock::now() + kLifetime;
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd p{listen_, POLLIN, 0};
            // The 20 ms limit lets the loop notice stop_ or the end of its lifetime even when no
            // client connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            serve(client, end);
            ::close(client);
        }
    }

    void serve(int client, std::chrono::steady_clock::time_point end) {
        std::string request;
        char buf[2048];
        // A request may arrive in pieces, so reading goes on until the blank line that ends the
        // headers. The size test stops a header that never ends from growing without bound.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd p{client, POLLIN, 0};
            if (stop_ || std::chrono::steady_clock::now() >= end) return;
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // Counts requests that end in a 404 or a stall too, but not connections that closed before
        // their headers were complete.
        ++requests_;
        // The path lies between the first two spaces. For "GET /a.png HTTP/1.1" a is 3 and b is
        // 10, so 6 characters are taken from index 4.
        const std::size_t a = request.find(' ');
        const std::size_t b = request.find(' ', a + 1);
        const std::string path = a == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            auto it = routes_.find(path);
            if (it != routes_.end()) {
                // Copied, so the lock is released before a slow send or a stall and route() is not
                // held up.
                answer = it->second;
            } else {
                answer.status = 404;
                answer.contentType = "text/plain";
                answer.body = "not found";
            }
        }
        if (answer.stall) {
            while (!stop_ && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return;
        }
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) +
                           " X\r\nContent-Type: " + answer.contentType +
                           "\r\nConnection: close\r\n";
        // Without this header the client learns the body's end only from the close that run() does
        // after serve() returns.
        if (answer.declareLength)
            head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
        head += "\r\n";
        if (sendAll(client, head)) sendAll(client, answer.body);
    }

    bool sendAll(int client, const std::string& data) {
        std::size_t sent = 0;
        // send may take only part of the data, so the rest is offered again from where it stopped.
        while (sent < data.size() && !stop_) {
            // MSG_NOSIGNAL: a client that hangs up early must not kill the test with SIGPIPE.
            const ssize_t n = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Answer> routes_;
    std::thread thread_;
};

}  // namespace lv::test
