#pragma once
// The store reads and the one write the cart makes, so that the cart stands
// on an interface and not on the gateway itself. The terminal's
// implementation is data/StoreCatalogPort over DatabaseController; the
// cart's tests run that one on a temporary store.
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/SizesObject.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <vector>

class CatalogPort {
public:
    virtual ~CatalogPort() = default;

    // Order entry.
    // Live sizes, less those the setting "SIZES_TO_HIDE" names.
    virtual QCoro::Task<std::vector<SizesObject>> getSizeByProduct(qint64 productId) = 0;
    // The first product whose code is exactly the text.
    virtual std::optional<ProductObject> findProductByCode(const QString &code) = 0;
    // The product with that id, deleted or not.
    virtual std::optional<ProductObject> getFoodById(qint64 productId) = 0;
    virtual QCoro::Task<std::optional<ProductPriceTagObject>> getProductPriceTagByTagIdAndProductId(qint64 priceTagId,
        qint64 productId) = 0;
    // The product's groups, by category position, with the size's exclusions.
    virtual std::vector<ModifierGroup> getModifierGroups(qint64 categoryId, qint64 productId,
        std::optional<qint64> sizeId) = 0;
    // The first category with that key, deleted or not.
    virtual std::optional<ModifierCategoryObject> getModifierCategoy(qint64 modicatId) = 0;

    // Price tags.
    virtual QCoro::Task<std::vector<PriceTagObject>> getPriceTags() = 0;
    virtual std::optional<PriceTagObject> getSinglePriceTag(qint64 id) = 0;
    virtual QCoro::Task<std::vector<ProductPriceTagObject>> getProductPriceTagByTagId(qint64 priceTagId) = 0;

    // Promotions, as a fresh read of the store gives them.
    // Every rule not deleted, of every promotion, in store order.
    virtual std::vector<PromotionRulesObject> getPromoForTheProduct() = 0;
    // The promotions with those ids that are neither inactive nor deleted, in store order.
    virtual std::vector<PromotionsObject> promoCore(const std::vector<qint64> &promotionIds) = 0;
    // The promotion's rules not deleted, in store order.
    virtual std::vector<PromotionRulesObject> getPromoRules(qint64 promotionId) = 0;

    // Combos. "Not excluded" is read afresh from the terminal's data exclusions.
    // Groupings not deleted, active, not excluded; store order.
    virtual QCoro::Task<std::vector<ComboCategoryGroupingObject>> getComboCategoryGrouping() = 0;
    // Groupings not deleted and not excluded, active or not; store order.
    virtual QCoro::Task<std::vector<ComboCategoryGroupingObject>> allComboCategoryGroupingAll() = 0;
    // Combos not deleted and not excluded, of the grouping when given, whose
    // name contains the text (ignoring case) when it is not blank.
    virtual std::vector<ComboObject> getComboCoreFilteredWithCategory(const QString &search,
        std::optional<qint64> groupingId) = 0;
    // None for none, for "null" and for a combo not stored.
    virtual std::optional<ComboObject> comboCoreSingle(const std::optional<QString> &comboId) = 0;
    // The combo's groups not deleted, in store order.
    virtual std::vector<ComboGroupObject> getComboGroupbyComboId(qint64 comboId) = 0;
    // The group with that id, deleted or not.
    virtual QCoro::Task<std::optional<ComboGroupObject>> getComboCategorybyCategoryId(qint64 groupId) = 0;
    // The group's products not deleted, less those whose product is deleted.
    virtual std::vector<ComboGroupProductObject> groupProductCategoryObjects(qint64 groupId) = 0;
    // The same less excluded products, and less hidden ones when
    // "use_delete_combo_items" is off.
    virtual std::vector<ComboGroupProductObject> groupProductCategoryObjectsExcludeHidden(qint64 groupId) = 0;
    // The first row of that product in that group, deleted or not.
    virtual std::optional<ComboGroupProductObject> getComboGroupProduct(qint64 productId, qint64 groupId) = 0;
    // The product ids this terminal excludes.
    virtual std::vector<qint64> getExcludedProducts() = 0;
    // The stored product with that id, deleted or not.
    virtual std::optional<ProductObject> productByIdSync(qint64 productId) = 0;

    // Customer promotions: enabled, not deleted, in store order.
    virtual std::vector<CustomerPromotions> getAllLiveCustomerPromotions() = 0;

    // The ticket on screen and its customer.
    virtual QCoro::Task<std::optional<TicketsObject>> getTicketById(QString ticketId) = 0;
    virtual std::vector<OrderModel> getTickets(const QString &ticketId) = 0;
    virtual QCoro::Task<std::optional<CustomerObject>> getCustomerById(std::optional<QString> customerId) = 0;
    // Stores the customer in place of the row with its customerId; its isSync
    // is stored as given.
    virtual QCoro::Task<void> updateCustomer(QString customerId, CustomerObject customer) = 0;
};
