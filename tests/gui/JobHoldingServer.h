#pragma once
// A print server that answers every question about its printers and then
// holds the job: it stands between the program and the machine's own
// scheduler (localhost:631) and passes each HTTP request on, but a request
// that creates or prints a job (IPP Create-Job, Print-Job, Send-Document)
// gets no answer until release(), as from a server that stalls on the job.
// Point CUPS_SERVER at 127.0.0.1:port() to use it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class JobHoldingServer {
public:
    JobHoldingServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at = loopback(0);
        socklen_t size = sizeof at;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
            ::listen(listen_, 64) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            return;
        port_ = ntohs(at.sin_port);
        accepting_ = std::thread([this] { acceptAll(); });
    }
    ~JobHoldingServer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
        }
        released_.notify_all();
        if (listen_ >= 0) ::shutdown(listen_, SHUT_RDWR);
        // The accepting thread ends first: no thread is added after it.
        if (accepting_.joinable()) accepting_.join();
        for (std::thread& t : served_) t.join();
        for (int fd : open_) ::close(fd);
        if (listen_ >= 0) ::close(listen_);
    }
    JobHoldingServer(const JobHoldingServer&) = delete;
    JobHoldingServer& operator=(const JobHoldingServer&) = delete;

    int port() const { return port_; }
    // Whether the scheduler it passes requests to takes connections.
    static bool schedulerListens() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at = loopback(kScheduler);
        const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
        if (fd >= 0) ::close(fd);
        return ok;
    }
    // The number of job requests held so far.
    int held() const { return held_.load(); }
    // Passes the held requests on; holds no more.
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            releasedFlag_ = true;
        }
        released_.notify_all();
    }

private:
    static constexpr int kScheduler = 631;

    static sockaddr_in loopback(int port) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        at.sin_port = htons(std::uint16_t(port));
        return at;
    }

    static bool sendAll(int fd, const QByteArray& bytes) {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n =
                ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += n;
        }
        return true;
    }

    void acceptAll() {
        for (;;) {
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) return;
            const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in at = loopback(kScheduler);
            std::lock_guard<std::mutex> lock(mutex_);
            open_.push_back(client);
            if (upstream >= 0) open_.push_back(upstream);
            if (stopping_ || upstream < 0 ||
                ::connect(upstream, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
                ::shutdown(client, SHUT_RDWR);
                continue;
            }
            served_.emplace_back([client, upstream] {
                char buffer[65536];
                for (ssize_t n; (n = ::recv(upstream, buffer, sizeof buffer, 0)) > 0;)
                    if (!sendAll(client, QByteArray(buffer, n))) break;
                ::shutdown(client, SHUT_WR);
            });
            served_.emplace_back([this, client, upstream] { passRequests(client, upstream); });
        }
    }

    // The operation of an IPP request whose body starts at `body`, or -1.
    static int operation(const QByteArray& bytes, qsizetype body) {
        if (bytes.size() < body + 4) return -1;
        return (uchar(bytes[body + 2]) << 8) | uchar(bytes[body + 3]);
    }
    static bool isJob(int operation) {
        return operation == 0x0002 || operation == 0x0005 || operation == 0x0006;
    }

    // Requests from the program, one by one, until one creates or prints a
    // job: that one waits for release(). From there on, and after a request
    // whose length is not given (chunked), bytes pass as they come.
    void passRequests(int client, int upstream) {
        QByteArray pending;
        bool looking = true;
        char buffer[65536];
        for (ssize_t n; (n = ::recv(client, buffer, sizeof buffer, 0)) > 0;) {
            pending.append(buffer, n);
            while (looking) {
                const qsizetype end = pending.indexOf("\r\n\r\n");
                if (end < 0) break;
                const QByteArray head = pending.left(end).toLower();
                const qsizetype body = end + 4;
                qsizetype length = 0, at = head.indexOf("content-length:");
                if (at >= 0)
                    length =
                        head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                int op = -1;
                if (head.contains("transfer-encoding: chunked")) {
                    const qsizetype data = pending.indexOf("\r\n", body);
                    if (data < 0 || (op = operation(pending, data + 2)) < 0) break;
                    looking = false;
                } else {
                    if (pending.size() < body + length) break;
                    op = length >= 4 ? operation(pending, body) : -1;
                }
                if (isJob(op)) {
                    ++held_;
                    std::unique_lock<std::mutex> lock(mutex_);
                    released_.wait(lock, [this] { return releasedFlag_ || stopping_; });
                    if (stopping_) return;
                    looking = false;
                }
                const qsizetype whole = looking ? body + length : pending.size();
                if (!sendAll(upstream, pending.left(whole))) return;
                pending.remove(0, whole);
            }
            if (!looking && !pending.isEmpty()) {
                if (!sendAll(upstream, pending)) return;
                pending.clear();
            }
        }
        ::shutdown(upstream, SHUT_WR);
    }

    int listen_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    bool stopping_ = false;
    std::atomic<int> held_{0};
    std::vector<int> open_;  // sockets to shut at the end
    std::thread accepting_;
    std::vector<std::thread> served_;
};
