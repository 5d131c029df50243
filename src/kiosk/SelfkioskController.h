#pragma once
// The kiosk's catalogue, as its menu reads it. Holds the store gateway found
// when it is made and nothing of its own.
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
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

private:
    DatabaseController *m_db;
};
