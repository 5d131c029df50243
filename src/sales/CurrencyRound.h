#pragma once
// The cash rounding of an amount, kept operation for operation so that
// terminals agree to the cent (12.35 cash-rounds to 12.30 because 12.35 / 0.1
// is just below 123.5).
#include <QString>

namespace UiUtil {
// "Cash" rounds to the nearest 0.10; any other tender kind keeps the amount.
// Exactly 2 decimals.
QString currencyRound(const QString &tenderKind, double amount);
}  // namespace UiUtil
