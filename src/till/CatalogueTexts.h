#pragma once
// The texts of the till's catalogue area and cart panel, byte for byte.
#include <QString>

namespace CatalogueTexts {
inline const QString addOrderNote = QStringLiteral("Add order note");
inline const QString qty = QStringLiteral("Qty: ");
inline const QString newTab = QStringLiteral("New");
inline const QString submittedTab = QStringLiteral("Submitted");
inline const QString send = QStringLiteral("Send");
inline const QString all = QStringLiteral("All");
}  // namespace CatalogueTexts
