#include "platform/PairedBluetooth.h"

#include <QCoro/QCoroSignal>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>
#include <QtDebug>
#include <memory>

namespace {
using Interfaces = QMap<QString, QVariantMap>;
using Objects = QMap<QDBusObjectPath, Interfaces>;
}  // namespace

Q_DECLARE_METATYPE(Interfaces)
Q_DECLARE_METATYPE(Objects)

BluezPairedDevices::BluezPairedDevices(QString busAddress) : m_busAddress(std::move(busAddress)) {}

QList<PairedBluetooth::Device> BluezPairedDevices::pairedOf(const ManagedObjects &objects)
{
    QList<Device> out;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const auto device = it->find(QStringLiteral("org.bluez.Device1"));
        if (device == it->end()) continue;
        if (!device->value(QStringLiteral("Paired")).toBool()) continue;
        const QString address = device->value(QStringLiteral("Address")).toString();
        if (address.isEmpty()) continue;
        QString name = device->value(QStringLiteral("Name")).toString();
        if (name.isEmpty()) name = device->value(QStringLiteral("Alias")).toString();
        if (name.isEmpty()) name = address;
        out.append({name, address});
    }
    return out;
}

QCoro::Task<QList<PairedBluetooth::Device>> BluezPairedDevices::paired()
{
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<Objects>();
    // A connection of our own name, so a test's bus never replaces the system's.
    const QString connectionName = QStringLiteral("kovra-bluez-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDBusConnection bus = m_busAddress.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName)
                                                 : QDBusConnection::connectToBus(m_busAddress, connectionName);
    const auto done = [connectionName] { QDBusConnection::disconnectFromBus(connectionName); };
    if (!bus.isConnected()) {
        done();
        co_return {};
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call, int(kCallTimeout.count())));
    if (!watcher->isFinished()) co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    QDBusPendingReply<Objects> reply = *watcher;
    if (reply.isError()) {
        qInfo().noquote() << "no paired Bluetooth devices:" << reply.error().name();
        done();
        co_return {};
    }
    ManagedObjects objects;
    const Objects answer = reply.value();
    for (auto it = answer.begin(); it != answer.end(); ++it) objects.insert(it.key().path(), it.value());
    done();
    co_return pairedOf(objects);
}
