// Repairs of one ticket from diagnosis messages on the event server. The
// message comes from outside the terminal, so a repair is checked in full
// before anything is written: it may only touch the ticket it names, its own
// lines, their modifiers, its customer and its payment records.
#include "data/UpkeepStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "platform/Clock.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "shell/Pref.h"

#include <QSet>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;
using Refused = UpkeepStore::DiagnosisRefused;

using gateway::thisTerminal;

[[noreturn]] void refuse(const QString &why) { throw Refused(("diagnosis repair refused: " + why).toStdString()); }

// Everything one repair writes, built and checked before the write.
struct Repair {
    std::optional<TicketsObject> received;  // the ticket as the message gave it (audit row)
    std::optional<TicketsObject> ticket;
    std::vector<OrderObject> lines;
    std::vector<OrderModifierObject> modifiers;
    std::optional<CustomerObject> customer;
    bool paymentsGiven = false;
    std::vector<PaymentRecordObject> payments;
};

void planTicket(Repair &repair, const QString &ticketId, const TicketsObject &received)
{
    if (received.ticketId != ticketId) refuse("the ticket is not " + ticketId);
    repair.received = received;
    // Full marks: a repaired ticket must not pass for one already uploaded
    // under its old trans id.
    repair.ticket = received.copyWith({.editedTerminal = thisTerminal(),
        .isSync = 0,
        .transId = UiUtil::getUniqueTransactionId(),
        .updateAt = Clock::nowMs()});
}

// A received modifier that names a stored row must name a row of its own line.
void checkModifiersBelong(DatabaseController &db, const QString &orderId, const QList<ModifierModel> &received)
{
    for (const ModifierModel &m : received) {
        if (!m.ordermodifierId) continue;
        const auto row = StoreBoxes::of(db).orderModifier->query(OrderModifierObject_::ordermodifierId.equals(*m.ordermodifierId))
                             .build()
                             .findFirst();
        if (row && row->orderId != orderId) refuse("modifier " + *m.ordermodifierId + " is not on line " + orderId);
    }
}

void planModifiers(DatabaseController &db, Repair &repair, const QString &orderId,
    const QList<ModifierModel> &received)
{
    checkModifiersBelong(db, orderId, received);
    const std::vector<OrderModifierObject> rows =
        StoreBoxes::of(db).orderModifier->query(OrderModifierObject_::orderId.equals(orderId)).build().find();
    std::vector<bool> matched(rows.size(), false);
    const auto repaired = [&](std::size_t i, const ModifierModel &m) {
        matched[i] = true;
        repair.modifiers.push_back(rows[i].copyWith({.ordermodifierId = m.ordermodifierId.value_or(rows[i].ordermodifierId),
            .modifierId = m.id,
            .modifierCount = m.quantity,
            .price = m.price,
            .modifier = m.name,
            .isSync = 0}));
    };
    // Keyed ones first, so that an unkeyed one cannot take a row that a keyed
    // one names further down the list.
    for (const ModifierModel &m : received) {
        if (!m.ordermodifierId) continue;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!matched[i] && rows[i].ordermodifierId == *m.ordermodifierId) {
                repaired(i, m);
                break;
            }
    }
    for (const ModifierModel &m : received) {
        if (m.ordermodifierId) continue;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!matched[i] && rows[i].modifierId == m.id) {
                repaired(i, m);
                break;
            }
    }
}

OrderObject repairedLine(const OrderObject &stored, const OrderModel &r)
{
    OrderObject l = stored;
    l.productId = r.menu.id;
    if (r.tag) l.tagId = r.tag->id;
    l.productCount = r.count;
    if (r.rateOfDiscount) l.rateOfDiscount = *r.rateOfDiscount;
    l.tempRate = r.tempRate;
    l.voidItem = r.voidItem;
    if (r.voidReason) l.voidReason = r.voidReason;
    if (r.kitchenNote) l.kitchenNote = r.kitchenNote;
    if (r.notePrice) l.notePrice = r.notePrice;
    l.createBy = r.createBy;
    l.kotPrint = r.printKot;
    l.refund = r.refund.value_or(0);
    if (r.sizeId) l.sizeId = r.sizeId;
    if (r.size) l.size = r.size;
    l.paidcount = r.paidCount;
    if (r.promoId) l.promoId = r.promoId;
    if (r.comboId) l.comboId = r.comboId;
    if (r.comboBatch) l.comboBatchId = r.comboBatch;
    l.isSync = 0;
    l.transId = UiUtil::getUniqueTransactionId();
    l.editedTerminal = thisTerminal();
    l.updateAt = Clock::nowMs();
    return l;
}

void planLines(DatabaseController &db, Repair &repair, const QString &ticketId, const std::vector<OrderModel> &received)
{
    for (const OrderModel &r : received) {
        if (!r.id) continue;
        const auto stored = StoreBoxes::of(db).orders->query(OrderObject_::orderId.equals(*r.id)).build().findFirst();
        if (stored && stored->ticketId != ticketId) refuse("line " + *r.id + " is not on ticket " + ticketId);
        checkModifiersBelong(db, *r.id, r.modifiers);
    }
    for (const OrderObject &stored : db.tickets().getOrdersByTicketIdsync(ticketId)) {
        const auto r = std::find_if(received.begin(), received.end(),
            [&](const OrderModel &m) { return m.id == stored.orderId; });
        if (r == received.end()) continue;
        repair.lines.push_back(repairedLine(stored, *r));
        planModifiers(db, repair, stored.orderId, r->modifiers);
    }
}

void planCustomer(DatabaseController &db, Repair &repair, const QString &customerId, const CustomerObject &received)
{
    if (received.customerId != customerId) refuse("the customer is not " + customerId);
    const auto stored = StoreBoxes::of(db).customer->query(CustomerObject_::customerId.equals(customerId)).build().findFirst();
    if (!stored) return;  // a customer the terminal does not hold is not added
    CustomerObject c = received;
    c.id = stored->id;
    c.isSync = 0;
    repair.customer = c;
}

void planPayments(DatabaseController &db, Repair &repair, std::optional<QString> ticketId,
    const std::vector<PaymentRecordObject> &received)
{
    repair.paymentsGiven = true;
    if (!ticketId && !received.empty()) ticketId = received.front().ticketId;
    for (PaymentRecordObject r : received) {
        if (!ticketId || r.ticketId != ticketId) refuse("payment record " + r.recordId + " is not of the ticket");
        const auto stored =
            StoreBoxes::of(db).paymentRecord->query(PaymentRecordObject_::recordId.equals(r.recordId)).build().findFirst();
        if (stored && stored->ticketId != ticketId)
            refuse("payment record " + r.recordId + " belongs to another ticket");
        // Matched by key: an object id in the message names a row here only by chance.
        r.id = stored ? stored->id : 0;
        r.isSync = 0;
        repair.payments.push_back(r);
    }
}

void apply(DatabaseController &db, Repair &repair)
{
    db.store().write([&] {
        if (repair.ticket) StoreBoxes::of(db).tickets->put(*repair.ticket);
        for (const OrderObject &l : repair.lines) StoreBoxes::of(db).orders->put(l);
        for (const OrderModifierObject &m : repair.modifiers) StoreBoxes::of(db).orderModifier->put(m);
        if (repair.customer) StoreBoxes::of(db).customer->put(*repair.customer);
        if (!repair.payments.empty()) StoreBoxes::of(db).paymentRecord->putMany(repair.payments);
    });

    if (repair.ticket) {
        spawn(db.tickets().relayTicketToOtherPos(repair.ticket->ticketId), QStringLiteral("ticket relay"));
        db.tickets().insertLog(loggerAction::Update, loggerArea::Tickets, method("updateTicketFromDiagnosis", "Diagnosis"),
            repair.received->toJson());
        db.tickets().reloadTablePlan();
    }
    for (const OrderObject &l : repair.lines) {
        db.tickets().insertLog(loggerAction::Update, loggerArea::OrderObject, method("updateOrder"), l.toJson());
        spawn(db.tickets().relayOrderToOtherPos(l.orderId), QStringLiteral("order relay"));
    }
    for (const OrderModifierObject &m : repair.modifiers)
        db.tickets().insertLog(loggerAction::Update, loggerArea::OrderModifier, method("updateOrderModifierS"), m.toJson());
    if (repair.customer) {
        spawn(db.tickets().relayCustomerToOtherPos(repair.customer->customerId), QStringLiteral("customer relay"));
        db.tickets().insertLog(loggerAction::Update, loggerArea::Customer, method("updateCustomerFromDiagnosis", "Diagnosis"),
            repair.customer->toJson());
    }
    if (repair.paymentsGiven)
        db.tickets().insertLog(loggerAction::Update, loggerArea::PaymentRecord,
            method("updatePaymentRecordsFromDiagnosis", "Diagnosis"), Json::object());
}

template <class Read>
auto readPart(const char *what, Read read)
{
    try {
        return read();
    } catch (const std::exception &e) {
        refuse(QStringLiteral("%1 not readable: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
    }
}

const Json &member(const Json &message, const char *key, bool list)
{
    const auto it = message.find(key);
    if (it == message.end() || (list ? !it->is_array() : !it->is_object()))
        refuse(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(key), QLatin1String(list ? "a list" : "an object")));
    return *it;
}
}  // namespace

QCoro::Task<void> UpkeepStore::applyDiagnosisPatch(Json message)
{
    if (!message.is_object()) refuse(QStringLiteral("the message is not an object"));
    const TicketsObject ticket =
        readPart("tickets", [&] { return TicketsObject::fromJson(member(message, "tickets", false)); });
    const std::vector<OrderModel> lines = readPart("getOrders", [&] {
        std::vector<OrderModel> out;
        for (const Json &j : member(message, "getOrders", true)) out.push_back(OrderModel::fromJson(j));
        return out;
    });
    const std::vector<PaymentRecordObject> payments = readPart("paymentRecord", [&] {
        std::vector<PaymentRecordObject> out;
        for (const Json &j : member(message, "paymentRecord", true)) out.push_back(PaymentRecordObject::fromJson(j));
        return out;
    });
    std::optional<CustomerObject> customer;
    if (const auto it = message.find("customer"); it != message.end() && !it->is_null())
        customer = readPart("customer", [&] { return CustomerObject::fromJson(member(message, "customer", false)); });

    Repair repair;
    planTicket(repair, ticket.ticketId, ticket);
    planLines(m_db, repair, ticket.ticketId, lines);
    if (customer) {
        if (ticket.customerId != customer->customerId) refuse("the customer is not the ticket's");
        planCustomer(m_db, repair, customer->customerId, *customer);
    }
    planPayments(m_db, repair, ticket.ticketId, payments);
    apply(m_db, repair);
    co_return;
}

QCoro::Task<void> UpkeepStore::updateTicketFromDiagnosis(QString ticketId, TicketsObject ticket)
{
    Repair repair;
    planTicket(repair, ticketId, ticket);
    apply(m_db, repair);
    co_return;
}

QCoro::Task<void> UpkeepStore::updateOrderObjectsFromDiagnosis(QString ticketId, std::vector<OrderModel> lines)
{
    Repair repair;
    planLines(m_db, repair, ticketId, lines);
    apply(m_db, repair);
    co_return;
}

QCoro::Task<void> UpkeepStore::updateOrderModifiersFromDiagnosis(QString orderId, QList<ModifierModel> modifiers)
{
    Repair repair;
    planModifiers(m_db, repair, orderId, modifiers);
    apply(m_db, repair);
    co_return;
}

QCoro::Task<void> UpkeepStore::updateCustomerFromDiagnosis(QString customerId, CustomerObject customer)
{
    Repair repair;
    planCustomer(m_db, repair, customerId, customer);
    apply(m_db, repair);
    co_return;
}

QCoro::Task<void> UpkeepStore::updatePaymentRecordsFromDiagnosis(std::vector<PaymentRecordObject> records)
{
    Repair repair;
    planPayments(m_db, repair, std::nullopt, records);
    apply(m_db, repair);
    co_return;
}
