#pragma once
// The texts of the device tools: the scale panel and the restart dialog.
#include <QString>

namespace DeviceToolTexts {
inline const QString scalePort = QStringLiteral("Scale Port");
inline const QString scaleModel = QStringLiteral("Scale Model");
inline const QString scaleRate = QStringLiteral("Scale Rate");
inline const QString scaleTimeout = QStringLiteral("Scale Timeout");
inline const QString character = QStringLiteral("Charachter");
inline const QString getWeight = QStringLiteral("Get weight");
inline const QString getWeightCustom = QStringLiteral("Get weight Custom");
inline const QString a1ScaleTest = QStringLiteral("A1 scale test");
inline const QString enterWholeNumber = QStringLiteral("Enter a whole number");
inline const QString enterPortName = QStringLiteral("Enter a port name");

inline const QString restartTitle = QStringLiteral("Restart App to Enable Local Sync");
inline QString closesIn(int seconds) { return QStringLiteral("The App will be closed in %1 seconds").arg(seconds); }
inline const QString cancel = QStringLiteral("Cancel");
}  // namespace DeviceToolTexts
