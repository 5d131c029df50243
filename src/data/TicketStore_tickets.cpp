// Stored tickets and their lines as the cart lines every screen works with.
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "data/DataSeams.h"
#include "platform/Get.h"
#include "platform/Spawn.h"

#include <QHash>
#include <QPointer>
#include <algorithm>

namespace {
using Json = nlohmann::ordered_json;

// Combo lines first, grouped by batch in ascending text; the rest after, in
// store order (the sort is stable).
bool comboBatchBefore(const OrderObject &a, const OrderObject &b)
{
    if (a.comboBatchId == b.comboBatchId) return false;
    if (!a.comboBatchId) return false;
    if (!b.comboBatchId) return true;
    return *a.comboBatchId < *b.comboBatchId;
}

ModifierModel cartModifier(const OrderModifierObject &row)
{
    ModifierModel m;
    m.id = row.modifierId;
    m.quantity = row.modifierCount;
    m.name = row.modifier;
    m.price = row.price;
    m.ordermodifierId = row.ordermodifierId;
    return m;
}

// What a line whose product is not stored shows until the product arrives.
ProductObject standInProduct(const OrderObject &line)
{
    ProductObject p;
    p.id = line.productId;
    p.name = QStringLiteral("Item") + QString::number(line.productId);
    p.salePrice = line.tempRate;
    // Filled as a downloaded product would be, so the line's JSON form reads back.
    p.cost = 0.0;
    p.createdAt = p.updatedAt = DateValue::fromEpochMs(line.updateAt);
    return p;
}
}  // namespace

std::vector<OrderObject> TicketStore::getOrdersByTicketIdsync(const QString &ticketId)
{
    return orders->query(OrderObject_::ticketId.equals(ticketId)).build().find();
}

std::vector<OrderObject> TicketStore::getOrdersByTicketId(const QString &ticketId)
{
    return getOrdersByTicketIdsync(ticketId);
}

std::vector<OrderObject> TicketStore::getOrdersByTicketIdSync(const QString &ticketId)
{
    return getOrdersByTicketIdsync(ticketId);
}

std::optional<PriceTagObject> TicketStore::priceTag(qint64 id)
{
    try {
        return priceTags->get(id);
    } catch (const std::exception &e) {
        qWarning().noquote() << "price tag not readable:" << e.what();
        return std::nullopt;
    }
}

std::vector<OrderModel> TicketStore::getTickets(const QString &ticketId)
{
    std::vector<OrderObject> lines = getOrdersByTicketIdsync(ticketId);
    std::stable_sort(lines.begin(), lines.end(), comboBatchBefore);
    if (lines.empty()) return {};

    // Three batched reads for the whole ticket instead of three per line.
    QStringList orderIds;
    std::vector<qint64> productIds, tagIds;
    for (const OrderObject &l : lines) {
        orderIds << l.orderId;
        productIds.push_back(l.productId);
        if (l.tagId) tagIds.push_back(*l.tagId);
    }
    QHash<QString, QList<ModifierModel>> modifiersByLine;
    for (const OrderModifierObject &row :
        orderModifier->query(OrderModifierObject_::orderId.oneOf(orderIds)).build().find())
        modifiersByLine[row.orderId].append(cartModifier(row));
    QHash<qint64, ProductObject> productsById;
    for (auto &p : products->getMany(productIds))
        if (p) productsById.insert(p->id, std::move(*p));
    QHash<qint64, PriceTagObject> tagsById;
    if (!tagIds.empty()) {
        try {
            for (auto &t : priceTags->getMany(tagIds))
                if (t) tagsById.insert(t->id, std::move(*t));
        } catch (const std::exception &e) {
            qWarning().noquote() << "price tags not readable:" << e.what();
        }
    }

    std::vector<OrderModel> out;
    out.reserve(lines.size());
    QSet<qint64> missing;
    for (const OrderObject &l : lines) {
        OrderModel m;
        m.id = l.orderId;
        m.count = l.productCount;
        m.voidItem = l.voidItem;
        m.voidReason = l.voidReason;
        m.kitchenNote = l.kitchenNote;
        m.batch = l.batch;
        m.notePrice = l.notePrice;
        m.rateOfDiscount = l.rateOfDiscount;
        m.tempRate = l.tempRate;
        if (auto it = productsById.constFind(l.productId); it != productsById.cend()) {
            m.menu = *it;
        } else {
            m.menu = standInProduct(l);
            missing.insert(l.productId);
        }
        m.printKot = l.kotPrint;
        m.createBy = l.createBy;
        if (l.tagId) {
            if (auto it = tagsById.constFind(*l.tagId); it != tagsById.cend()) m.tag = *it;
        }
        m.size = l.size;
        m.sizeId = l.sizeId;
        m.modifiers = modifiersByLine.value(l.orderId);
        m.paidCount = l.paidcount;
        m.refund = l.refund.value_or(0);
        m.promoId = l.promoId;
        m.comboId = l.comboId;
        m.comboBatch = l.comboBatchId;
        m.typeOfWalletDiscount = l.typeOfWalletDiscount;
        m.walletPointsConsumed = l.walletPointsConsumed;
        out.push_back(std::move(m));
    }
    for (qint64 id : missing) startProductDownload(id);
    return out;
}

void TicketStore::startProductDownload(qint64 productId)
{
    if (m_productDownloads.contains(productId)) return;
    m_productDownloads.insert(productId);
    spawn(
        [](QPointer<TicketStore> self, qint64 id) -> QCoro::Task<void> {
            try {
                co_await self->getUnloadedOrder(id);
            } catch (const std::exception &e) {
                qWarning().noquote() << "missing product not stored:" << e.what();
            }
            if (self) self->m_productDownloads.remove(id);
        }(QPointer<TicketStore>(this), productId),
        QStringLiteral("missing product download"));
}

QCoro::Task<std::optional<ProductObject>> TicketStore::getUnloadedOrder(qint64 productId)
{
    auto *sync = Get::find<SingleProductDownload>();
    if (!sync) co_return std::nullopt;
    QPointer<TicketStore> alive(this);
    std::optional<ProductObject> product = co_await sync->singleProduct(QString::number(productId));
    if (!product || !alive) co_return std::nullopt;
    products->put(*product);
    insertLog(loggerAction::Insert, loggerArea::Product, Json{{"method", "getUnloadedOrder"}}, product->toJson());
    if (auto *kds = Get::find<KitchenDisplayReload>()) kds->loadData();
    co_return product;
}

QCoro::Task<std::optional<TicketsObject>> TicketStore::getTicketById(QString ticketId)
{
    co_return tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirst();
}

QCoro::Task<std::optional<TicketsObject>> TicketStore::getTicketByIdSync(QString ticketId)
{
    return getTicketById(std::move(ticketId));
}

QCoro::Task<std::optional<TicketsObject>> TicketStore::getTicketByIdAsync(QString ticketId)
{
    co_return co_await tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirstAsync();
}

std::vector<OrderModifierObject> TicketStore::getOrderModifiersByOrderId(const QString &orderId)
{
    return orderModifier->query(OrderModifierObject_::orderId.equals(orderId)).build().find();
}
