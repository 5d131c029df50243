#include "till/CartPanelModel.h"

#include "cart/CartController.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "till/CatalogueTexts.h"

namespace {
QList<OrderModel> values(const QList<CartController::Line> &lines)
{
    QList<OrderModel> out;
    out.reserve(lines.size());
    for (const CartController::Line &line : lines)
        if (line) out.append(*line);
    return out;
}
}  // namespace

namespace CartPanelModel {

NoteRow noteRow(const CartController &cart)
{
    if (const std::optional<QString> label = cart.getOrderNoteLabel()) return {*label, true};
    return {CatalogueTexts::addOrderNote, false};
}

QString countText(const CartController &cart) { return CatalogueTexts::qty + cart.getTotalQuantity(); }

bool showsTable(const QString &orderType) { return orderType == QLatin1String("dining"); }

QString orderTypeText(const QString &orderType) { return orderType.toUpper(); }

qint64 tableGuests(const CartController &cart)
{
    if (cart.guest) return *cart.guest;
    if (cart.ticket && cart.ticket->guest) return *cart.ticket->guest;
    return 0;
}

bool showsSend() { return !Config::isRetail(); }

double amountDue(const CartController &cart)
{
    const double lines = utils::getTotalSum(values(cart.unorderedList), values(cart.orderedList)).toDouble();
    if (!cart.ticket) return lines;
    const TicketsObject &t = *cart.ticket;
    return lines + t.subtotal * (t.gratuity + t.surcharge - t.discount) / 100 - t.paid;
}

}  // namespace CartPanelModel
