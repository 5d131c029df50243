#include "till/TillCatalogue.h"

#include "data/DatabaseController.h"
#include "shell/Pref.h"

#include <algorithm>

namespace {
const QString kHideSubcategoryAll = QStringLiteral("HIDE_SUBCATEGORY_ALL");
}

TillCatalogue::TillCatalogue(DatabaseController &db, QObject *parent) : ScreenController(parent), m_db(db) {}

QCoro::Task<void> TillCatalogue::loadCatalogue(QString orderType)
{
    const quint64 generation = ++m_generation;
    std::vector<CategoryObject> categories = m_db.getAllCategory();
    std::vector<qint64> filter = m_db.filteredCategory(orderType);
    if (!filter.empty())
        std::erase_if(categories, [&filter](const CategoryObject &c) {
            return std::find(filter.begin(), filter.end(), c.catId) == filter.end();
        });
    categoryList = std::move(categories);
    categoryFilter = std::move(filter);
    const auto firstOpen = std::find_if(categoryList.begin(), categoryList.end(),
        [](const CategoryObject &c) { return c.isAVailable(); });
    selectedCategoryId = firstOpen == categoryList.end() ? 0 : firstOpen->catId;
    // The sub-category chosen before stays as it is unless the first one is forced.
    const Alive alive = this->alive();
    const bool current = co_await selectCategory(selectedCategoryId, generation);
    if (alive && current) notifyChanged();
}

QCoro::Task<void> TillCatalogue::categoryClicked(CategoryObject category)
{
    const quint64 generation = ++m_generation;
    selectedCategoryId = category.catId;
    selectedSubCategoryId = 0;
    notifyChanged();
    const Alive alive = this->alive();
    const bool current = co_await selectCategory(category.catId, generation);
    if (alive && current) notifyChanged();
}

QCoro::Task<void> TillCatalogue::subcategoryClicked(SubCategoryObject subCategory)
{
    const quint64 generation = ++m_generation;
    selectedSubCategoryId = subCategory.subId;
    notifyChanged();
    const Alive alive = this->alive();
    const bool current = co_await showProducts(selectedCategoryId, subCategory.subId, generation);
    if (alive && current) notifyChanged();
}

QCoro::Task<void> TillCatalogue::allSubcategoryClicked()
{
    const quint64 generation = ++m_generation;
    selectedSubCategoryId = 0;
    notifyChanged();
    const Alive alive = this->alive();
    const bool current = co_await showProducts(selectedCategoryId, std::nullopt, generation);
    if (alive && current) notifyChanged();
}

QCoro::Task<bool> TillCatalogue::selectCategory(qint64 categoryId, quint64 generation)
{
    subCategoryList = loadSubCategory(categoryId);
    std::optional<qint64> sub;
    if (!subCategoryList.empty() && Pref::getPrefBool(kHideSubcategoryAll)) {
        selectedSubCategoryId = subCategoryList.front().subId;
        sub = selectedSubCategoryId;
    }
    co_return co_await showProducts(categoryId, sub, generation);
}

QCoro::Task<bool> TillCatalogue::showProducts(qint64 categoryId, std::optional<qint64> subCategoryId,
    quint64 generation)
{
    const Alive alive = this->alive();
    std::vector<ProductObject> products = co_await loadFoodItem(categoryId, subCategoryId);
    if (!alive || generation != m_generation) co_return false;
    productList = std::move(products);
    ++m_productsRevision;
    co_return true;
}

QCoro::Task<std::vector<ProductObject>> TillCatalogue::loadFoodItem(qint64 categoryId,
    std::optional<qint64> subCategoryId)
{
    co_return co_await m_db.getFoodMenuOfCategoryOrSubcategory(categoryId, subCategoryId);
}

std::vector<SubCategoryObject> TillCatalogue::loadSubCategory(qint64 categoryId)
{
    return m_db.getSubCategory(categoryId);
}

int TillCatalogue::productColumnsSetting()
{
    const qint64 columns = Pref::getPrefInt(QStringLiteral("PRODUCT_COLUMNS"), kDefaultProductColumns);
    return int(std::clamp<qint64>(columns, kMinProductColumns, 100));
}

int TillCatalogue::gridColumns(int productColumns, bool portrait)
{
    // At least one column: a grid without columns would show nothing at all.
    return std::max(1, portrait ? productColumns - 3 : productColumns);
}

const ProductObject *TillCatalogue::productById(qint64 id) const
{
    const auto it = std::find_if(productList.begin(), productList.end(),
        [id](const ProductObject &p) { return p.id == id; });
    return it == productList.end() ? nullptr : &*it;
}
