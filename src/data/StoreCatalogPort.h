#pragma once
// The cart's store reads, answered by the data gateway. The live promotions
// and rules are read once and kept until the store reports a write to either
// box: a promotion match runs on every cart change, and each would otherwise
// read both boxes whole.
#include "data/CatalogPort.h"

#include <QObject>
#include <QPointer>
#include <map>

class DatabaseController;
namespace objectstore {
class Store;
}

class StoreCatalogPort : public CatalogPort {
public:
    explicit StoreCatalogPort(DatabaseController &gateway) : m_db(gateway) {}
    ~StoreCatalogPort() override;

    QCoro::Task<std::vector<SizesObject>> getSizeByProduct(qint64 productId) override;
    std::optional<ProductObject> findProductByCode(const QString &code) override;
    std::optional<ProductObject> getFoodById(qint64 productId) override;
    QCoro::Task<std::optional<ProductPriceTagObject>> getProductPriceTagByTagIdAndProductId(qint64 priceTagId,
        qint64 productId) override;
    std::vector<ModifierGroup> getModifierGroups(qint64 categoryId, qint64 productId,
        std::optional<qint64> sizeId) override;
    std::optional<ModifierCategoryObject> getModifierCategoy(qint64 modicatId) override;
    QCoro::Task<std::vector<PriceTagObject>> getPriceTags() override;
    std::optional<PriceTagObject> getSinglePriceTag(qint64 id) override;
    QCoro::Task<std::vector<ProductPriceTagObject>> getProductPriceTagByTagId(qint64 priceTagId) override;
    std::vector<PromotionRulesObject> getPromoForTheProduct() override;
    std::vector<PromotionsObject> promoCore(const std::vector<qint64> &promotionIds) override;
    std::vector<PromotionRulesObject> getPromoRules(qint64 promotionId) override;
    QCoro::Task<std::vector<ComboCategoryGroupingObject>> getComboCategoryGrouping() override;
    QCoro::Task<std::vector<ComboCategoryGroupingObject>> allComboCategoryGroupingAll() override;
    std::vector<ComboObject> getComboCoreFilteredWithCategory(const QString &search,
        std::optional<qint64> groupingId) override;
    std::optional<ComboObject> comboCoreSingle(const std::optional<QString> &comboId) override;
    std::vector<ComboGroupObject> getComboGroupbyComboId(qint64 comboId) override;
    QCoro::Task<std::optional<ComboGroupObject>> getComboCategorybyCategoryId(qint64 groupId) override;
    std::vector<ComboGroupProductObject> groupProductCategoryObjects(qint64 groupId) override;
    std::vector<ComboGroupProductObject> groupProductCategoryObjectsExcludeHidden(qint64 groupId) override;
    std::optional<ComboGroupProductObject> getComboGroupProduct(qint64 productId, qint64 groupId) override;
    std::vector<qint64> getExcludedProducts() override;
    std::optional<ProductObject> productByIdSync(qint64 productId) override;
    std::vector<CustomerPromotions> getAllLiveCustomerPromotions() override;
    QCoro::Task<std::optional<TicketsObject>> getTicketById(QString ticketId) override;
    std::vector<OrderModel> getTickets(const QString &ticketId) override;
    QCoro::Task<std::optional<CustomerObject>> getCustomerById(std::optional<QString> customerId) override;
    QCoro::Task<void> updateCustomer(QString customerId, CustomerObject customer) override;

private:
    struct LivePromotions {
        std::vector<PromotionRulesObject> rules;                      // store order
        std::vector<PromotionsObject> promotions;                     // active ones, store order
        std::map<qint64, std::vector<PromotionRulesObject>> rulesOf;  // by promotion, store order
    };
    const LivePromotions &livePromotions();

    DatabaseController &m_db;
    std::optional<LivePromotions> m_live;
    QPointer<objectstore::Store> m_watched;
    QMetaObject::Connection m_watch;
};
