#pragma once
// The number texts every slip prints the same way.
#include <QString>
#include <optional>

namespace ReceiptFormat {
// "$" and the amount with two decimals: $12.50.
QString money(double amount);
// A count, whole without decimals, else with two: 2, 1.50.
QString countNumber(double count);
// A line's count, whole without decimals, else with two, then
// "ITEM_COUNT_CHARACHTER": 2X, 1.50X.
QString countText(double count);
// The tax inside a price: with "VARIABLE_TAX" off 3/23 of the discounted
// subtotal (15 % included), on: d - d / (1 + r / 100) with r "TAX_PERCENT";
// none when "TAX_PERCENT" is not a number.
std::optional<double> printedGst(double subtotal, double discountPercent);
}  // namespace ReceiptFormat
