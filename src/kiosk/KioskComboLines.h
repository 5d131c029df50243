#pragma once
// A kiosk combo's cart lines: the combo's total shared over the chosen
// products in proportion to their sale prices (combo_helper::comboUnitPrice,
// which shares it per unit when every product is priced 0), one combo batch
// for all lines of one combo, and line ids that never repeat.
#include "kiosk/KioskCombo.h"
#include "sales/OrderModel.h"

#include <QList>

class DatabaseController;

namespace KioskComboLines {
// How the chosen products' extra prices count: the combo tile counts each
// unit, the upgrade each chosen entry once, whatever its quantity. A chosen
// product without a row in its group adds nothing.
enum class Extras { PerUnit, PerEntry };
double extras(const QList<ComboGroupCart> &groups, DatabaseController &db, Extras rule);

// Each chosen modifier as a line modifier: its chosen count as quantity, its
// price (0 when it has none) and its category.
QList<ModifierModel> modifiers(const ProductObject &product);

// One line per item with a working quantity, in order: the unit price
// shared from `target`, the item's size and modifiers, the combo's id, one
// combo batch (the microseconds of the call), an id of its own
// (microseconds + 0..99). `batch` given: every line shares it; empty: each
// line takes a new time-based UUID.
QList<OrderModel> split(const QList<ProductObject> &items, double target, const ComboObject &combo,
    const QString &batch, qint64 createBy);

// The combo tile's lines: the groups' entries, the combo's price plus each
// unit's extra price; each line its own batch; createBy STAFF_ID (default 1).
QList<OrderModel> comboTapLines(const QList<ComboGroupCart> &groups, const ComboObject &combo, DatabaseController &db);

// The upgrade's lines: the groups' entries and then the configured product;
// the combo's price, each entry's extra price once, and the product's sale
// price once; one batch for all; createBy STAFF_ID (default 0).
QList<OrderModel> upgradeLines(const QList<ComboGroupCart> &groups, const ComboObject &combo,
    const ProductObject &configured, DatabaseController &db);
}  // namespace KioskComboLines
