// What order entry reads of the catalogue: modifier groups, sizes, product
// search and single records, fetching from the back office what an incoming
// order names and this terminal lacks; and the product-status writes.
#include "catalogue/CategoryObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/ProductModifierDirectMappingObject.h"
#include "catalogue/ProductModifierObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductTagObject.h"
#include "catalogue/SizeExcludedModifiersObject.h"
#include "catalogue/SizesObject.h"
#include "data/MenuStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/StoreBoxes.h"
#include "sales/OrderModel.h"
#include "store/FilesObject.h"
#include "store/LoggerModel.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "platform/Get.h"
#include "shell/Pref.h"

#include <QHash>
#include <QPointer>
#include <QtDebug>
#include <algorithm>

namespace {
using Json = nlohmann::ordered_json;

// A modifier position read as a whole number; any other text counts as 0.
qint64 positionNumber(const ModifiersObject &m)
{
    bool ok = false;
    const qint64 v = m.position.toLongLong(&ok);
    return ok ? v : 0;
}

void removeModifiers(QList<ModifiersObject> &list, const auto &drop) { list.removeIf(drop); }
}  // namespace

std::optional<ModifierCategoryObject> MenuStore::getModifierCategoriesByCategoryId(qint64 modicatId)
{
    return modifierCategory
        ->query(ModifierCategoryObject_::isDelete.equals(0) & ModifierCategoryObject_::modicatId.equals(modicatId)
            & ModifierCategoryObject_::id.notOneOf(getExclusions(exclusionKeys::MODIFIER_CATEGORY)))
        .build()
        .findFirst();
}

std::vector<ModifiersObject> MenuStore::getModifiersByCategoryId(qint64 modicatId)
{
    std::vector<ModifiersObject> list =
        modifiers
            ->query(ModifiersObject_::isDelete.equals(0) & ModifiersObject_::modifiersCategoryId.equals(modicatId)
                & ModifiersObject_::id.notOneOf(getExclusions(exclusionKeys::MODIFIERS)))
            .build()
            .find();
    std::stable_sort(list.begin(), list.end(),
        [](const ModifiersObject &a, const ModifiersObject &b) { return a.position < b.position; });
    return list;
}

std::vector<ProductModifierObject> MenuStore::getProductModifierMapping(qint64 productId)
{
    return productModifier
        ->query(ProductModifierObject_::productId.equals(productId) & ProductModifierObject_::isDelete.equals(0))
        .build()
        .find();
}

std::vector<SizeExcludedModifiersObject> MenuStore::getAllExcludedSizeObjectsBySizeId(qint64 sizeId)
{
    return sizeExcludedModifiers
        ->query(SizeExcludedModifiersObject_::sizeId.equals(sizeId) & SizeExcludedModifiersObject_::isDelete.equals(0))
        .build()
        .find();
}

std::optional<ModifierCategoryObject> MenuStore::getModifierCategoy(qint64 modicatId)
{
    return modifierCategory->query(ModifierCategoryObject_::modicatId.equals(modicatId)).build().findFirst();
}

std::optional<ModifiersObject> MenuStore::getModifierById(qint64 id) { return modifiers->get(id); }

std::optional<SizesObject> MenuStore::getSizeBySizeId(qint64 id) { return sizes->get(id); }

std::vector<ModifiersObject> MenuStore::loadModifiers()
{
    return modifiers
        ->query(ModifiersObject_::isDelete.equals(0)
            & ModifiersObject_::id.notOneOf(getExclusions(exclusionKeys::MODIFIERS)))
        .build()
        .find();
}

QCoro::Task<std::vector<ProductObject>> MenuStore::loadAllProducts()
{
    co_return products
        ->query(ProductObject_::isDelete.equals(0)
            & ProductObject_::id.notOneOf(getExclusions(exclusionKeys::PRODUCT)))
        .build()
        .find();
}

QCoro::Task<std::vector<ProductObject>> MenuStore::filterProducts(QString text)
{
    using objectstore::Case;
    // The store binds the text and escapes its wildcards: it is matched literally.
    co_return products
        ->query(ProductObject_::isDelete.equals(0)
            & (ProductObject_::name.contains(text, Case::Insensitive)
                | ProductObject_::shortName.contains(text, Case::Insensitive)
                | ProductObject_::code.contains(text, Case::Insensitive))
            & ProductObject_::id.notOneOf(getExclusions(exclusionKeys::PRODUCT)))
        .build()
        .find();
}

std::vector<ProductObject> MenuStore::getAllProductsSortedByCategroy()
{
    return products
        ->query(ProductObject_::isDelete.equals(0) & ProductObject_::isHidden.equals(0)
            & ProductObject_::id.notOneOf(getExclusions(exclusionKeys::PRODUCT)))
        .order(ProductObject_::categoryId)
        .build()
        .find();
}

std::optional<ProductObject> MenuStore::findProductByCode(const QString &code)
{
    return products->query(ProductObject_::code.equals(code)).build().findFirst();
}

QCoro::Task<ProductObject> MenuStore::productById(qint64 id)
{
    std::optional<ProductObject> product = products->get(id);
    if (!product) throw std::runtime_error("no product with id " + std::to_string(id));
    co_return std::move(*product);
}

std::vector<ProductTagObject> MenuStore::getTags(qint64 productId)
{
    return productTagObjects
        ->query(ProductTagObject_::productId.equals(QString::number(productId)) & ProductTagObject_::isDelete.equals(0))
        .build()
        .find();
}

QCoro::Task<std::optional<FilesObject>> MenuStore::getFilesObjectById(qint64 id)
{
    co_return files->query(FilesObject_::isDelete.equals(0) & FilesObject_::id.equals(id)).build().findFirst();
}

std::optional<ModifierGroup> MenuStore::mappedModifierGroup(qint64 modicatId)
{
    std::optional<ModifierCategoryObject> category = getModifierCategoriesByCategoryId(modicatId);
    if (!category) return std::nullopt;
    std::vector<ModifiersObject> list = getModifiersByCategoryId(category->modicatId);
    std::stable_sort(list.begin(), list.end(), [](const ModifiersObject &a, const ModifiersObject &b) {
        return positionNumber(a) < positionNumber(b);
    });
    ModifierGroup group;
    group.category = std::move(*category);
    group.modifier = QList<ModifiersObject>(list.begin(), list.end());
    return group;
}

std::vector<ModifierGroup> MenuStore::getModifierGroups(qint64 categoryId, qint64 productId,
    std::optional<qint64> sizeId, bool forKiosk)
{
    std::vector<ModifierGroup> groups;
    for (const ProModiCatObject &m :
        productModifierNew
            ->query(ProModiCatObject_::productId.equals(productId) & ProModiCatObject_::isDelete.equals(0))
            .build()
            .find())
        if (std::optional<ModifierGroup> g = mappedModifierGroup(m.modfiercatId)) groups.push_back(std::move(*g));
    for (const ProductModifierObject &m : getProductModifierMapping(categoryId)) {
        if (std::optional<ModifierGroup> g = mappedModifierGroup(m.modifierscategoriesId)) {
            g->count = m.forcedCount;
            groups.push_back(std::move(*g));
        }
    }

    // A product's own group hides the category's group of the same modifier category.
    QSet<qint64> seen;
    std::erase_if(groups, [&seen](const ModifierGroup &g) {
        if (seen.contains(g.category.id)) return true;
        seen.insert(g.category.id);
        return false;
    });
    std::stable_sort(groups.begin(), groups.end(), [](const ModifierGroup &a, const ModifierGroup &b) {
        return a.category.position < b.category.position;
    });
    if (forKiosk) {
        std::erase_if(groups, [](const ModifierGroup &g) { return g.category.hideOnline != 0; });
        for (ModifierGroup &g : groups) removeModifiers(g.modifier, [](const ModifiersObject &m) { return m.hideOnline != 0; });
    }

    // Single modifiers mapped straight to the product, one group per modifier
    // category in order of first appearance; appended as they are.
    QList<qint64> directCategories;
    QHash<qint64, std::vector<qint64>> directModifiers;
    for (const ProductModifierDirectMappingObject &m :
        productModifierDirectMappingObject
            ->query(ProductModifierDirectMappingObject_::productId.equals(productId)
                & ProductModifierDirectMappingObject_::isDelete.equals(0))
            .build()
            .find()) {
        if (!directModifiers.contains(m.modCatId)) directCategories.append(m.modCatId);
        directModifiers[m.modCatId].push_back(m.modfierId);
    }
    for (qint64 modCatId : directCategories) {
        std::optional<ModifierCategoryObject> category =
            modifierCategory
                ->query(ModifierCategoryObject_::modicatId.equals(modCatId)
                    & ModifierCategoryObject_::id.notOneOf(getExclusions(exclusionKeys::MODIFIER_CATEGORY)))
                .build()
                .findFirst();
        // Every caller reads the group's bounds and name from its category.
        if (!category) {
            qWarning().noquote() << "direct modifiers of product" << productId << "skipped: modifier category"
                                 << modCatId << "is not offered";
            continue;
        }
        std::vector<ModifiersObject> list =
            modifiers
                ->query(ModifiersObject_::id.oneOf(directModifiers.value(modCatId))
                    & ModifiersObject_::id.notOneOf(getExclusions(exclusionKeys::MODIFIERS)))
                .build()
                .find();
        ModifierGroup group;
        group.category = std::move(*category);
        group.modifier = QList<ModifiersObject>(list.begin(), list.end());
        groups.push_back(std::move(group));
    }

    if (sizeId) {
        QSet<qint64> notWithSize;
        for (const SizeExcludedModifiersObject &x : getAllExcludedSizeObjectsBySizeId(*sizeId))
            notWithSize.insert(x.modfierId);
        if (!notWithSize.isEmpty())
            for (ModifierGroup &g : groups)
                removeModifiers(g.modifier, [&](const ModifiersObject &m) { return notWithSize.contains(m.id); });
    }
    std::erase_if(groups, [](const ModifierGroup &g) { return g.modifier.isEmpty(); });
    return groups;
}

QCoro::Task<std::vector<SizesObject>> MenuStore::getSizeByProduct(qint64 productId)
{
    std::vector<SizesObject> list;
    try {
        list = sizes->query(SizesObject_::productId.equals(productId) & SizesObject_::is_delete.equals(0)).build().find();
    } catch (const objectstore::StoreError &e) {
        qWarning().noquote() << "live sizes not readable, reading all:" << e.what();
        list = sizes->query(SizesObject_::productId.equals(productId)).build().find();
    }
    // Compared as stored: neither trimmed nor lower-cased; the empty setting hides unnamed sizes.
    const QStringList hidden = Pref::getPref(QStringLiteral("SIZES_TO_HIDE"), QString()).split(QLatin1Char(','));
    std::erase_if(list, [&hidden](const SizesObject &s) { return hidden.contains(s.sizeName.toLower()); });
    co_return list;
}

QCoro::Task<std::optional<ProductObject>> MenuStore::getFoodByIdSync(qint64 productId)
{
    if (std::optional<ProductObject> stored = products->get(productId)) co_return stored;
    auto *sync = Get::find<SingleProductDownload>();
    if (!sync) co_return std::nullopt;
    QPointer<MenuStore> alive(this);
    std::optional<ProductObject> product = co_await sync->singleProduct(QString::number(productId));
    if (!product || !alive) co_return std::nullopt;
    products->put(*product);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Product, auditmeta::method("getFoodByIdSync"), product->toJson());
    co_return product;
}

QCoro::Task<std::optional<ModifiersObject>> MenuStore::getModifierObject(qint64 modifierId)
{
    if (std::optional<ModifiersObject> stored = modifiers->get(modifierId)) co_return stored;
    auto *sync = Get::find<SingleModifierDownload>();
    if (!sync) co_return std::nullopt;
    QPointer<MenuStore> alive(this);
    std::optional<ModifiersObject> modifier = co_await sync->singleModifier(QString::number(modifierId));
    if (!modifier || !alive) co_return std::nullopt;
    modifiers->put(*modifier);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Modifiers, auditmeta::method("getModifierObject"), modifier->toJson());
    co_return modifier;
}

std::vector<ProductObject> MenuStore::productSearch(const QString &text)
{
    std::vector<ProductObject> found =
        products
            ->query(ProductObject_::isDelete.equals(0) & ProductObject_::isHidden.equals(0)
                & ProductObject_::name.contains(text, objectstore::Case::Insensitive)
                & ProductObject_::id.notOneOf(getExclusions(exclusionKeys::PRODUCT)))
            .order(ProductObject_::categoryId)
            .build()
            .find();
    QSet<qint64> shown;
    for (const CategoryObject &c : getAllCategory(true)) shown.insert(c.catId);
    std::erase_if(found, [&shown](const ProductObject &p) { return !p.categoryId || !shown.contains(*p.categoryId); });
    return found;
}

QCoro::Task<void> MenuStore::setProduct(ProductObject product)
{
    product.is_sync = 0;
    products->put(product);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Product, auditmeta::method("setProduct"), Json::object());
    co_return;
}

QCoro::Task<void> MenuStore::setModifiers(ModifiersObject modifier)
{
    modifier.is_sync = 0;
    modifiers->put(modifier);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Modifiers, auditmeta::method("setModifiers"), Json::object());
    co_return;
}

void MenuStore::setCategory(CategoryObject category)
{
    category.is_sync = 0;
    categoryBox->put(category);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Category, auditmeta::method("setCategory"), category.toJson());
}

std::vector<ProductObject> MenuStore::productsByIds(const std::vector<qint64> &ids)
{
    return products->query(ProductObject_::id.oneOf(ids)).build().find();
}
