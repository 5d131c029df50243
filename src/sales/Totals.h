#pragma once
// The money helpers that several screens share: the till's running total, the
// price of a stored ticket, the automatic surcharge of the day, and a product's
// price under a price tag (the cash rounding is shell/CurrencyRound.h). Their
// floating-point steps are kept operation for operation, so that totals made on
// different terminals and in different places agree to the cent.
#include "catalogue/ProductObject.h"
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "platform/Decimals.h"

#include <QList>
#include <QString>
#include <optional>

class SalesReadModel;

namespace utils {

// Every line of `first`, then the lines of `second` whose voidItem is 0, as a
// text with exactly 2 decimals.
QString getTotalSum(const QList<OrderModel> &first, const QList<OrderModel> &second);

// The ticket's lines (read from the store by ticketId when not given, voided
// ones included), plus gratuity + surcharge - discount percent unless
// `withoutCharges`; rounded to 2 decimals, halves away from zero.
double ticketPrice(const TicketsObject &ticket, const std::optional<QList<OrderModel>> &lines = std::nullopt,
    bool withoutCharges = false, const SalesReadModel *store = nullptr);

// The percent of the first automatic surcharge whose active days hold today
// (Monday 1 .. Sunday 7, local time), else 0.
double getSurcharge(const SalesReadModel *store = nullptr);

// The product's price under the tag when one is stored and not exactly 0, else its sale price.
double getProductPriceByPriceTag(std::optional<qint64> priceTagId, const ProductObject &product,
    const SalesReadModel *store = nullptr);

// One cart line's value: unit price x count, less its discount percent of
// that, plus its note price and each modifier's price x quantity (modifiers
// are not multiplied by the line count).
double lineValue(const OrderModel &line);

// A ticket's total: the subtotal with surcharge + gratuity - discount percent
// of it. The amount due is that total less what is paid; decisions on either
// go through Money (cents).
double ticketTotal(double subtotal, double surcharge, double gratuity, double discount);
double amountDue(double subtotal, double surcharge, double gratuity, double discount, double paid);

}  // namespace utils
