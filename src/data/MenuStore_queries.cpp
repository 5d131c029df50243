// Read-only queries of order entry: combos, promotions, price tags and the
// dialogs' short lists.
#include "data/MenuStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/DiscountObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/ProductsComboObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/QuickNoteRoot.h"
#include "catalogue/SurchargeObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/MembershipModel.h"
#include "sales/VoidReasonObject.h"

#include "shell/Pref.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

namespace {
using objectstore::Case;

// Properties queried here that the records' own handle lists do not name.
const objectstore::IntegerProperty<ComboObject> comboIsActive{13};
}  // namespace

// --- combos, promotions, price tags, short lists --------------------------------

QCoro::Task<std::vector<ComboCategoryGroupingObject>> MenuStore::getComboCategoryGrouping()
{
    using P = ComboCategoryGroupingObject_;
    co_return comboCategoryGroupingObject
        ->query(P::isDelete.equals(0) & P::is_active.equals(1) & P::id.notOneOf(getExclusions(exclusionKeys::COMBO_CATEGORY)))
        .build()
        .find();
}

QCoro::Task<std::vector<ComboCategoryGroupingObject>> MenuStore::allComboCategoryGroupingAll()
{
    using P = ComboCategoryGroupingObject_;
    co_return comboCategoryGroupingObject
        ->query(P::isDelete.equals(0) & P::id.notOneOf(getExclusions(exclusionKeys::COMBO_CATEGORY)))
        .build()
        .find();
}

QCoro::Task<std::optional<ComboGroupObject>> MenuStore::getComboCategorybyCategoryId(qint64 id)
{
    co_return comboGroup->get(id);
}

std::vector<ComboGroupObject> MenuStore::getComboGroupbyComboId(qint64 comboId)
{
    return comboGroup->query(ComboGroupObject_::comboId.equals(comboId) & ComboGroupObject_::isDelete.equals(0))
        .build()
        .find();
}

std::vector<ProductsComboObject> MenuStore::getComboForProduct(qint64 productId)
{
    return productComboMappingObject
        ->query(ProductsComboObject_::productId.equals(productId) & ProductsComboObject_::isDelete.equals(0))
        .build()
        .find();
}

std::optional<ComboObject> MenuStore::findFirstComboCore(const std::vector<ComboGroupObject> &chosenGroups)
{
    if (chosenGroups.empty()) throw std::invalid_argument("findFirstComboCore: no combo group chosen");
    return comboCore->query(ComboObject_::comboId.equals(chosenGroups.front().comboId)).build().findFirst();
}

std::optional<ComboObject> MenuStore::getcomboById(qint64 comboId)
{
    return comboCore->query(ComboObject_::comboId.equals(comboId) & ComboObject_::isDelete.equals(0))
        .build()
        .findFirst();
}

std::vector<ComboObject> MenuStore::getComboCoreFilteredWithCategory(const QString &search,
    std::optional<qint64> categoryId,
    bool isHidden)
{
    using P = ComboObject_;
    const QString text = search.trimmed();
    auto condition = P::isDelete.equals(0) & P::comboId.notOneOf(getExclusions(exclusionKeys::COMBOS));
    if (categoryId) condition = condition & P::combo_cat_id.equals(*categoryId);
    if (!text.isEmpty()) condition = condition & P::comboName.contains(text, Case::Insensitive);
    // Only the full list of the panel hides inactive combos.
    if (text.isEmpty() && !categoryId && isHidden) condition = condition & comboIsActive.equals(1);
    return comboCore->query(condition).build().find();
}

std::vector<ComboGroupProductObject> MenuStore::liveGroupProducts(qint64 groupId, bool excludeHidden)
{
    using P = ComboGroupProductObject_;
    auto condition = P::groupId.equals(groupId) & P::isDelete.equals(0);
    if (excludeHidden) condition = condition & P::productId.notOneOf(getExclusions(exclusionKeys::PRODUCT));
    std::vector<ComboGroupProductObject> rows = comboGroupProduct->query(condition).build().find();
    if (rows.empty()) return rows;

    std::vector<qint64> productIds;
    productIds.reserve(rows.size());
    for (const ComboGroupProductObject &r : rows) productIds.push_back(r.productId);
    QHash<qint64, ProductObject> byId;
    for (auto &p : products->getMany(productIds))
        if (p) byId.insert(p->id, std::move(*p));

    const bool dropHidden = excludeHidden && !Pref::getPrefBoolDef(QStringLiteral("use_delete_combo_items"), true);
    std::erase_if(rows, [&](const ComboGroupProductObject &r) {
        const auto it = byId.constFind(r.productId);
        // A product not downloaded yet keeps its row: the group still offers it.
        if (it == byId.cend()) return false;
        if (it->isDelete.value_or(0) == 1) return true;
        return dropHidden && it->isHidden.value_or(0) == 1;
    });
    return rows;
}

std::vector<ComboGroupProductObject> MenuStore::groupProductCategoryObjects(qint64 groupId)
{
    return liveGroupProducts(groupId, false);
}

std::vector<ComboGroupProductObject> MenuStore::groupProductCategoryObjectsExcludeHidden(qint64 groupId)
{
    return liveGroupProducts(groupId, true);
}

std::vector<PromotionsObject> MenuStore::promoCore(const std::vector<qint64> &promotionIds)
{
    using P = PromotionsObject_;
    return promotions->query(P::isInactive.equals(0) & P::isDelete.equals(0) & P::id.oneOf(promotionIds))
        .build()
        .find();
}

std::optional<PromotionsObject> MenuStore::promoCoreSingle(const std::optional<QString> &promotionId)
{
    if (!promotionId) return std::nullopt;
    bool ok = false;
    const qint64 id = promotionId->toLongLong(&ok);
    if (!ok) throw std::invalid_argument("promoCoreSingle: promotion id is not an integer: " + promotionId->toStdString());
    return promotions->get(id);
}

std::vector<PromotionRulesObject> MenuStore::getPromoRules(qint64 promotionId)
{
    return promotionRules
        ->query(PromotionRulesObject_::promoId.equals(promotionId) & PromotionRulesObject_::isDelete.equals(0))
        .build()
        .find();
}

std::vector<PromotionRulesObject> MenuStore::getPromoForTheProduct()
{
    return promotionRules->query(PromotionRulesObject_::isDelete.equals(0)).build().find();
}

std::vector<CustomerPromotions> MenuStore::getAllLiveCustomerPromotions()
{
    return customerPromotionBox
        ->query(CustomerPromotions_::is_delete.equals(false) & CustomerPromotions_::enabled.equals(true))
        .build()
        .find();
}

QCoro::Task<std::vector<PriceTagObject>> MenuStore::getPriceTags()
{
    co_return priceTags->query(PriceTagObject_::isDelete.equals(0)).build().find();
}

std::optional<PriceTagObject> MenuStore::getSinglePriceTag(qint64 id) { return priceTags->get(id); }

QCoro::Task<std::vector<ProductPriceTagObject>> MenuStore::getProductPriceTagByTagId(qint64 priceTagId)
{
    co_return getProductPriceTagByTagIdSync(priceTagId);
}

QCoro::Task<std::optional<ProductPriceTagObject>>
MenuStore::getProductPriceTagByTagIdAndProductId(qint64 priceTagId, qint64 productId)
{
    co_return getProductPriceTagByTagIdSingle(priceTagId, productId);
}

std::optional<ProductPriceTagObject> MenuStore::getProductPriceTagByTagIdSingle(qint64 priceTagId,
    qint64 productId)
{
    return productPriceTag
        ->query(ProductPriceTagObject_::pricetagsId.equals(priceTagId) & ProductPriceTagObject_::productId.equals(productId))
        .build()
        .findFirst();
}

QCoro::Task<std::vector<DiscountObject>> MenuStore::getDiscounts()
{
    co_return discount->query(DiscountObject_::isDelete.equals(0)).build().find();
}

std::vector<SurchargeObject> MenuStore::getSurchargesOther()
{
    using P = SurchargeObject_;
    return surchargeBox
        ->query(P::isAutomatic.equals(0) & P::isDelete.equals(0) & P::id.notOneOf(getExclusions(exclusionKeys::SURCHARGE)))
        .build()
        .find();
}

QCoro::Task<std::vector<VoidReasonObject>> MenuStore::getVoidReasons()
{
    co_return voidReasons->query(VoidReasonObject_::isDelete.equals(0)).build().find();
}

std::vector<QuickNoteRoot> MenuStore::getquickNote()
{
    return quickNote->query(QuickNoteRoot_::isDelete.equals(0)).build().find();
}

std::vector<MembershipModel> MenuStore::getAllMembership() { return membership->getAll(); }

std::vector<ProductPriceTagObject> MenuStore::getProductPriceTagByTagIdSync(qint64 priceTagId)
{
    return productPriceTag->query(ProductPriceTagObject_::pricetagsId.equals(priceTagId)).build().find();
}

quint32 MenuStore::productPriceTagEntityId() const { return productPriceTag->entityId(); }
quint32 MenuStore::sizesEntityId() const { return sizes->entityId(); }
