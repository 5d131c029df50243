// The catalogue's selection: categories, sub-categories and the products of
// the grid.
#include "till/ProductScreenState.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "shell/Pref.h"
#include "till/TillTexts.h"

QCoro::Task<std::vector<ProductObject>> ProductScreenState::loadFoodItem(qint64 categoryId,
    std::optional<qint64> subCategoryId)
{
    co_return co_await m_db->menu().getFoodMenuOfCategoryOrSubcategory(categoryId, subCategoryId);
}

std::vector<SubCategoryObject> ProductScreenState::loadSubCategory(qint64 categoryId)
{
    return m_db->menu().getSubCategory(categoryId);
}

QCoro::Task<void> ProductScreenState::categoryClicked(CategoryObject category)
{
    const auto live = alive();
    selectedCategoryId = category.catId;
    selectedSubCategoryId = 0;
    subCategoryList = loadSubCategory(category.catId);
    std::optional<qint64> subCategory;
    if (!subCategoryList.empty() && Pref::getPrefBool(TillSettings::hideSubcategoryAll)) {
        selectedSubCategoryId = subCategoryList.front().subId;
        subCategory = selectedSubCategoryId;
    }
    std::vector<ProductObject> products = co_await loadFoodItem(category.catId, subCategory);
    if (!live) co_return;
    productList = std::move(products);
    redraw();
}

QCoro::Task<void> ProductScreenState::subcategoryClicked(SubCategoryObject subCategory)
{
    const auto live = alive();
    selectedSubCategoryId = subCategory.subId;
    std::vector<ProductObject> products = co_await loadFoodItem(selectedCategoryId, subCategory.subId);
    if (!live) co_return;
    productList = std::move(products);
    redraw();
}

QCoro::Task<void> ProductScreenState::allSubcategoryClicked()
{
    const auto live = alive();
    selectedSubCategoryId = 0;
    std::vector<ProductObject> products = co_await loadFoodItem(selectedCategoryId, std::nullopt);
    if (!live) co_return;
    productList = std::move(products);
    redraw();
}
