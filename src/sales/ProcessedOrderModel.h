#pragma once
// The combined price of each combo on a list of lines, set before the rows
// (or a bill) are built from them: every line of a combo carries the price
// of the whole combo in comboCombinedPrice, which the combo's header shows.
#include "sales/OrderModel.h"

#include <QList>
#include <memory>

namespace ProcessedOrderModel {
// Which lines form one combo: those of one comboBatch (the cart rows), or of
// one comboId and comboBatch together (the bill).
enum class ComboKey {
    Batch,
    IdAndBatch
};

// For every line whose comboBatch is set: the sum, over the lines of its
// combo (voided ones included), in list order, of unit price x count less
// its discount percent of that. Note and modifier prices are not part of it.
// Other lines are left as they are.
void setComboCombinedPrice(QList<OrderModel> &orders, ComboKey key = ComboKey::Batch);
void setComboCombinedPrice(const QList<std::shared_ptr<OrderModel>> &orders, ComboKey key = ComboKey::Batch);
}  // namespace ProcessedOrderModel
