#pragma once
// The product status lists and the product label: every product, those
// hidden or inactive, the search over name, short name and code, the two
// switches, one label on the receipt or the label printer, the sale price
// typed in the label dialog, and the printer product picker's query.
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SubCategoryObject.h"
#include "shell/ScreenController.h"

#include <QList>
#include <optional>
#include <vector>

class LabelPrintController : public ScreenController {
    Q_OBJECT
public:
    explicit LabelPrintController(QObject *parent = nullptr);

    // Runs loadProducts when the locator registers it.
    void onInit();

    const QString &mode() const { return m_mode; }
    const std::vector<ProductObject> &products() const { return m_products; }
    // Of products(): those whose isHidden or is_inactive is 1.
    const std::vector<ProductObject> &inactiveProducts() const { return m_inactive; }

    QCoro::Task<void> loadProducts();
    QCoro::Task<void> search(QString text);

    // Switch on: visible (isHidden 0) / active (is_inactive 0).
    static bool isVisible(const ProductObject &p) { return p.isHidden.value_or(0) != 1; }
    static bool isActive(const ProductObject &p) { return p.is_inactive.value_or(0) != 1; }
    // Sets the flag in the listed product, stores it and reloads all products
    // (the search is not applied again). False when no product has that id.
    bool setVisible(qint64 productId, bool on);
    bool setActive(qint64 productId, bool on);

    // One label: name, "$" price "/" unit, the code as a barcode, the cut;
    // on the first receipt printer or the first label printer.
    static QCoro::Task<void> printLabel(std::optional<QString> name, std::optional<double> price,
        std::optional<QString> barcode, QString unit, bool viaReceiptPrinter);

    // The price field of the label dialog: a number of 0 or more becomes the
    // product's sale price and is stored without waiting; any other text
    // changes nothing. True when it took the text.
    static bool editPrice(ProductObject &product, const QString &text);

    // Products not deleted nor excluded, of the category and sub-category
    // when given, whose categoryId is among `categoryIds`, in store order.
    static QCoro::Task<std::vector<ProductObject>> getALlProducts(std::optional<CategoryObject> category,
        std::optional<SubCategoryObject> subCategory, QList<qint64> categoryIds);

private:
    QCoro::Task<void> replaceLists(std::optional<QString> search);
    bool setFlag(qint64 productId, std::optional<qint64> ProductObject::*flag, bool flagOn);
    QCoro::Task<void> storeAndReload(ProductObject product);

    QString m_mode = QStringLiteral("PRODUCT");
    std::vector<ProductObject> m_products;
    std::vector<ProductObject> m_inactive;
    // Answers of an older load or search arriving late are dropped.
    quint64 m_generation = 0;
};
