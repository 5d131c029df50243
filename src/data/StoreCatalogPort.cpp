#include "data/StoreCatalogPort.h"

#include "data/DatabaseController.h"

QCoro::Task<std::vector<SizesObject>> StoreCatalogPort::getSizeByProduct(qint64 productId)
{
    co_return co_await m_db.getSizeByProduct(productId);
}

std::optional<ProductObject> StoreCatalogPort::findProductByCode(const QString &code)
{
    return m_db.findProductByCode(code);
}

QCoro::Task<std::optional<ProductPriceTagObject>> StoreCatalogPort::getProductPriceTagByTagIdAndProductId(
    qint64 priceTagId, qint64 productId)
{
    co_return co_await m_db.getProductPriceTagByTagIdAndProductId(priceTagId, productId);
}

std::vector<ModifierGroup> StoreCatalogPort::getModifierGroups(qint64 categoryId, qint64 productId,
    std::optional<qint64> sizeId)
{
    return m_db.getModifierGroups(categoryId, productId, sizeId);
}

std::optional<ModifierCategoryObject> StoreCatalogPort::getModifierCategoy(qint64 modicatId)
{
    return m_db.getModifierCategoy(modicatId);
}

QCoro::Task<std::vector<PriceTagObject>> StoreCatalogPort::getPriceTags() { co_return co_await m_db.getPriceTags(); }

std::optional<PriceTagObject> StoreCatalogPort::getSinglePriceTag(qint64 id) { return m_db.getSinglePriceTag(id); }

QCoro::Task<std::vector<ProductPriceTagObject>> StoreCatalogPort::getProductPriceTagByTagId(qint64 priceTagId)
{
    co_return co_await m_db.getProductPriceTagByTagId(priceTagId);
}

std::vector<CustomerPromotions> StoreCatalogPort::getAllLiveCustomerPromotions()
{
    return m_db.getAllLiveCustomerPromotions();
}

QCoro::Task<std::optional<TicketsObject>> StoreCatalogPort::getTicketById(QString ticketId)
{
    co_return co_await m_db.getTicketById(ticketId);
}

std::vector<OrderModel> StoreCatalogPort::getTickets(const QString &ticketId) { return m_db.getTickets(ticketId); }

QCoro::Task<std::optional<CustomerObject>> StoreCatalogPort::getCustomerById(std::optional<QString> customerId)
{
    co_return co_await m_db.getCustomerById(customerId);
}

QCoro::Task<void> StoreCatalogPort::updateCustomer(QString customerId, CustomerObject customer)
{
    co_await m_db.updateCustomer(customerId, customer);
}
