#include "data/StoreSalesReads.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "data/StoreBoxes.h"
#include "sales/OrderModel.h"
#include "sales/OrderObject.h"

namespace {
template <class T>
QList<T> toList(std::vector<T> v)
{
    return QList<T>(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
}
}  // namespace

StoreSalesReads::StoreSalesReads(DatabaseController &gateway) : m_gateway(&gateway) {}

QList<OrderObject> StoreSalesReads::getOrdersByTicketIdSync(const QString &ticketId) const
{
    return m_gateway ? toList(m_gateway->tickets().getOrdersByTicketIdsync(ticketId)) : QList<OrderObject>();
}

QList<OrderModel> StoreSalesReads::getTickets(const QString &ticketId) const
{
    return m_gateway ? toList(m_gateway->tickets().getTickets(ticketId)) : QList<OrderModel>();
}

QList<SurchargeObject> StoreSalesReads::getSurcharges() const
{
    return m_gateway ? toList(m_gateway->menu().getSurcharges()) : QList<SurchargeObject>();
}

std::optional<ProductPriceTagObject> StoreSalesReads::getProductPriceTagByTagIdSingle(qint64 priceTagId,
    qint64 productId) const
{
    return m_gateway ? m_gateway->menu().getProductPriceTagByTagIdSingle(priceTagId, productId) : std::nullopt;
}

std::optional<ComboObject> StoreSalesReads::comboCoreSingle(const QString &comboId) const
{
    if (!m_gateway) return std::nullopt;
    return m_gateway->menu().comboCoreSingle(comboId.isNull() ? std::nullopt : std::optional<QString>(comboId));
}

std::optional<CategoryObject> StoreSalesReads::getCategoryByCategoryId(qint64 categoryId) const
{
    return m_gateway ? m_gateway->menu().getCategoryByCategoryId(categoryId) : std::nullopt;
}

std::optional<SubCategoryObject> StoreSalesReads::getSubCategoryById(qint64 subCategoryId) const
{
    return m_gateway ? m_gateway->menu().getSubCategoryById(subCategoryId) : std::nullopt;
}

std::optional<ModifiersObject> StoreSalesReads::getModifierById(qint64 modifierId) const
{
    return m_gateway ? m_gateway->menu().getModifierById(modifierId) : std::nullopt;
}
