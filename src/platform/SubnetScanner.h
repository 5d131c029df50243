#pragma once
// Looks for hosts of one /24 that accept a TCP connection on a port: every
// attempt starts at once, each gives up after its time-out, and the hosts
// that accepted come back in host-number order (the lowest first, not the
// fastest). The caller gives the prefix (its own address source), so a test
// scans only 127.0.0.x. Prefixes outside the private ranges and loopback are
// refused: no public network is ever probed.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>

class SubnetScanner : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString prefix;  // three octets, "192.168.1"
        quint16 port = 0;
        int firstHost = 1;
        int lastHost = 254;  // at most 255
        std::chrono::milliseconds timeout = kDefaultTimeout;
    };
    // The head scan's and the customer display's per-host time-out (taken through Timing).
    static constexpr std::chrono::milliseconds kDefaultTimeout{2000};

    using QObject::QObject;

    // The addresses that accepted, as "a.b.c.n", in host-number order; none
    // for a refused prefix or host range.
    QCoro::Task<QStringList> scan(Options options);

    // Three decimal octets in 10/8, 172.16/12, 192.168/16 or 127/8.
    static bool allowedPrefix(const QString &prefix);
    // The text of `address` before its last "." ("192.168.1.23" gives "192.168.1").
    static QString prefixOf(const QString &address);

Q_SIGNALS:
    // After each attempt ends: how many ended, of how many.
    void progress(int done, int total);
    // A host that accepted, as it is found (in the order the answers come).
    void found(const QString &address);
};
