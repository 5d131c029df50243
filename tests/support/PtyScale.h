#pragma once
// A pseudo-terminal whose master side plays a serial scale, for the tests of
// the scale driver and the dialogs that read it. CTest preloads
// tests/support/pty_serial_shim.c for tests named tst_scale_*, so that
// libserialport takes the pty as a serial port.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QTest>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// The master side of a pty: the scale.
class PtyScale {
public:
    PtyScale()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) port = QString::fromLocal8Bit(ptsname(master));
    }
    ~PtyScale()
    {
        if (master >= 0) ::close(master);
    }
    // Waits for `count` bytes from the driver, turning the event loop meanwhile.
    QByteArray take(int count, int waitMs = 10000)
    {
        QByteArray got;
        const QDeadlineTimer deadline(waitMs);
        while (got.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN)) continue;
            char buffer[64];
            const ssize_t n = ::read(master, buffer, size_t(qMin<qsizetype>(sizeof buffer, count - got.size())));
            if (n > 0) got.append(buffer, n);
        }
        return got;
    }
    // What the driver has sent beyond that, without waiting.
    QByteArray rest()
    {
        QByteArray got;
        char buffer[64];
        ssize_t n;
        while ((n = ::read(master, buffer, sizeof buffer)) > 0) got.append(buffer, n);
        return got;
    }
    void send(const QByteArray &bytes) { QCOMPARE(::write(master, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size())); }
    termios line() const
    {
        termios t{};
        tcgetattr(master, &t);
        return t;
    }

    int master = -1;
    QString port;
};

// Fails the test case unless the shim is preloaded (ctest does it).
inline void requirePtyShim()
{
    if (!dlsym(RTLD_DEFAULT, "pty_shim_last_cflag"))
        QFAIL("run through ctest, which preloads the pty shim (libserialport cannot open a pty without it)");
}
