#pragma once
// The synchronous store reads that the sales records, the cart line and the
// totals helpers need. The data-access gateway implements it on the store and
// registers it in the locator (Get::put<SalesReadModel>); the helpers find it
// there when no reader is passed. With none registered they answer as an
// empty store would (no lines, no surcharge, no tag price, no combo).
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/SubCategoryObject.h"
#include "catalogue/SurchargeObject.h"
#include "sales/OrderObject.h"

#include <QList>
#include <optional>

// The cart line stands above the records; only its name is needed here.
struct OrderModel;

class SalesReadModel {
public:
    virtual ~SalesReadModel() = default;

    // Every stored order line whose ticketId equals the given one (voided ones included).
    virtual QList<OrderObject> getOrdersByTicketIdSync(const QString &ticketId) const = 0;
    // The ticket's stored lines as cart lines with their modifiers, product and tag.
    virtual QList<OrderModel> getTickets(const QString &ticketId) const = 0;
    // Automatic, not deleted and not excluded for this terminal, in store order.
    virtual QList<SurchargeObject> getSurcharges() const = 0;
    // The first price of a product under a price tag.
    virtual std::optional<ProductPriceTagObject> getProductPriceTagByTagIdSingle(qint64 priceTagId, qint64 productId) const = 0;
    // The stored combo whose comboId is the decimal text given.
    virtual std::optional<ComboObject> comboCoreSingle(const QString &comboId) const = 0;
    virtual std::optional<CategoryObject> getCategoryByCategoryId(qint64 categoryId) const = 0;
    virtual std::optional<SubCategoryObject> getSubCategoryById(qint64 subCategoryId) const = 0;
    virtual std::optional<ModifiersObject> getModifierById(qint64 modifierId) const = 0;

    // The registered reader, or nullptr.
    static const SalesReadModel *current();
    // `given` when not null, else the registered reader.
    static const SalesReadModel *orCurrent(const SalesReadModel *given) { return given ? given : current(); }
};
