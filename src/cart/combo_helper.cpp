#include "cart/combo_helper.h"

#include "cart/CartTexts.h"
#include "data/CatalogPort.h"
#include "platform/IdSource.h"
#include "platform/PaymentIds.h"
#include "shell/Pref.h"

#include <QRandomGenerator>

namespace combo_helper {

double comboUnitPrice(double s, double S, double T, double units)
{
    // Every chosen product priced 0: the combo's price is shared per unit.
    if (S == 0) return units > 0 ? T / units : 0.0;
    // The order of operations is the one the other terminals use.
    return s - (S - T) / 100 * (s / S * 100);
}

QList<std::shared_ptr<OrderModel>> loadComboHelper(const ProductQuantities &chosen, const ComboObject &combo,
    double extra, CatalogPort &catalog)
{
    const double total = combo.comboPrice + extra;
    struct Chosen {
        ProductObject product;
        qint64 quantity;
    };
    QList<Chosen> stored;
    double saleSum = 0;
    double units = 0;
    for (const auto &[productId, quantity] : chosen) {
        std::optional<ProductObject> product = catalog.productByIdSync(productId);
        if (!product) continue;
        saleSum += product->salePrice * double(quantity);
        if (quantity == 0) continue;
        units += double(quantity);
        stored.append({std::move(*product), quantity});
    }

    bool ok = false;
    const qint64 staff = Pref::getPref(CartSettings::staffId, QStringLiteral("1")).toLongLong(&ok);
    const QString comboBatch = QString::number(IdSource::nextUs());
    QList<std::shared_ptr<OrderModel>> lines;
    for (const Chosen &c : stored) {
        auto line = std::make_shared<OrderModel>();
        // The microsecond comes from the id source, so two lines of one call
        // never share an id; the format stays microseconds + 0..99.
        line->id = QString::number(IdSource::nextUs()) + QString::number(QRandomGenerator::global()->bounded(100u));
        line->count = double(c.quantity);
        line->tempRate = comboUnitPrice(c.product.salePrice, saleSum, total, units);
        line->batch = UiUtil::newTimeUuid();
        line->comboId = QString::number(combo.comboId);
        line->comboBatch = comboBatch;
        line->menu = c.product;
        line->createBy = ok ? staff : 1;
        line->voidItem = 0;
        line->printKot = 0;
        line->paidCount = 0;
        line->refund = 0;
        line->notePrice = 0.0;
        line->rateOfDiscount = 0.0;
        line->isFreeProduct = false;
        lines.append(std::move(line));
    }
    return lines;
}

}  // namespace combo_helper
