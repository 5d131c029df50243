#pragma once
// Plain decimal amounts as every record, slip and setting writes them, and
// the two-decimal form of every money text.
#include <QString>

namespace utils {

// The shortest decimal text that reads back as the same double, with at least
// one decimal: 12.5 -> "12.5", 20 -> "20.0", 0.1 + 0.2 -> "0.30000000000000004".
QString shortestDecimal(double value);

// Money in that shortest form, rounded to cents first, so that sums of
// doubles show as the amounts they are: 0.1 * 3 -> "0.3", 3 -> "3.0".
QString shortestMoney(double value);

// A double as text with exactly 2 decimals, rounded from its exact binary
// value, of two equally near the larger (1.125 -> "1.13", -1.125 -> "-1.12",
// 1.005 -> "1.00").
QString fixed2(double value);

}  // namespace utils
