#include "platform/SubnetScanner.h"

#include "platform/Timing.h"

#include <QCoro/QCoroTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QtDebug>
#include <memory>
#include <vector>

bool SubnetScanner::allowedPrefix(const QString &prefix)
{
    const QStringList parts = prefix.split(QLatin1Char('.'));
    if (parts.size() != 3) return false;
    int octet[3];
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts[i];
        if (part.isEmpty() || part.size() > 3) return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        octet[i] = part.toInt();
        if (octet[i] > 255) return false;
    }
    if (octet[0] == 10 || octet[0] == 127) return true;
    if (octet[0] == 172 && octet[1] >= 16 && octet[1] <= 31) return true;
    return octet[0] == 192 && octet[1] == 168;
}

QString SubnetScanner::prefixOf(const QString &address)
{
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : address.left(dot);
}

QCoro::Task<QStringList> SubnetScanner::scan(Options options)
{
    if (!allowedPrefix(options.prefix)) {
        qWarning().noquote() << "host scan: refused the prefix" << options.prefix << "(not a private or loopback network)";
        co_return {};
    }
    if (options.firstHost < 1 || options.lastHost > 255 || options.firstHost > options.lastHost) co_return {};

    const int total = options.lastHost - options.firstHost + 1;
    // One flag per host; set when it accepted. Filled in whatever order the answers come.
    auto accepted = std::make_shared<std::vector<bool>>(size_t(total), false);
    auto done = std::make_shared<int>(0);
    QPointer<SubnetScanner> self(this);
    // The attempts hang off a parent that goes when the scan ends.
    auto *attempts = new QObject();
    // Fires when the last attempt has ended; at the latest, well after every attempt's own time-out.
    auto *allEnded = new QTimer(attempts);
    allEnded->setSingleShot(true);
    const int timeoutMs = Timing::scaled(options.timeout);
    for (int i = 0; i < total; ++i) {
        const QString address = options.prefix + QLatin1Char('.') + QString::number(options.firstHost + i);
        auto *socket = new QTcpSocket(attempts);
        auto *limit = new QTimer(socket);
        limit->setSingleShot(true);
        // Never earlier than promised: a coarse timer may fire 5 % early.
        limit->setTimerType(Qt::PreciseTimer);
        auto ended = std::make_shared<bool>(false);
        auto finish = [=](bool ok) {
            if (*ended) return;
            *ended = true;
            limit->stop();
            socket->abort();
            (*accepted)[size_t(i)] = ok;
            ++*done;
            if (self) {
                if (ok) emit self->found(address);
                emit self->progress(*done, total);
            }
            if (*done == total) allEnded->start(0);
        };
        QObject::connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); });
        QObject::connect(limit, &QTimer::timeout, socket, [finish] { finish(false); });
        limit->start(timeoutMs);
        socket->connectToHost(QHostAddress(address), options.port);
    }
    if (*done < total) {
        allEnded->start(2 * timeoutMs + 1000);
        co_await *allEnded;
    }
    attempts->deleteLater();
    QStringList hosts;
    for (int i = 0; i < total; ++i)
        if ((*accepted)[size_t(i)]) hosts << options.prefix + QLatin1Char('.') + QString::number(options.firstHost + i);
    co_return hosts;
}
