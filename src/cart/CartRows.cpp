#include "cart/CartRows.h"

#include "cart/CartController.h"
#include "sales/SalesJson.h"
#include "sales/SalesReadModel.h"
#include "shell/DatePattern.h"
#include "shell/Pref.h"
#include "shell/colors.h"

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


std::optional<QColor> modifierColor(const ModifierModel &modifier, const SalesReadModel *store)
{
    if (!Pref::getPrefBool(QStringLiteral("userColorInModifier"), false))
        return std::nullopt;
    store = SalesReadModel::orCurrent(store);
    if (!store)
        return std::nullopt;
    const std::optional<ModifiersObject> stored = store->getModifierById(modifier.id);
    if (!stored)
        return std::nullopt;
    return utils::getColor(stored->color);
}

bool isCompleted(const OrderModel &line)
{
    return Pref::getPrefBool(line.id.value_or(QString()) + QStringLiteral("ORDER_ID"), false);
}
}  // namespace CartRows
