#pragma once
// Plain decimal amounts as every record, slip and setting writes them.
#include <QString>

namespace utils {

// The shortest decimal text that reads back as the same double, with at least
// one decimal: 12.5 -> "12.5", 20 -> "20.0", 0.1 + 0.2 -> "0.30000000000000004".
QString shortestDecimal(double value);

}  // namespace utils
