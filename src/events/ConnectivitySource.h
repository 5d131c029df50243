#pragma once
// The operating system's connectivity changes, as lists of connection kinds
// (one per active path, or just None). A change is reported only when the
// list differs from the last one.
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

enum class ConnectionKind {
    None,
    Wifi,
    Ethernet,
    Mobile,
    Vpn,
    Bluetooth,
    Other
};

class ConnectivitySource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts reporting; the first report follows from the event loop.
    virtual void start() = 0;

    // From QNetworkInformation where the platform has a backend; otherwise a
    // stand-in that reports one connection of kind Other once.
    static std::unique_ptr<ConnectivitySource> system();

Q_SIGNALS:
    void changed(const QList<ConnectionKind> &kinds);

protected:
    // Emits `kinds` unless they equal the last report.
    void report(const QList<ConnectionKind> &kinds);

private:
    std::optional<QList<ConnectionKind>> m_last;
};
