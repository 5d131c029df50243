#pragma once
// The cart's store reads, answered by the data gateway.
#include "cart/CatalogPort.h"

class DatabaseController;

class StoreCatalogPort : public CatalogPort {
public:
    explicit StoreCatalogPort(DatabaseController &gateway) : m_db(gateway) {}

    QCoro::Task<std::vector<SizesObject>> getSizeByProduct(qint64 productId) override;
    std::optional<ProductObject> findProductByCode(const QString &code) override;
    QCoro::Task<std::optional<ProductPriceTagObject>> getProductPriceTagByTagIdAndProductId(qint64 priceTagId,
        qint64 productId) override;
    std::vector<ModifierGroup> getModifierGroups(qint64 categoryId, qint64 productId,
        std::optional<qint64> sizeId) override;
    std::optional<ModifierCategoryObject> getModifierCategoy(qint64 modicatId) override;
    QCoro::Task<std::vector<PriceTagObject>> getPriceTags() override;
    std::optional<PriceTagObject> getSinglePriceTag(qint64 id) override;
    QCoro::Task<std::vector<ProductPriceTagObject>> getProductPriceTagByTagId(qint64 priceTagId) override;
    std::vector<CustomerPromotions> getAllLiveCustomerPromotions() override;
    QCoro::Task<std::optional<TicketsObject>> getTicketById(QString ticketId) override;
    std::vector<OrderModel> getTickets(const QString &ticketId) override;
    QCoro::Task<std::optional<CustomerObject>> getCustomerById(std::optional<QString> customerId) override;
    QCoro::Task<void> updateCustomer(QString customerId, CustomerObject customer) override;

private:
    DatabaseController &m_db;
};
