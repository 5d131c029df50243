#pragma once
// The store reads and the one write the cart makes, so that the cart stands
// on an interface and not on the gateway itself. The terminal's
// implementation is data/StoreCatalogPort over DatabaseController; the
// cart's tests run that one on a temporary store.
#include "cart/OrderModel.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/SizesObject.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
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
