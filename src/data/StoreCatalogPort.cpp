#include "data/StoreCatalogPort.h"

#include "catalogue/DataExlusionObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "data/StoreBoxes.h"

#include <algorithm>

StoreCatalogPort::~StoreCatalogPort() { QObject::disconnect(m_watch); }

const StoreCatalogPort::LivePromotions &StoreCatalogPort::livePromotions()
{
    objectstore::Store &store = m_db.store();
    if (m_watched != &store) {
        // A store opened again starts with nothing kept.
        QObject::disconnect(m_watch);
        m_live.reset();
        const quint32 promotionBox = StoreBoxes::of(m_db).promotions->entityId();
        const quint32 ruleBox = StoreBoxes::of(m_db).promotionRules->entityId();
        // The signal comes synchronously after each commit, so no match can
        // see a list older than the store.
        m_watch = QObject::connect(&store, &objectstore::Store::changed, &store, [this, promotionBox, ruleBox](quint32 box) {
            if (box == promotionBox || box == ruleBox) m_live.reset();
        });
        m_watched = &store;
    }
    if (!m_live) {
        using P = PromotionsObject_;
        LivePromotions live;
        live.rules = m_db.menu().getPromoForTheProduct();
        live.promotions = StoreBoxes::of(m_db).promotions->query(P::isInactive.equals(0) & P::isDelete.equals(0)).build().find();
        for (const PromotionRulesObject &rule : live.rules) live.rulesOf[rule.promoId].push_back(rule);
        m_live = std::move(live);
    }
    return *m_live;
}

std::vector<PromotionRulesObject> StoreCatalogPort::getPromoForTheProduct() { return livePromotions().rules; }

std::vector<PromotionsObject> StoreCatalogPort::promoCore(const std::vector<qint64> &promotionIds)
{
    std::vector<PromotionsObject> found;
    for (const PromotionsObject &promotion : livePromotions().promotions)
        if (std::find(promotionIds.begin(), promotionIds.end(), promotion.id) != promotionIds.end())
            found.push_back(promotion);
    return found;
}

std::vector<PromotionRulesObject> StoreCatalogPort::getPromoRules(qint64 promotionId)
{
    const LivePromotions &live = livePromotions();
    const auto it = live.rulesOf.find(promotionId);
    return it == live.rulesOf.end() ? std::vector<PromotionRulesObject>() : it->second;
}

std::optional<ProductObject> StoreCatalogPort::getFoodById(qint64 productId) { return m_db.menu().getFoodById(productId); }

QCoro::Task<std::vector<SizesObject>> StoreCatalogPort::getSizeByProduct(qint64 productId)
{
    co_return co_await m_db.menu().getSizeByProduct(productId);
}

std::optional<ProductObject> StoreCatalogPort::findProductByCode(const QString &code)
{
    return m_db.menu().findProductByCode(code);
}

QCoro::Task<std::optional<ProductPriceTagObject>> StoreCatalogPort::getProductPriceTagByTagIdAndProductId(
    qint64 priceTagId, qint64 productId)
{
    co_return co_await m_db.menu().getProductPriceTagByTagIdAndProductId(priceTagId, productId);
}

std::vector<ModifierGroup> StoreCatalogPort::getModifierGroups(qint64 categoryId, qint64 productId,
    std::optional<qint64> sizeId)
{
    return m_db.menu().getModifierGroups(categoryId, productId, sizeId);
}

std::optional<ModifierCategoryObject> StoreCatalogPort::getModifierCategoy(qint64 modicatId)
{
    return m_db.menu().getModifierCategoy(modicatId);
}

QCoro::Task<std::vector<PriceTagObject>> StoreCatalogPort::getPriceTags() { co_return co_await m_db.menu().getPriceTags(); }

std::optional<PriceTagObject> StoreCatalogPort::getSinglePriceTag(qint64 id) { return m_db.menu().getSinglePriceTag(id); }

QCoro::Task<std::vector<ProductPriceTagObject>> StoreCatalogPort::getProductPriceTagByTagId(qint64 priceTagId)
{
    co_return co_await m_db.menu().getProductPriceTagByTagId(priceTagId);
}

QCoro::Task<std::vector<ComboCategoryGroupingObject>> StoreCatalogPort::getComboCategoryGrouping()
{
    co_return co_await m_db.menu().getComboCategoryGrouping();
}

QCoro::Task<std::vector<ComboCategoryGroupingObject>> StoreCatalogPort::allComboCategoryGroupingAll()
{
    co_return co_await m_db.menu().allComboCategoryGroupingAll();
}

std::vector<ComboObject> StoreCatalogPort::getComboCoreFilteredWithCategory(const QString &search,
    std::optional<qint64> groupingId)
{
    return m_db.menu().getComboCoreFilteredWithCategory(search, groupingId);
}

std::optional<ComboObject> StoreCatalogPort::comboCoreSingle(const std::optional<QString> &comboId)
{
    try {
        return m_db.menu().comboCoreSingle(comboId);
    } catch (const std::invalid_argument &) {
        // A line's combo id that is not a number names no stored combo.
        return std::nullopt;
    }
}

std::vector<ComboGroupObject> StoreCatalogPort::getComboGroupbyComboId(qint64 comboId)
{
    return m_db.menu().getComboGroupbyComboId(comboId);
}

QCoro::Task<std::optional<ComboGroupObject>> StoreCatalogPort::getComboCategorybyCategoryId(qint64 groupId)
{
    co_return co_await m_db.menu().getComboCategorybyCategoryId(groupId);
}

std::vector<ComboGroupProductObject> StoreCatalogPort::groupProductCategoryObjects(qint64 groupId)
{
    return m_db.menu().groupProductCategoryObjects(groupId);
}

std::vector<ComboGroupProductObject> StoreCatalogPort::groupProductCategoryObjectsExcludeHidden(qint64 groupId)
{
    return m_db.menu().groupProductCategoryObjectsExcludeHidden(groupId);
}

std::optional<ComboGroupProductObject> StoreCatalogPort::getComboGroupProduct(qint64 productId, qint64 groupId)
{
    using P = ComboGroupProductObject_;
    return StoreBoxes::of(m_db).comboGroupProduct->query(P::productId.equals(productId) & P::groupId.equals(groupId)).build().findFirst();
}

std::vector<qint64> StoreCatalogPort::getExcludedProducts() { return m_db.menu().getExclusions(exclusionKeys::PRODUCT); }

std::optional<ProductObject> StoreCatalogPort::productByIdSync(qint64 productId) { return m_db.menu().productByIdSync(productId); }

std::vector<CustomerPromotions> StoreCatalogPort::getAllLiveCustomerPromotions()
{
    return m_db.menu().getAllLiveCustomerPromotions();
}

QCoro::Task<std::optional<TicketsObject>> StoreCatalogPort::getTicketById(QString ticketId)
{
    co_return co_await m_db.tickets().getTicketById(ticketId);
}

std::vector<OrderModel> StoreCatalogPort::getTickets(const QString &ticketId) { return m_db.tickets().getTickets(ticketId); }

QCoro::Task<std::optional<CustomerObject>> StoreCatalogPort::getCustomerById(std::optional<QString> customerId)
{
    co_return co_await m_db.people().getCustomerById(customerId);
}

QCoro::Task<void> StoreCatalogPort::updateCustomer(QString customerId, CustomerObject customer)
{
    co_await m_db.people().updateCustomer(customerId, customer);
}
