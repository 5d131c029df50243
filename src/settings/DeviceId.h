#pragma once
// This computer's device id, as registration sends it to the back-end. Not the
// raw machine id, which the operating system asks programs not to hand out,
// but a hash of it keyed by this program: the same across restarts and
// re-installs, and useless for linking this computer to anything else.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class DeviceId {
public:
    // None when the platform gives no machine id.
    static std::optional<QString> current();
    // HMAC-SHA256 of the machine id under this program's key, as hex text.
    static std::optional<QString> fromMachineId(const QByteArray &machineId);

    // Where the machine id comes from; an empty function returns to the system's.
    using MachineIdSource = std::function<QByteArray()>;
    static void setMachineIdSource(MachineIdSource source);
};
