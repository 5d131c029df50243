#pragma once
// The figures a product tile shows, kept in maps so that painting a tile never
// reads the store: the count badge (unsent lines of the product), the price
// under the cart's price tag, and, for a product without a sale price, the
// amount of its first visible size (the FuturePrice label).
//
// The maps follow what they stand for: the badges and tag prices on every
// change of the cart, the tag prices and sizes again when the store reports a
// write to the price-tag or size records, and the sizes when the grid's
// products change. So a tile shows what a fresh query would.
#include "catalogue/ProductObject.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>
#include <unordered_map>

class CartController;
class DatabaseController;
class ProductScreenState;

class TileFigures : public QObject {
    Q_OBJECT
public:
    TileFigures(DatabaseController &db, ProductScreenState &till, QObject *parent = nullptr);
    ~TileFigures() override;

    // The sum of the counts of the unsent lines of that product; 0 without any.
    double getProductCount(qint64 productId) const;
    // "x 1.0" after one tap; empty while the count is 0.
    QString badge(qint64 productId) const;
    // A product with a sale price: a blank, "$" and its price under the
    // cart's tag with 2 decimals. Without one: futurePrice.
    QString price(const ProductObject &product) const;
    // "$" and the first visible size's amount ("$4.5", "$12.0"), "$0" with no
    // size; none while the sizes are being read or when the read failed.
    std::optional<QString> futurePrice(qint64 productId) const;
    // The product's price under the cart's tag: the tag's price when stored
    // and not 0, else the sale price.
    double tagPrice(const ProductObject &product) const;

    // Reads every map again now.
    void refreshAll();

Q_SIGNALS:
    void changed();

private:
    void refreshCounts();
    void refreshTagPrices();
    QCoro::Task<void> refreshSizes();

    DatabaseController &m_db;
    CartController &m_cart;
    ProductScreenState &m_till;
    // Which product list the sizes were read for.
    const ProductObject *m_productsAt = nullptr;
    size_t m_productsCount = 0;
    std::unordered_map<qint64, double> m_counts;
    std::unordered_map<qint64, double> m_tagPrices;  // product id -> price under the tag, 0 left out
    std::optional<qint64> m_tagId;
    std::unordered_map<qint64, std::optional<double>> m_firstSize;  // none: no size
    quint64 m_sizesGeneration = 0;
    QMetaObject::Connection m_storeWatch;
    std::shared_ptr<const bool> m_token = std::make_shared<const bool>(true);
};
