#pragma once
// What the till's catalogue area offers, without widgets: the category
// buttons (after the order type's filter), the sub-categories of the chosen
// category and the products in the grid, with the choice of each.
//
// Every load has a number and only the latest one's answer is kept, so a
// slow read of an earlier tap cannot put its products back over a later one.
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SubCategoryObject.h"
#include "shell/ScreenController.h"

#include <optional>
#include <vector>

class DatabaseController;

class TillCatalogue : public ScreenController {
    Q_OBJECT
public:
    static constexpr int kDefaultProductColumns = 5;
    static constexpr int kMinProductColumns = 4;

    explicit TillCatalogue(DatabaseController &db, QObject *parent = nullptr);

    std::vector<ProductObject> productList;
    std::vector<CategoryObject> categoryList;
    std::vector<SubCategoryObject> subCategoryList;
    std::vector<qint64> categoryFilter;  // empty: every category
    qint64 selectedCategoryId = 0;       // 0: none
    qint64 selectedSubCategoryId = 0;    // 0: all of the category
    // Raised each time productList is replaced, so views know to start afresh.
    quint64 productsRevision() const { return m_productsRevision; }

    // The first selection: the categories of the order type, the first one
    // available now, its sub-categories and its products.
    QCoro::Task<void> loadCatalogue(QString orderType);

    QCoro::Task<void> categoryClicked(CategoryObject category);
    QCoro::Task<void> subcategoryClicked(SubCategoryObject subCategory);
    QCoro::Task<void> allSubcategoryClicked();

    // Live, not excluded, by position; of the sub-category when one is given
    // (its category then not tested), else of the category.
    QCoro::Task<std::vector<ProductObject>> loadFoodItem(qint64 categoryId,
        std::optional<qint64> subCategoryId = std::nullopt);
    std::vector<SubCategoryObject> loadSubCategory(qint64 categoryId);

    // "PRODUCT_COLUMNS" as a whole number, at least 4; text that is no whole
    // number gives the default (and the key is logged).
    static int productColumnsSetting();
    // Tiles per row: the setting in landscape, three fewer in portrait.
    static int gridColumns(int productColumns, bool portrait);

    const ProductObject *productById(qint64 id) const;

private:
    // Chooses the category's sub-categories and loads its products; false
    // when a later load has started meanwhile.
    QCoro::Task<bool> selectCategory(qint64 categoryId, quint64 generation);
    QCoro::Task<bool> showProducts(qint64 categoryId, std::optional<qint64> subCategoryId, quint64 generation);

    DatabaseController &m_db;
    quint64 m_generation = 0;
    quint64 m_productsRevision = 0;
};
