#include "sales/CurrencyRound.h"

#include "sales/Totals.h"

#include <cmath>

namespace UiUtil {

QString currencyRound(const QString &tenderKind, double amount)
{
    if (tenderKind == QLatin1String("Cash"))
        amount = std::round(amount / 0.1) * 0.1;
    return utils::fixed2(amount);
}

}  // namespace UiUtil
