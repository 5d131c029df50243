#pragma once
// The kiosk's own texts.
#include <QString>

namespace KioskTexts {
inline const QString newKioskOrder = QStringLiteral("You have a new Kiosk Order");
inline const QString acknowledge = QStringLiteral("Acknowledge");
}  // namespace KioskTexts
