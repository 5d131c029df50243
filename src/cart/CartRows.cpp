#include "cart/CartRows.h"

#include "cart/CartController.h"
#include "sales/SalesJson.h"
#include "shell/DatePattern.h"

namespace CartRows {

RowOffer unsent(const CartController &cart, const std::shared_ptr<OrderModel> &line)
{
    RowOffer offer;
    offer.tap = true;
    offer.tapEnabled = true;
    offer.longPress = line->comboId.has_value();
    offer.countButtons = !(cart.inhibitModifierAdded && !line->modifiers.isEmpty());
    offer.selected = cart.isOrderSelected(line);
    return offer;
}

RowOffer submitted(const CartController &cart, const std::shared_ptr<OrderModel> &line)
{
    RowOffer offer;
    // Without editable submitted lines a tap chooses the line for the
    // submitted-line actions, where the till offers them.
    offer.tap = cart.submittedOrderEditable || bool(cart.submittedTap);
    offer.longPress = bool(cart.submittedLongPress);
    offer.tapEnabled = line->voidItem != 1 && line->count != double(line->paidCount);
    if (cart.submittedOrderEditable) {
        offer.selected = cart.selectedOrder && cart.selectedOrder->id == line->id;
    } else {
        for (const auto &chosen : cart.selectedOrders)
            if (chosen.first == line) offer.selected = true;
    }
    offer.selectedCount = cart.selectedCount(line);
    offer.italic = true;
    return offer;
}

QString batchTime(const QString &batch)
{
    const qint64 micros = SalesJson::submissionMarkUs(batch).value_or(0);
    return DatePattern::format(micros / 1000, u"hh:mm dd|MM|yy");
}

}  // namespace CartRows
