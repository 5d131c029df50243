#pragma once
// Amounts are doubles (as stored and sent); every decision on them ("paid in
// full", "nothing left to pay", "refund equals paid") and every split is taken
// in whole cents so that floating-point noise never changes an outcome.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace Money {
// Snaps to 1e-9 of a cent, then rounds half away from zero: 0.1 + 0.2 is 30 cents,
// 1.005 is 101 cents, -2.345 is -235 cents.
qint64 toCents(double amount);
double fromCents(qint64 cents);
double round2(double amount);  // fromCents(toCents(amount))

bool equal(double a, double b);
bool less(double a, double b);
bool lessOrEqual(double a, double b);
bool greater(double a, double b);
bool greaterOrEqual(double a, double b);
bool isZero(double a);
int compare(double a, double b);  // -1, 0, 1

// Two-decimal text of an amount, e.g. "12.30", "-0.05", "1234.50".
QString text(double amount);

// n parts in whole cents summing exactly to total; the first parts take the
// leftover cents. n <= 0 gives no parts.
std::vector<double> split(double total, int parts);

// A discount percent as entered: clamped to 0..100; NaN gives 0.
double clampPercent(double percent);
}  // namespace Money
