#include "printer_setup/PickProductsController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "printer_setup/LabelPrintController.h"

PickProductsController::PickProductsController(QList<qint64> selected, QList<qint64> categoryIds, QObject *parent)
    : ScreenController(parent), m_selected(std::move(selected)), m_categoryIds(std::move(categoryIds))
{
}

QString PickProductsController::productName(qint64 id) const
{
    for (const ProductObject &p : m_products)
        if (p.id == id) return p.name;
    return QStringLiteral("Product Removed");
}

QString PickProductsController::categoryName(qint64 catId) const
{
    auto *db = Get::find<DatabaseController>();
    const std::optional<CategoryObject> c = db ? db->menu().getCategoryByCategoryId(catId) : std::nullopt;
    return c ? c->catName : QStringLiteral("No Category");
}

QVariant PickProductsController::result() const
{
    QVariantList out;
    for (qint64 id : m_selected) out << id;
    return out;
}

QCoro::Task<void> PickProductsController::load()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const Alive alive = this->alive();
    std::vector<ProductObject> all = co_await db->menu().loadAllProducts();
    if (!alive) co_return;
    std::erase_if(all, [&](const ProductObject &p) { return !p.categoryId || !m_categoryIds.contains(*p.categoryId); });
    m_products = std::move(all);
    m_categories = db->menu().getAllCategory();
    std::erase_if(m_categories, [&](const CategoryObject &c) { return !m_categoryIds.contains(c.catId); });
    notifyChanged();
    co_await refresh();
}

void PickProductsController::chooseCategory(qint64 catId)
{
    for (const CategoryObject &c : m_categories)
        if (c.catId == catId) m_category = c;
    m_subCategory.reset();
    auto *db = Get::find<DatabaseController>();
    m_subCategories = db ? db->menu().getSubCategory(catId) : std::vector<SubCategoryObject>{};
    notifyChanged();
    spawn(refresh(), QStringLiteral("refresh"));
}

void PickProductsController::chooseSubCategory(qint64 subId)
{
    for (const SubCategoryObject &s : m_subCategories)
        if (s.subId == subId) m_subCategory = s;
    notifyChanged();
    spawn(refresh(), QStringLiteral("refresh"));
}

void PickProductsController::setTicked(qint64 productId, bool on)
{
    if (on && !m_selected.contains(productId)) m_selected.append(productId);
    if (!on) m_selected.removeAll(productId);
    notifyChanged();
}

void PickProductsController::search(const QString &text)
{
    m_search = text;
    spawn(refresh(), QStringLiteral("refresh"));
}

QCoro::Task<void> PickProductsController::refresh()
{
    const quint64 generation = ++m_generation;
    const Alive alive = this->alive();
    const std::optional<CategoryObject> category = m_category;
    const std::optional<SubCategoryObject> sub = m_subCategory;
    const QList<qint64> ids = m_categoryIds;
    std::vector<ProductObject> found = co_await LabelPrintController::getALlProducts(category, sub, ids);
    // A later query's answer is the one the list shows.
    if (!alive || generation != m_generation) co_return;
    const QString needle = m_search.trimmed();
    if (!needle.isEmpty())
        std::erase_if(found, [&](const ProductObject &p) { return !p.name.contains(needle, Qt::CaseInsensitive); });
    m_list = std::move(found);
    notifyChanged();
}
