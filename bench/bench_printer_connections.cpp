// One copy to a network printer through the TCP connector, from the connect
// to the printer's acknowledgement of the last byte and the close, for a
// kitchen ticket's size and a 200 KB raster job. Beside it, the floor: plain
// blocking POSIX calls sending the same bytes to the same printer (connect,
// write all, close). The printer is a sink on loopback in a thread of its
// own that reads everything.
#include "print/transports/SocketConnector.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kRuns = 200;

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// Accepts and reads every connection to its end, until stopped.
class Sink {
public:
    Sink()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(m_fd, 64) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            std::fprintf(stderr, "sink: cannot listen\n");
            std::abort();
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            std::vector<char> buffer(1 << 16);
            while (!m_stop) {
                const int c = ::accept(m_fd, nullptr, nullptr);
                if (c < 0) continue;
                while (::read(c, buffer.data(), buffer.size()) > 0) m_received += 1;
                ::close(c);
            }
        });
    }
    ~Sink()
    {
        m_stop = true;
        const int wake = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(m_port);
        ::connect(wake, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        ::close(wake);
        m_thread.join();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_received{0};
    std::thread m_thread;
};

bool rawSend(quint16 port, const QByteArray &bytes)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        ok = n > 0;
        done += n;
    }
    ::close(fd);
    return ok;
}

template <class F>
double medianUs(F &&run)
{
    std::vector<qint64> ns;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        if (!run()) {
            std::fprintf(stderr, "a send failed\n");
            std::abort();
        }
        ns.push_back(t.nsecsElapsed());
    }
    std::nth_element(ns.begin(), ns.begin() + kRuns / 2, ns.end());
    return double(ns[kRuns / 2]) / 1e3;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Sink sink;
    print::SocketConnector tcp;
    for (const qsizetype size : {qsizetype(2 * 1024), qsizetype(200 * 1024)}) {
        const QByteArray job(size, '\x55');
        const double ours = medianUs([&] {
            return QCoro::waitFor(tcp.send({QStringLiteral("127.0.0.1"), sink.port()}, job, print::TcpOptions{})).ok();
        });
        const double floor = medianUs([&] { return rawSend(sink.port(), job); });
        std::printf("TCP print of %lld KB: %.0f us a copy (median of %d); floor, blocking POSIX send: %.0f us (%.1fx)\n",
            static_cast<long long>(size / 1024), ours, kRuns, floor, ours / floor);
    }
    return 0;
}
