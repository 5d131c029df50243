#include "settings/DeviceId.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace {
// Not a secret: it only makes the id this program's own.
constexpr char kKey[] = "kovra.terminal.device-id.v1";

DeviceId::MachineIdSource &source()
{
    static DeviceId::MachineIdSource s;
    return s;
}
}  // namespace

std::optional<QString> DeviceId::current()
{
    const QByteArray machineId = source() ? source()() : QSysInfo::machineUniqueId();
    return fromMachineId(machineId);
}

std::optional<QString> DeviceId::fromMachineId(const QByteArray &machineId)
{
    if (machineId.trimmed().isEmpty()) return std::nullopt;
    const QByteArray mac = QMessageAuthenticationCode::hash(machineId, QByteArray(kKey), QCryptographicHash::Sha256);
    return QString::fromLatin1(mac.toHex());
}

void DeviceId::setMachineIdSource(MachineIdSource s) { source() = std::move(s); }
