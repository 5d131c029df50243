#pragma once
// The printer product picker without its widgets: the printer's chosen
// product ids, edited in place, the printer's categories, the category and
// sub-category chosen to narrow the list, and the list itself through the
// label controller's query, narrowed further by the search text.
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SubCategoryObject.h"
#include "shell/ScreenController.h"

#include <QList>
#include <QVariant>
#include <optional>
#include <vector>

class PickProductsController : public ScreenController {
    Q_OBJECT
public:
    PickProductsController(QList<qint64> selected, QList<qint64> categoryIds, QObject *parent = nullptr);

    const QList<qint64> &selected() const { return m_selected; }
    const QList<qint64> &categoryIds() const { return m_categoryIds; }
    const std::vector<CategoryObject> &categories() const { return m_categories; }
    const std::vector<SubCategoryObject> &subCategories() const { return m_subCategories; }
    const std::optional<CategoryObject> &category() const { return m_category; }
    const std::optional<SubCategoryObject> &subCategory() const { return m_subCategory; }
    // None until the first answer of the query.
    const std::optional<std::vector<ProductObject>> &list() const { return m_list; }

    // A chip's text: the product's name, or "Product Removed".
    QString productName(qint64 id) const;
    // A category card's text: its name, or "No Category".
    QString categoryName(qint64 catId) const;
    // The result of the screen: the chosen ids.
    QVariant result() const;

    QCoro::Task<void> load();
    void chooseCategory(qint64 catId);
    void chooseSubCategory(qint64 subId);
    void setTicked(qint64 productId, bool on);
    void search(const QString &text);
    QCoro::Task<void> refresh();

private:
    QList<qint64> m_selected;
    QList<qint64> m_categoryIds;
    std::vector<ProductObject> m_products;
    std::vector<CategoryObject> m_categories;
    std::vector<SubCategoryObject> m_subCategories;
    std::optional<CategoryObject> m_category;
    std::optional<SubCategoryObject> m_subCategory;
    std::optional<std::vector<ProductObject>> m_list;
    QString m_search;
    quint64 m_generation = 0;
};
