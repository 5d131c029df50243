#pragma once
// Turns a combo and its chosen products into cart lines whose unit prices
// share the combo's price (plus the extras of the choices) out in proportion
// to the products' sale prices.
#include "catalogue/ComboObject.h"
#include "sales/ComboChoices.h"
#include "sales/OrderModel.h"

#include <QList>
#include <memory>

class CatalogPort;

namespace combo_helper {
// One line per chosen product that is stored and has a quantity other than 0,
// in the map's order, all of one new combo batch. Nothing is stored and no
// cart is touched: the caller appends the lines.
QList<std::shared_ptr<OrderModel>> loadComboHelper(const ProductQuantities &chosen, const ComboObject &combo,
    double extra, CatalogPort &catalog);

// The unit price of a product of sale price s in a combo of total T whose
// chosen products sum to S at sale price; `units` is the number of units
// chosen, which shares T equally when S is 0.
double comboUnitPrice(double s, double S, double T, double units);
}  // namespace combo_helper
