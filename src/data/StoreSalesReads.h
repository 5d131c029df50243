#pragma once
// The store reads of the sales records, the cart line and the totals helpers,
// answered by the data gateway. Registered in the locator while the store is
// open; once the gateway is gone it answers as an empty store would.
#include "sales/SalesReadModel.h"

#include <QPointer>

class DatabaseController;

class StoreSalesReads : public SalesReadModel {
public:
    explicit StoreSalesReads(DatabaseController &gateway);

    QList<OrderObject> getOrdersByTicketIdSync(const QString &ticketId) const override;
    QList<OrderModel> getTickets(const QString &ticketId) const override;
    QList<SurchargeObject> getSurcharges() const override;
    std::optional<ProductPriceTagObject> getProductPriceTagByTagIdSingle(qint64 priceTagId,
        qint64 productId) const override;
    std::optional<ComboObject> comboCoreSingle(const QString &comboId) const override;
    std::optional<CategoryObject> getCategoryByCategoryId(qint64 categoryId) const override;
    std::optional<SubCategoryObject> getSubCategoryById(qint64 subCategoryId) const override;
    std::optional<ModifiersObject> getModifierById(qint64 modifierId) const override;

private:
    QPointer<DatabaseController> m_gateway;
};
