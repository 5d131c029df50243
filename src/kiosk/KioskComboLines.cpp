#include "kiosk/KioskComboLines.h"

#include "cart/combo_helper.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/IdSource.h"
#include "platform/PaymentIds.h"
#include "shell/Pref.h"

#include <QRandomGenerator>

namespace comboLinesParts {
qint64 staffId(const QString &fallback)
{
    bool ok = false;
    const qint64 id = Pref::getPref(QStringLiteral("STAFF_ID"), fallback).toLongLong(&ok);
    return ok ? id : fallback.toLongLong();
}
}  // namespace comboLinesParts
using namespace comboLinesParts;

namespace KioskComboLines {

double extras(const QList<ComboGroupCart> &groups, DatabaseController &db, Extras rule)
{
    double sum = 0;
    for (const ComboGroupCart &group : groups) {
        const std::vector<ComboGroupProductObject> rows = db.menu().groupProductCategoryObjects(group.comboGroupObject.id);
        for (const ProductObject &chosen : group.products) {
            const auto row = std::find_if(rows.begin(), rows.end(),
                [&](const ComboGroupProductObject &r) { return r.productId == chosen.id; });
            if (row == rows.end()) continue;
            const double extra = row->extraPricee.value_or(0.0);
            sum += rule == Extras::PerUnit ? extra * double(chosen.selectedCount) : extra;
        }
    }
    return sum;
}

QList<ModifierModel> modifiers(const ProductObject &product)
{
    QList<ModifierModel> out;
    out.reserve(product.selectedModifiers.size());
    for (const ModifiersObject &m : product.selectedModifiers) {
        ModifierModel model;
        model.id = m.id;
        model.quantity = m.selectedCount;
        model.name = m.modifiersName;
        model.price = m.price.value_or(0.0);
        model.categoryId = m.modifiersCategoryId;
        out.append(std::move(model));
    }
    return out;
}

QList<OrderModel> split(const QList<ProductObject> &items, double target, const ComboObject &combo,
    const QString &batch, qint64 createBy)
{
    double saleSum = 0;
    double units = 0;
    for (const ProductObject &p : items) {
        saleSum += p.salePrice * double(p.selectedCount);
        units += double(std::max<qint64>(p.selectedCount, 0));
    }
    // One microsecond for the whole combo; the id source keeps the next combo off it.
    const QString comboBatch = QString::number(IdSource::nextUs());
    QList<OrderModel> lines;
    for (const ProductObject &p : items) {
        // An entry of no units (a sold-out product filled in) makes no line.
        if (p.selectedCount <= 0) continue;
        OrderModel line;
        line.id = QString::number(IdSource::nextUs()) + QString::number(QRandomGenerator::global()->bounded(100u));
        line.menu = p;
        line.count = double(p.selectedCount);
        line.tempRate = combo_helper::comboUnitPrice(p.salePrice, saleSum, target, units);
        line.modifiers = modifiers(p);
        if (p.selectedSize) {
            line.size = p.selectedSize->sizeName;
            line.sizeId = p.selectedSize->id;
        }
        line.comboId = QString::number(combo.comboId);
        line.comboBatch = comboBatch;
        line.batch = batch.isEmpty() ? UiUtil::newTimeUuid() : batch;
        line.createBy = createBy;
        line.rateOfDiscount = 0.0;
        line.notePrice = 0.0;
        line.voidItem = 0;
        line.printKot = 0;
        line.paidCount = 0;
        line.refund = 0;
        lines.append(std::move(line));
    }
    return lines;
}

QList<OrderModel> comboTapLines(const QList<ComboGroupCart> &groups, const ComboObject &combo, DatabaseController &db)
{
    QList<ProductObject> items;
    for (const ComboGroupCart &g : groups) items += g.products;
    const double target = combo.comboPrice + extras(groups, db, Extras::PerUnit);
    return split(items, target, combo, QString(), staffId(QStringLiteral("1")));
}

QList<OrderModel> upgradeLines(const QList<ComboGroupCart> &groups, const ComboObject &combo,
    const ProductObject &configured, DatabaseController &db)
{
    QList<ProductObject> items;
    for (const ComboGroupCart &g : groups) items += g.products;
    items.append(configured);
    const double target = combo.comboPrice + extras(groups, db, Extras::PerEntry) + configured.salePrice;
    return split(items, target, combo, UiUtil::newTimeUuid(), staffId(QStringLiteral("0")));
}

}  // namespace KioskComboLines
