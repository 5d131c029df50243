#pragma once
// The kiosk's catalogue, as its menu reads it, and the products it suggests
// before checkout. Holds the store gateway found when it is made and nothing
// of its own.
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "sales/OrderModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class DatabaseController;

class SelfkioskController : public QObject {
    Q_OBJECT
public:
    explicit SelfkioskController(DatabaseController *db, QObject *parent = nullptr);

    // Every product not deleted, hidden or excluded, by category id.
    std::vector<ProductObject> getProducts();
    // The kiosk's categories by position, less those closed at this moment.
    std::vector<CategoryObject> getCategory();

    // The suggested products (KIOSK_SELECTED_PRODUCTS, ids joined by ","),
    // in the setting's order, read at once; entries that are empty, not a
    // whole number or no stored product are left out and stay stored.
    QCoro::Task<std::vector<ProductObject>> getAllSuggestedProducts();
    // Appends the product's id unless it is there.
    QCoro::Task<void> addSuggestedProducts(ProductObject product);
    // Removes the first entry that is the id.
    QCoro::Task<void> deleteSuggestedProducts(QString productId);

    // The back-end's cart suggestions, cached under CART_SUGGESTED_PRODUCTS
    // as {"data": its entries, "createdAt": epoch ms} for up to 10 whole days.
    static constexpr qint64 kCartSuggestionDays = 11;
    // The cached text while it is younger than 11 whole days; an older one,
    // one dated ahead of the clock or one that does not read is cleared: none.
    QCoro::Task<std::optional<QString>> getSuggestedProductsNew();
    QCoro::Task<void> deleteSuggestedNew();
    // The cart suggestions as lines, in the back-end's order: the cache, or a
    // fetch when it gives no entries (the answer cached, an empty one too).
    // Entries naming no stored product are skipped; a failed request or an
    // answer of the wrong shape gives none.
    QCoro::Task<QList<OrderModel>> loadCartSuggestions();
    // The suggested products less those on any of the cart's lines (combo
    // parts too), each as a line of one unit.
    QCoro::Task<QList<OrderModel>> getFilteredSuggestedItems(QList<OrderModel> cartLines);

private:
    DatabaseController *m_db;
};
