#include "platform/StopSignal.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// [0] is read on the event loop, [1] written by the handler.
int g_pair[2] = {-1, -1};

void onSignal(int)
{
    // Only what is safe in a signal handler: one write, errno kept.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pair[1], &byte, 1);
    errno = saved;
}
}  // namespace

StopSignal::StopSignal(QObject *parent) : QObject(parent)
{
    if (g_pair[0] >= 0) {
        qWarning() << "a stop signal handler is installed already";
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0) {
        qWarning() << "no socket pair for the stop signal:" << strerror(errno);
        g_pair[0] = g_pair[1] = -1;
        return;
    }
    // A full buffer already holds a stop: the handler never blocks.
    for (int fd : g_pair) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pair[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignal::drain);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

StopSignal::~StopSignal()
{
    if (!m_notifier) return;
    ::signal(SIGTERM, SIG_DFL);
    delete m_notifier;
    for (int &fd : g_pair) {
        ::close(fd);
        fd = -1;
    }
}

void StopSignal::drain()
{
    char bytes[64];
    bool any = false;
    while (::read(g_pair[0], bytes, sizeof bytes) > 0) any = true;
    if (any) emit requested();
}
