#pragma once
// The texts of the cart's order-entry dialogs (the cart's own messages are in
// CartTexts.h).
#include <QString>
#include <QStringList>

namespace CartDialogTexts {
// Ask price.
inline const QString price = QStringLiteral("price");
inline const QString quantity = QStringLiteral("quantity");
inline const QString weight = QStringLiteral("weight");
inline const QString readWeight = QStringLiteral("Read Weight");
inline const QString backspace = QStringLiteral("<");
inline const QString ok = QStringLiteral("Ok");
// What "Read Weight" writes when the scale answers nothing.
inline const QString noWeight = QStringLiteral("null");
// Note.
inline const QString clear = QStringLiteral("Clear");
inline const QString orderNote = QStringLiteral("Order Note");
inline const QString notePrice = QStringLiteral("Price");
inline const QString pickupPrefix = QStringLiteral("| Pick-Up in ");
inline const QString pickupMiddle = QStringLiteral(" min - ");
inline const QString pickupEnd = QStringLiteral("|");
inline const QString pickupPattern = QStringLiteral("hh : mm aa");
inline const QStringList pickupChoices{"", "10", "20", "30", "40", "50", "60"};
// Price tags.
inline const QString priceTag = QStringLiteral("Price Tag");
inline const QString reset = QStringLiteral("Reset");
inline const QString cancel = QStringLiteral("Cancel");
}  // namespace CartDialogTexts

