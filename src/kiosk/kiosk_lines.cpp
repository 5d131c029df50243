#include "kiosk/kiosk_lines.h"

#include "kiosk/KioskComboLines.h"
#include "platform/PaymentIds.h"
#include "shell/Pref.h"

#include <algorithm>

namespace kiosk_lines {
qint64 staffId(const QString &defaultText)
{
    bool ok = false;
    const qint64 id = Pref::getPref(QStringLiteral("STAFF_ID"), defaultText).toLongLong(&ok);
    return ok ? id : defaultText.toLongLong();
}

namespace {
void notVoided(OrderModel &line)
{
    line.voidItem = 0;
    line.printKot = 0;
    line.paidCount = 0;
    line.refund = 0;
    line.notePrice = 0.0;
}
}  // namespace

OrderModel singleLine(const ProductDiscountGrouping &grouping)
{
    const ProductObject &p = grouping.product;
    OrderModel line;
    line.menu = p;
    line.count = double(p.selectedCount);
    line.tempRate = p.selectedSize ? p.selectedSize->sizeAmount : p.salePrice;
    if (p.selectedSize) {
        line.size = p.selectedSize->sizeName;
        line.sizeId = p.selectedSize->id;
    }
    line.modifiers = KioskComboLines::modifiers(p);
    line.rateOfDiscount = grouping.rateOfDiscount;
    line.typeOfWalletDiscount = grouping.typeOfWalletDiscount;
    line.walletPointsConsumed = grouping.walletPointsConsumed;
    line.batch = UiUtil::newTimeUuid();
    line.createBy = staffId(QStringLiteral("1"));
    notVoided(line);
    return line;
}

OrderModel suggestionLine(const ProductObject &product)
{
    OrderModel line;
    line.menu = product;
    line.count = 1.0;
    line.tempRate = product.salePrice;
    // A record read from the store has no chosen size.
    if (product.selectedSize) line.sizeId = product.selectedSize->id;
    line.voidReason = QString();
    line.batch = UiUtil::newTimeUuid();
    line.createBy = staffId(QStringLiteral("1"));
    line.rateOfDiscount = 0.0;
    notVoided(line);
    return line;
}

OrderModel productSuggestionLine(const ProductObject &product)
{
    OrderModel line;
    line.menu = product;
    line.count = 1.0;
    line.tempRate = product.salePrice;
    line.sizeId = 0;
    line.voidReason = QString();
    line.kitchenNote = QString();
    line.createBy = 0;
    line.rateOfDiscount = 0.0;
    notVoided(line);
    return line;
}

std::optional<std::vector<qint64>> suggestionIds(const Json &data, const char *key)
{
    if (!data.is_array()) return std::nullopt;
    if (!std::all_of(data.begin(), data.end(), [](const Json &e) { return e.is_object(); })) return std::nullopt;
    std::vector<qint64> ids;
    for (const Json &entry : data) {
        if (!entry.contains(key)) {
            ids.push_back(0);
            continue;
        }
        const Json &value = entry[key];
        if (value.is_number_integer()) ids.push_back(value.get<qint64>());
    }
    return ids;
}
}  // namespace kiosk_lines
