// Read-only queries of order entry and the ticket lists: combos, promotions,
// price tags, the dialogs' short lists, tickets, lines and payments.
#include "data/DatabaseController.h"
#include "data/GatewayHelpers.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/DiscountObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/ProductsComboObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/QuickNoteRoot.h"
#include "catalogue/SurchargeObject.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/windcaveDataStore.h"

#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
using objectstore::Case;
using objectstore::Order;

// Properties queried here that the records' own handle lists do not name.
const objectstore::IntegerProperty<ComboObject> comboIsActive{13};

const QStringList openStatuses{QStringLiteral("UNPAID"), QStringLiteral("HOLD")};
const QStringList onlineTypes{QStringLiteral("ONLINE_DELIVERY"), QStringLiteral("ONLINE_TAKE_AWAY"),
    QStringLiteral("ONLINE_ORDER"), QStringLiteral("ONLINE_PICKUP")};

constexpr qint64 openTicketListLimit = 100;
// A ticket without payAt sorts as the oldest.
constexpr qint64 noTime = std::numeric_limits<qint64>::min();

using gateway::ms;
}  // namespace

// --- combos, promotions, price tags, short lists --------------------------------

QCoro::Task<std::vector<ComboCategoryGroupingObject>> DatabaseController::getComboCategoryGrouping()
{
    using P = ComboCategoryGroupingObject_;
    co_return comboCategoryGroupingObject
        ->query(P::isDelete.equals(0) & P::is_active.equals(1) & P::id.notOneOf(getExclusions(exclusionKeys::COMBO_CATEGORY)))
        .build()
        .find();
}

QCoro::Task<std::vector<ComboCategoryGroupingObject>> DatabaseController::allComboCategoryGroupingAll()
{
    using P = ComboCategoryGroupingObject_;
    co_return comboCategoryGroupingObject
        ->query(P::isDelete.equals(0) & P::id.notOneOf(getExclusions(exclusionKeys::COMBO_CATEGORY)))
        .build()
        .find();
}

QCoro::Task<std::optional<ComboGroupObject>> DatabaseController::getComboCategorybyCategoryId(qint64 id)
{
    co_return comboGroup->get(id);
}

std::vector<ComboGroupObject> DatabaseController::getComboGroupbyComboId(qint64 comboId)
{
    return comboGroup->query(ComboGroupObject_::comboId.equals(comboId) & ComboGroupObject_::isDelete.equals(0))
        .build()
        .find();
}

std::vector<ProductsComboObject> DatabaseController::getComboForProduct(qint64 productId)
{
    return productComboMappingObject
        ->query(ProductsComboObject_::productId.equals(productId) & ProductsComboObject_::isDelete.equals(0))
        .build()
        .find();
}

std::optional<ComboObject> DatabaseController::findFirstComboCore(const std::vector<ComboGroupObject> &chosenGroups)
{
    if (chosenGroups.empty()) throw std::invalid_argument("findFirstComboCore: no combo group chosen");
    return comboCore->query(ComboObject_::comboId.equals(chosenGroups.front().comboId)).build().findFirst();
}

std::optional<ComboObject> DatabaseController::getcomboById(qint64 comboId)
{
    return comboCore->query(ComboObject_::comboId.equals(comboId) & ComboObject_::isDelete.equals(0))
        .build()
        .findFirst();
}

std::vector<ComboObject> DatabaseController::getComboCoreFilteredWithCategory(const QString &search,
    std::optional<qint64> categoryId,
    bool isHidden)
{
    using P = ComboObject_;
    const QString text = search.trimmed();
    auto condition = P::isDelete.equals(0) & P::comboId.notOneOf(getExclusions(exclusionKeys::COMBOS));
    if (categoryId) condition = condition & P::combo_cat_id.equals(*categoryId);
    if (!text.isEmpty()) condition = condition & P::comboName.contains(text, Case::Insensitive);
    // Only the full list of the panel hides inactive combos.
    if (text.isEmpty() && !categoryId && isHidden) condition = condition & comboIsActive.equals(1);
    return comboCore->query(condition).build().find();
}

std::vector<ComboGroupProductObject> DatabaseController::liveGroupProducts(qint64 groupId, bool excludeHidden)
{
    using P = ComboGroupProductObject_;
    auto condition = P::groupId.equals(groupId) & P::isDelete.equals(0);
    if (excludeHidden) condition = condition & P::productId.notOneOf(getExclusions(exclusionKeys::PRODUCT));
    std::vector<ComboGroupProductObject> rows = comboGroupProduct->query(condition).build().find();
    if (rows.empty()) return rows;

    std::vector<qint64> productIds;
    productIds.reserve(rows.size());
    for (const ComboGroupProductObject &r : rows) productIds.push_back(r.productId);
    QHash<qint64, ProductObject> byId;
    for (auto &p : products->getMany(productIds))
        if (p) byId.insert(p->id, std::move(*p));

    const bool dropHidden = excludeHidden && !Pref::getPrefBoolDef(QStringLiteral("use_delete_combo_items"), true);
    std::erase_if(rows, [&](const ComboGroupProductObject &r) {
        const auto it = byId.constFind(r.productId);
        // A product not downloaded yet keeps its row: the group still offers it.
        if (it == byId.cend()) return false;
        if (it->isDelete.value_or(0) == 1) return true;
        return dropHidden && it->isHidden.value_or(0) == 1;
    });
    return rows;
}

std::vector<ComboGroupProductObject> DatabaseController::groupProductCategoryObjects(qint64 groupId)
{
    return liveGroupProducts(groupId, false);
}

std::vector<ComboGroupProductObject> DatabaseController::groupProductCategoryObjectsExcludeHidden(qint64 groupId)
{
    return liveGroupProducts(groupId, true);
}

std::vector<PromotionsObject> DatabaseController::promoCore(const std::vector<qint64> &promotionIds)
{
    using P = PromotionsObject_;
    return promotions->query(P::isInactive.equals(0) & P::isDelete.equals(0) & P::id.oneOf(promotionIds))
        .build()
        .find();
}

std::optional<PromotionsObject> DatabaseController::promoCoreSingle(const std::optional<QString> &promotionId)
{
    if (!promotionId) return std::nullopt;
    bool ok = false;
    const qint64 id = promotionId->toLongLong(&ok);
    if (!ok) throw std::invalid_argument("promoCoreSingle: promotion id is not an integer: " + promotionId->toStdString());
    return promotions->get(id);
}

std::vector<PromotionRulesObject> DatabaseController::getPromoRules(qint64 promotionId)
{
    return promotionRules
        ->query(PromotionRulesObject_::promoId.equals(promotionId) & PromotionRulesObject_::isDelete.equals(0))
        .build()
        .find();
}

std::vector<PromotionRulesObject> DatabaseController::getPromoForTheProduct()
{
    return promotionRules->query(PromotionRulesObject_::isDelete.equals(0)).build().find();
}

std::vector<CustomerPromotions> DatabaseController::getAllLiveCustomerPromotions()
{
    return customerPromotionBox
        ->query(CustomerPromotions_::is_delete.equals(false) & CustomerPromotions_::enabled.equals(true))
        .build()
        .find();
}

QCoro::Task<std::vector<PriceTagObject>> DatabaseController::getPriceTags()
{
    co_return priceTags->query(PriceTagObject_::isDelete.equals(0)).build().find();
}

std::optional<PriceTagObject> DatabaseController::getSinglePriceTag(qint64 id) { return priceTags->get(id); }

QCoro::Task<std::vector<ProductPriceTagObject>> DatabaseController::getProductPriceTagByTagId(qint64 priceTagId)
{
    co_return productPriceTag->query(ProductPriceTagObject_::pricetagsId.equals(priceTagId)).build().find();
}

QCoro::Task<std::optional<ProductPriceTagObject>>
DatabaseController::getProductPriceTagByTagIdAndProductId(qint64 priceTagId, qint64 productId)
{
    co_return getProductPriceTagByTagIdSingle(priceTagId, productId);
}

std::optional<ProductPriceTagObject> DatabaseController::getProductPriceTagByTagIdSingle(qint64 priceTagId,
    qint64 productId)
{
    return productPriceTag
        ->query(ProductPriceTagObject_::pricetagsId.equals(priceTagId) & ProductPriceTagObject_::productId.equals(productId))
        .build()
        .findFirst();
}

QCoro::Task<std::vector<DiscountObject>> DatabaseController::getDiscounts()
{
    co_return discount->query(DiscountObject_::isDelete.equals(0)).build().find();
}

std::vector<SurchargeObject> DatabaseController::getSurchargesOther()
{
    using P = SurchargeObject_;
    return surchargeBox
        ->query(P::isAutomatic.equals(0) & P::isDelete.equals(0) & P::id.notOneOf(getExclusions(exclusionKeys::SURCHARGE)))
        .build()
        .find();
}

QCoro::Task<std::vector<VoidReasonObject>> DatabaseController::getVoidReasons()
{
    co_return voidReasons->query(VoidReasonObject_::isDelete.equals(0)).build().find();
}

std::vector<QuickNoteRoot> DatabaseController::getquickNote()
{
    return quickNote->query(QuickNoteRoot_::isDelete.equals(0)).build().find();
}

std::vector<MembershipModel> DatabaseController::getAllMembership() { return membership->getAll(); }

// --- tickets, lines and payments -------------------------------------------------

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getUnpaidTicketsbyTable(qint64 tableId)
{
    co_return tickets
        ->query(TicketsObject_::ticketStatus.oneOf(openStatuses) & TicketsObject_::tableId.equals(tableId))
        .build()
        .find();
}

std::optional<TicketsObject> DatabaseController::getlastTicket()
{
    return tickets->query().order(TicketsObject_::id, Order::Descending).build().findFirst();
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getPayLaterTickets()
{
    co_return tickets->query(TicketsObject_::ticketStatus.equals(QStringLiteral("LATER")))
        .order(TicketsObject_::payAt)
        .build()
        .find();
}

QCoro::Task<qint64> DatabaseController::getfreeOrdersCount(QString customerId)
{
    co_return orders->query(OrderObject_::customerid.equals(customerId) & OrderObject_::customerPromoId.notNull())
        .build()
        .count();
}

QCoro::Task<std::vector<PaymentRecordObject>> DatabaseController::getPaymentRecords(QDateTime end, QDateTime start)
{
    co_return co_await filterPaymentsByDate(end, start);
}

std::vector<PaymentRecordObject> DatabaseController::getPaymentRecordsByCustomer(const QString &customerId)
{
    return paymentRecord->query(PaymentRecordObject_::customerId.equals(customerId)).build().find();
}

std::optional<PaymentRecordObject> DatabaseController::getPaymentRecordByLastId(qint64 id)
{
    return paymentRecord->get(id);
}

std::vector<windcaveDataStore> DatabaseController::getWindcaveRecords() { return _windcaveDataStore->getAll(); }

qint64 DatabaseController::getAllTicketCount() { return tickets->count(); }
qint64 DatabaseController::getAllOrdersCount() { return orders->count(); }
qint64 DatabaseController::getallpaymentRecordsCount() { return paymentRecord->count(); }

std::vector<TicketsObject> DatabaseController::getAllUnpaidTickets()
{
    // Sorted before the limit, so the tickets opened last are the ones kept.
    return tickets->query(TicketsObject_::ticketStatus.oneOf(openStatuses))
        .order(TicketsObject_::createAt, Order::Descending)
        .limit(openTicketListLimit)
        .build()
        .find();
}

std::vector<TicketsObject> DatabaseController::getAllUnpaidTicketsType(const QString &ticketType)
{
    std::vector<TicketsObject> found =
        tickets
            ->query(TicketsObject_::ticketStatus.oneOf(openStatuses) & TicketsObject_::ticketType.equals(ticketType))
            .order(TicketsObject_::payAt, Order::Descending)
            .limit(openTicketListLimit)
            .build()
            .find();
    // The latest 100 by payAt, shown oldest first; equal times keep store order.
    std::stable_sort(found.begin(), found.end(), [](const TicketsObject &a, const TicketsObject &b) {
        return a.payAt.value_or(noTime) < b.payAt.value_or(noTime);
    });
    return found;
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getAllUnpaidOnlineTickets()
{
    co_return tickets
        ->query(TicketsObject_::ticketStatus.equals(QStringLiteral("UNPAID")) & TicketsObject_::ticketType.oneOf(onlineTypes))
        .order(TicketsObject_::payAt)
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getAcceptedTicketsByStatus(QDateTime end,
    QDateTime start,
    QString orderState,
    QStringList orderTypes)
{
    using P = TicketsObject_;
    co_return tickets
        ->query(P::ticketType.oneOf(orderTypes) & P::order_state.equals(orderState) & P::ticketId.startsWith(QStringLiteral("OOT"), Case::Insensitive) & P::createAt.between(ms(start), ms(end)))
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getAcceptedTicketsByStatusNull(QDateTime end,
    QDateTime start,
    QStringList orderTypes)
{
    using P = TicketsObject_;
    // Our own copy: the caller keeps "dining" in its list.
    orderTypes.removeAll(QStringLiteral("dining"));
    const auto online = P::ticketType.contains(QStringLiteral("online"), Case::Insensitive) | P::ticketType.contains(QStringLiteral("uber"), Case::Insensitive) | P::ticketType.contains(QStringLiteral("OOT"), Case::Insensitive) | P::ticketType.oneOf(orderTypes);
    co_return tickets
        ->query(online & P::createAt.between(ms(start), ms(end)) & (P::order_state.isNull() | P::order_state.equals(QString())))
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getAllPaidTickets(QDateTime start, QDateTime end,
    QString customerText,
    QString ticketText, bool voided,
    bool refunded, bool paid)
{
    using P = TicketsObject_;
    QStringList statuses;
    if (voided) statuses << QStringLiteral("VOID");
    if (refunded) statuses << QStringLiteral("REFUND");
    if (paid) statuses << QStringLiteral("PAID") << QStringLiteral("LATER");
    if (statuses.isEmpty()) co_return {};
    auto condition = P::ticketStatus.oneOf(statuses) & P::payAt.between(ms(start), ms(end));
    if (!ticketText.isEmpty()) condition = condition & P::ticketId.contains(ticketText);
    if (!customerText.isEmpty()) condition = condition & P::customerId.oneOf(co_await customerIdsMatching(customerText));
    co_return tickets->query(condition).order(P::payAt, Order::Descending).build().find();
}

QCoro::Task<QStringList> DatabaseController::customerIdsMatching(QString text)
{
    QStringList ids;
    for (const CustomerObject &c : co_await filterCustomer(text)) ids << c.customerId;
    co_return ids;
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getLaterTicketsByCustomers(QString customerText)
{
    using P = TicketsObject_;
    const QStringList ids = co_await customerIdsMatching(customerText);
    co_return tickets->query(P::ticketStatus.equals(QStringLiteral("LATER")) & P::customerId.oneOf(ids))
        .order(P::payAt)
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getLaterTickets(QDateTime start, QDateTime end,
    QString customerText)
{
    using P = TicketsObject_;
    const QStringList ids = co_await customerIdsMatching(customerText);
    co_return tickets
        ->query(P::ticketStatus.equals(QStringLiteral("LATER")) & P::customerId.oneOf(ids)
            & P::payAt.between(ms(start), ms(end)))
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> DatabaseController::getTableSideTickets()
{
    if (Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("1")) == u"1") co_return {};
    using P = TicketsObject_;
    co_return tickets
        ->query(P::ticketStatus.equals(QStringLiteral("UNPAID")) & P::terminalId.equals(utils::getCurrentTerminal()) & P::ticketId.contains(QStringLiteral("TAB")))
        .build()
        .find();
}

DatabaseController::AllSalesData::AllSalesData() = default;
DatabaseController::AllSalesData::AllSalesData(const AllSalesData &) = default;
DatabaseController::AllSalesData::AllSalesData(AllSalesData &&) noexcept = default;
DatabaseController::AllSalesData &DatabaseController::AllSalesData::operator=(const AllSalesData &) = default;
DatabaseController::AllSalesData &DatabaseController::AllSalesData::operator=(AllSalesData &&) noexcept = default;
DatabaseController::AllSalesData::~AllSalesData() = default;

DatabaseController::AllSalesData DatabaseController::getAllData(std::optional<qint64> sinceMs)
{
    // Every list from one read, and "at or after" for every kind alike.
    return store().read([&] {
        AllSalesData d;
        if (!sinceMs) {
            d.allCustomers = customer->getAll();
            d.alltickets = tickets->getAll();
            d.allPaymentRecords = paymentRecord->getAll();
            d.allOrderModifier = orderModifier->getAll();
            d.allOrderObects = orders->getAll();
            return d;
        }
        const qint64 t = *sinceMs;
        d.allCustomers = customer->query(CustomerObject_::updateAt.greaterOrEqual(t)).build().find();
        d.alltickets = tickets->query(TicketsObject_::updateAt.greaterOrEqual(t)).build().find();
        d.allPaymentRecords = paymentRecord->query(PaymentRecordObject_::date.greaterOrEqual(t)).build().find();
        d.allOrderModifier = orderModifier->query(OrderModifierObject_::createAt.greaterOrEqual(t)).build().find();
        d.allOrderObects = orders->query(OrderObject_::updateAt.greaterOrEqual(t)).build().find();
        return d;
    });
}
