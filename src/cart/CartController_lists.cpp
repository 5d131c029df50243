// The cart lists' side of the cart: the line chosen for the line editor and
// the panel's quantity and note labels.
#include "cart/CartController.h"

#include "cart/CartTexts.h"

#include <cmath>

bool CartController::isOrderSelected(const Line &line) const
{
    return selectedOrder && line && selectedOrder->id == line->id;
}

void CartController::onOrderSelect(const Line &line)
{
    if (!line) return;
    if (!selectedOrder) {
        selectedOrder = line;
    } else {
        if (selectedOrder->id == line->id) selectedOrder = nullptr;
        else selectedOrder = line;
        spawn(modifierValidation(), QStringLiteral("modifierValidation"));
    }
    if (selectedOrder) spawn(loadModifier(), QStringLiteral("loadModifier"));
    notifyChanged();
}

QString CartController::getTotalQuantity() const
{
    double total = 0;
    for (const Line &line : unorderedList) total += line->count;
    for (const Line &line : orderedList) total += line->count;
    return QString::number(std::round(total), 'f', 0);
}

std::optional<QString> CartController::getOrderNoteLabel() const
{
    if (!note.isEmpty()) return note;
    if (ticket && ticket->co_ref_note != QString()) return ticket->co_ref_note;
    return CartTexts::addNote;
}
