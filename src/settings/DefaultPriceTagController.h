#pragma once
// The default price tag page without its widgets: per order type the price
// tag the order screen starts with, stored as its id under
// "PRICETAG_DEFAULT" + the type's grouping key.
#include "catalogue/PriceTagObject.h"
#include "shell/ScreenController.h"

#include <QList>
#include <QString>
#include <vector>

class DefaultPriceTagController : public ScreenController {
    Q_OBJECT
public:
    struct OrderType {
        QString title;
        QString key;
    };
    static const QList<OrderType> &orderTypes();

    using ScreenController::ScreenController;

    const std::vector<PriceTagObject> &priceTags() const { return m_tags; }
    // The stored id text; empty when none.
    static QString selected(const QString &key);

    QCoro::Task<void> loadAllCategory();
    QCoro::Task<void> choose(QString key, QString id);
    QCoro::Task<void> remove(QString key);

private:
    std::vector<PriceTagObject> m_tags;
};
