#include "cart/DiscountFields.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "sales/Totals.h"

#include <QDebug>
#include <QPointer>

DiscountFields::DiscountFields(double base, double percent, QObject *parent)
    : PercentAmountPair(base, percent, {.unreadablePercent = 1.0}, parent)
{
}

QCoro::Task<void> DiscountFields::load()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("DiscountDialog: no store to read the discounts from");
        co_return;
    }
    QPointer<DiscountFields> self(this);
    std::vector<DiscountObject> found = co_await db->menu().getDiscounts();
    if (!self) co_return;
    m_discounts = std::move(found);
    emit discountsChanged();
}

void DiscountFields::cancelDiscount() { percent()->setText(QStringLiteral("0")); }

void DiscountFields::pick(const DiscountObject &discount)
{
    if (discount.meta_data && !discount.meta_data->isEmpty()) {
        const QByteArray text = discount.meta_data->toUtf8();
        nlohmann::ordered_json decoded = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
        if (!decoded.is_object()) {
            qWarning() << "DiscountDialog: the meta data of" << discount.discountName << "is not a JSON object";
            return;
        }
        m_metaData = std::move(decoded);
    }
    if (discount.percentage == 1) percent()->setText(utils::fixed2(discount.value));
    else amount()->setText(utils::fixed2(discount.value));
    m_reason.setText(discount.discountName);
}

DiscountAnswer DiscountFields::result() const
{
    const QString typed = percent()->text();
    return DiscountAnswer{typed.isEmpty() ? QStringLiteral("0") : typed, m_reason.text(), m_metaData};
}
