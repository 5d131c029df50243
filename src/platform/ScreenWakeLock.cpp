#include "platform/ScreenWakeLock.h"

#include "platform/PlatformLayer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusMessage>
#include <QDebug>

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
}  // namespace

struct DesktopWakeLock::Bus {
    Bus(QDBusConnection c, QString name) : connection(std::move(c)), privateName(std::move(name)) {}
    QDBusConnection connection;
    QString privateName;  // set when the connection is ours to close
    QObject replies;      // a reply after the lock is gone finds no one
};

ScreenWakeLock &ScreenWakeLock::current() { return platformLayer<ScreenWakeLock, DesktopWakeLock>(); }

DesktopWakeLock::DesktopWakeLock(QString busAddress)
{
    if (busAddress.isEmpty()) {
        m_bus = std::make_unique<Bus>(QDBusConnection::sessionBus(), QString());
    } else {
        const QString name = QStringLiteral("kovra.wakeLock.%1").arg(reinterpret_cast<quintptr>(this));
        m_bus = std::make_unique<Bus>(QDBusConnection::connectToBus(busAddress, name), name);
    }
}

DesktopWakeLock::~DesktopWakeLock()
{
    const QString name = m_bus->privateName;
    m_bus.reset();
    if (!name.isEmpty()) QDBusConnection::disconnectFromBus(name);
}

void DesktopWakeLock::keepAwake()
{
    if (m_asked) return;
    m_asked = true;
    if (!m_bus->connection.isConnected()) {
        qInfo() << "No session bus: the screen may blank while the terminal runs";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QStringLiteral("The terminal is in use");
    // Never wait on the desktop: an answer that does not come costs nothing.
    auto *watcher = new QDBusPendingCallWatcher(m_bus->connection.asyncCall(call), &m_bus->replies);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<quint32> reply = *watcher;
        if (reply.isError()) {
            qInfo().noquote() << "The desktop offers no screensaver inhibit:" << reply.error().message();
            return;
        }
        m_cookie = reply.value();
        m_held = true;
    });
}
