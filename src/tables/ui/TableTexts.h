#pragma once
// The table widgets' own texts, exactly as staff see them.
#include <QString>

namespace TableTexts {
inline const QString opened = QStringLiteral("Opened");
inline const QString openedIn = QStringLiteral("Opened in \n ");
inline const QString close = QStringLiteral("Close");
inline const QString floor = QStringLiteral("floor");
inline const QString moveMergeTitle = QStringLiteral("Table Move/Merge");
inline const QString tableRow = QStringLiteral("Table");
inline const QString seatRow = QStringLiteral("Seat count");
inline const QString seatHint = QStringLiteral("Seat");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString move = QStringLiteral("Move");
inline const QString merge = QStringLiteral("Merge");
inline const QString guestHint = QStringLiteral("Number of guests");
inline const QString clear = QStringLiteral("Clear");
inline const QString ok = QStringLiteral("Ok");
}  // namespace TableTexts
