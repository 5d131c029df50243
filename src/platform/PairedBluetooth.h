#pragma once
// The Bluetooth devices paired with this machine, by name and MAC address.
// On Linux they are the BlueZ objects (service "org.bluez") carrying the
// interface "org.bluez.Device1" with "Paired" true, read over the system
// D-Bus; without BlueZ, or without a bus, the list is empty.
#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <chrono>

class PairedBluetooth {
public:
    struct Device {
        QString name;
        QString address;  // "AA:BB:CC:DD:EE:FF"
        bool operator==(const Device &) const = default;
    };
    virtual ~PairedBluetooth() = default;
    virtual QCoro::Task<QList<Device>> paired() = 0;
};

class BluezPairedDevices final : public PairedBluetooth {
public:
    static constexpr std::chrono::milliseconds kCallTimeout{3000};
    // busAddress: a D-Bus address to read instead of the system bus (tests).
    explicit BluezPairedDevices(QString busAddress = QString());
    QCoro::Task<QList<Device>> paired() override;

    // The paired devices of an ObjectManager answer: object path, then
    // interface name, then its properties. A device without an address is
    // left out; one without a name is named by its address. In path order.
    using ManagedObjects = QMap<QString, QMap<QString, QVariantMap>>;
    static QList<Device> pairedOf(const ManagedObjects &objects);

private:
    QString m_busAddress;
};
