#pragma once
// What each cart row offers in the till's two lists, and the texts of the
// submitted list's batch headers, without widgets. The unsent rows count,
// delete and select; the submitted rows select, or open the line editor
// when submitted lines are editable.
#include "sales/OrderModel.h"

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

class CartController;

struct RowOffer {
    bool tap = false;           // a tap reaches the cart
    bool tapEnabled = false;    // the row takes taps at all
    bool longPress = false;     // a long press (and a combo header's edit icon) reaches the cart
    bool countButtons = false;  // plus, the minus mark and the delete cell
    bool selected = false;
    int selectedCount = 0;  // shown before the name
    bool italic = false;
};

namespace CartRows {
RowOffer unsent(const CartController &cart, const std::shared_ptr<OrderModel> &line);
RowOffer submitted(const CartController &cart, const std::shared_ptr<OrderModel> &line);
// A batch text as local time, "hh:mm dd|MM|yy": epoch microseconds, or the
// date-time text of a line downloaded without one; any other text counts as 0.
QString batchTime(const QString &batch);
// The stored modifier's colour when "userColorInModifier" is on; else none.
std::optional<QColor> modifierColor(const ModifierModel &modifier, const SalesReadModel *store = nullptr);
// The kitchen display's done mark of a line: the boolean setting <id>"ORDER_ID".
bool isCompleted(const OrderModel &line);
}  // namespace CartRows
