#include "sales/Totals.h"

#include "platform/Clock.h"
#include "sales/SalesReadModel.h"

#include <QDateTime>
#include <QDebug>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace utils {

double lineValue(const OrderModel &line)
{
    // Kept operation for operation: terminals must agree to the cent.
    double v = line.tempRate * line.count - line.rateOfDiscount.value_or(0) * (line.tempRate * line.count) / 100
        + line.notePrice.value_or(0);
    for (const ModifierModel &m : line.modifiers) v += m.price * m.quantity;
    return v;
}

double ticketTotal(double subtotal, double surcharge, double gratuity, double discount)
{
    return subtotal + subtotal * (surcharge + gratuity - discount) / 100;
}

double amountDue(double subtotal, double surcharge, double gratuity, double discount, double paid)
{
    return ticketTotal(subtotal, surcharge, gratuity, discount) - paid;
}

QString getTotalSum(const QList<OrderModel> &first, const QList<OrderModel> &second)
{
    double total = 0;
    const auto add = [&total](const OrderModel &line) {
        const double gross = line.tempRate * line.count;
        total = (total + gross) - (line.rateOfDiscount.value_or(0) * gross) / 100;
        total = total + line.notePrice.value_or(0);
        for (const ModifierModel &m : line.modifiers) total = total + m.price * double(m.quantity);
    };
    for (const OrderModel &line : first) add(line);
    for (const OrderModel &line : second)
        if (line.voidItem == 0) add(line);
    return fixed2(total);
}

double ticketPrice(const TicketsObject &ticket, const std::optional<QList<OrderModel>> &lines, bool withoutCharges,
    const SalesReadModel *store)
{
    QList<OrderModel> stored;
    if (!lines) {
        if (const SalesReadModel *reader = SalesReadModel::orCurrent(store))
            stored = reader->getTickets(ticket.ticketId);
    }
    double sum = 0;
    for (const OrderModel &line : lines ? *lines : stored) {
        const double rate = line.rateOfDiscount.value_or(0);
        double value = (line.tempRate - (line.tempRate / 100) * rate) * line.count + line.notePrice.value_or(0);
        for (const ModifierModel &m : line.modifiers) value = value + m.price * double(m.quantity);
        qDebug().noquote() << "line value" << value;
        sum = sum + value;
    }
    if (!withoutCharges)
        sum = sum + sum * (ticket.gratuity + ticket.surcharge - ticket.discount) / 100;
    return std::round(sum * 100) / 100;
}

double getSurcharge(const SalesReadModel *store)
{
    store = SalesReadModel::orCurrent(store);
    if (!store)
        return 0;
    const QList<SurchargeObject> surcharges = store->getSurcharges();
    if (surcharges.isEmpty())
        return 0;
    const int today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), Qt::LocalTime).date().dayOfWeek();
    for (const SurchargeObject &s : surcharges) {
        if (!s.activeDays)
            continue;
        for (const QString &part : s.activeDays->split(QLatin1Char(','))) {
            bool ok = false;
            const int day = part.toInt(&ok);
            if (ok && day == today)
                return double(s.value.value_or(0));
        }
    }
    return 0;
}

double getProductPriceByPriceTag(std::optional<qint64> priceTagId, const ProductObject &product,
    const SalesReadModel *store)
{
    if (!priceTagId)
        return product.salePrice;
    store = SalesReadModel::orCurrent(store);
    if (!store)
        return product.salePrice;
    const std::optional<ProductPriceTagObject> price = store->getProductPriceTagByTagIdSingle(*priceTagId, product.id);
    if (price && price->price != 0)
        return price->price;
    return product.salePrice;
}

}  // namespace utils
