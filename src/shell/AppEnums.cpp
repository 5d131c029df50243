#include "shell/AppEnums.h"

QString toString(DeviceScreenType value)
{
    switch (value) {
    case DeviceScreenType::Mobile: return QStringLiteral("DeviceScreenType.Mobile");
    case DeviceScreenType::Tablet: return QStringLiteral("DeviceScreenType.Tablet");
    case DeviceScreenType::Desktop: return QStringLiteral("DeviceScreenType.Desktop");
    }
    return QString();
}

QString toString(sort value)
{
    switch (value) {
    case sort::NORMAL: return QStringLiteral("sort.NORMAL");
    case sort::ASCEDING: return QStringLiteral("sort.ASCEDING");
    }
    return QString();
}
