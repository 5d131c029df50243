#pragma once
// The online orders' own texts, as staff and customers see them.
#include <QString>

namespace OnlineOrderTexts {
inline const QString acceptTime = QStringLiteral("Accept Time");
inline const QString accept = QStringLiteral("Accept");
inline const QString minutes = QStringLiteral("minutes");
inline const int acceptPresets[] = {15, 20, 30, 40};  // shown as "<n> minutes"

inline const QString rejectReason = QStringLiteral("Reject Reason");
inline const QString reject = QStringLiteral("Reject");
inline const QString rejectPresets[] = {
    QStringLiteral("you are outside our delivery area"),
    QStringLiteral("we ran out of the respective food item you have ordered"),
    QStringLiteral("we had other operational issues"),
    QStringLiteral("We are over flooded with orders"),
};
}  // namespace OnlineOrderTexts
