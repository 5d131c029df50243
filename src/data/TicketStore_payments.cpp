// Tenders, the ticket's money fields, the settle pass and the drawer log.
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "data/TenderRecord.h"
#include "sales/CustomerObject.h"
#include "sales/DrawerObject.h"
#include "sales/OrderModel.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "platform/Clock.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "sales/Totals.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"

#include <algorithm>
#include <cmath>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;

// The terminal, staff and account ids as this part of the gateway reads them.
using gateway::thisTerminal;
qint64 staffId(qint64 def) { return Pref::getPrefInt(QStringLiteral("STAFF_ID"), def); }
qint64 accountId() { return Pref::getPrefInt(QStringLiteral("USER_ID"), 1); }

std::function<void()> &afterTenderCommit()
{
    static std::function<void()> hook;
    return hook;
}

double recordSum(const std::vector<PaymentRecordObject> &records)
{
    qint64 cents = 0;
    for (const PaymentRecordObject &r : records) cents += Money::toCents(r.amount);
    return Money::fromCents(cents);
}
}  // namespace

QCoro::Task<qint64> TicketStore::insertPaymentRecord(PaymentRecordObject record)
{
    // The audit row shows the record as the caller built it (a new one with
    // object id 0), and only once the store holds it: the log is uploaded,
    // and a refused put reaches the caller alone.
    const Json asBuilt = record.toJson();
    const qint64 id = paymentRecord->put(record);
    insertLog(loggerAction::Insert, loggerArea::PaymentRecord,
        Json{{"method", "insertPaymentRecord"}, {"name", "insertPaymentRecord"}}, asBuilt);
    spawn(relayPaymentRecordToOtherPos(record.recordId), QStringLiteral("payment record relay"));
    co_return id;
}

QCoro::Task<std::vector<PaymentRecordObject>> TicketStore::getPaymentRecordByTicket(QString ticketId)
{
    co_return getPaymentRecordsByTicketSync(ticketId);
}

void TicketStore::setAfterTenderCommit(std::function<void()> hook) { afterTenderCommit() = std::move(hook); }

std::optional<TicketsObject> TicketStore::putTender(std::vector<PaymentRecordObject> &records,
    const QString &ticketId, double tender, const std::function<TicketsObject(const TicketsObject &, double)> &change)
{
    for (PaymentRecordObject &r : records) paymentRecord->put(r);
    const std::optional<TicketsObject> stored = storedTicket(ticketId);
    if (!stored) return std::nullopt;
    // A relayed paid may hold another terminal's record this store lacks.
    const double sum = recordSum(paymentRecord->query(PaymentRecordObject_::ticketId.equals(ticketId)).build().find());
    const double raised = Money::fromCents(std::max(Money::toCents(sum), Money::toCents(stored->paid) + Money::toCents(tender)));
    TicketsObject t = change(*stored, raised);
    tickets->put(t);
    return t;
}

std::optional<TicketsObject> TicketStore::storeTender(std::vector<PaymentRecordObject> records,
    const QString &ticketId, double tender, const std::function<TicketsObject(const TicketsObject &, double)> &change,
    const Json &meta)
{
    std::optional<TicketsObject> written;
    try {
        store().write([&] { written = putTender(records, ticketId, tender, change); });
    } catch (const std::exception &e) {
        // The money was taken: the records stand alone rather than be lost.
        qWarning().noquote() << "ticket" << ticketId << "not written with its payment:" << e.what();
        written.reset();
        for (PaymentRecordObject &r : records) r.id = 0;
        if (!records.empty()) store().write([&] { for (PaymentRecordObject &r : records) paymentRecord->put(r); });
    }
    if (!records.empty() && afterTenderCommit()) afterTenderCommit()();
    for (const PaymentRecordObject &r : records) {
        insertLog(loggerAction::Insert, loggerArea::PaymentRecord,
            Json{{"method", "insertPaymentRecord"}, {"name", "insertPaymentRecord"}}, r.toJson());
        spawn(relayPaymentRecordToOtherPos(r.recordId), QStringLiteral("payment record relay"));
    }
    if (written) {
        insertLog(loggerAction::Update, loggerArea::Tickets, meta, written->toJson());
        spawn(relayTicketToOtherPos(ticketId), QStringLiteral("ticket relay"));
    }
    return written;
}

namespace {
// This tender's records: for "Customer" the money leaving the account first,
// then the payment on the ticket; none at 0 or below. `intoAccount` lets a
// "Customer" amount below 0 through: a settlement moving an over-paid
// ticket's excess back into the account, so that the ticket's records still
// add up to what it was paid.
std::vector<PaymentRecordObject> tenderRecords(const TicketStore::TicketPayment &in, qint64 terminal,
    bool intoAccount = false)
{
    std::vector<PaymentRecordObject> records;
    const bool moveBack = intoAccount && in.tenderName == u"Customer" && Money::less(in.amount, 0);
    if (!Money::greater(in.amount, 0) && !moveBack) return records;
    const auto record = [&](double money, std::optional<QString> forTicket) {
        PaymentRecordObject r = tenderRecord(in.tenderName, money, std::move(forTicket), terminal, accountId(), in.credit, 0);
        r.customerId = in.customerId;
        r.cashOut = in.cashOut;
        return r;
    };
    if (in.tenderName == u"Customer") records.push_back(record(-in.amount, std::nullopt));
    records.push_back(record(in.amount, in.ticketId));
    return records;
}

TicketsObject paidTicket(const TicketsObject &stored, const TicketStore::TicketPayment &in, double paid,
    qint64 terminal, qint64 payBy)
{
    const qint64 now = Clock::nowMs();
    return stored.copyWith({.discount = in.discount,
        .editedTerminal = terminal,
        .gratuity = in.gratuity,
        .isSync = 0,
        .paid = paid,
        .payAt = now,
        .payBy = payBy,
        .subtotal = in.subtotal,
        .surcharge = in.surcharge,
        .terminalId = terminal,
        .ticketStatus = in.status,
        .transId = UiUtil::getUniqueTransactionId(),
        .updateAt = now});
}
}  // namespace

QCoro::Task<int> TicketStore::updateTicketPayment(TicketPayment in)
{
    const qint64 terminal = thisTerminal();
    const qint64 payBy = staffId(1);
    std::vector<PaymentRecordObject> records = tenderRecords(in, terminal);
    const bool takesMoney = !records.empty();
    const auto change = [&](const TicketsObject &stored, double paid) { return paidTicket(stored, in, paid, terminal, payBy); };
    const bool written = storeTender(std::move(records), in.ticketId, takesMoney ? in.amount : 0.0, change,
        method("updateTicketPayment")).has_value();
    reloadTablePlan();
    co_return written ? 1 : 0;
}

QCoro::Task<TicketStore::SettlementResult> TicketStore::storeSettlement(
    std::optional<PaymentRecordObject> accountRecord, QStringList ticketIds, std::optional<QString> customerId,
    SettlementPlanner planner)
{
    const qint64 terminal = thisTerminal();
    const qint64 payBy = staffId(1);
    SettlementResult result;
    std::vector<PaymentRecordObject> records;
    std::vector<TicketsObject> written;
    std::optional<CustomerObject> credited;
    try {
        store().write([&] {
            if (accountRecord) {
                paymentRecord->put(*accountRecord);
                result.accountRecordId = accountRecord->id;
            }
            std::vector<TicketsObject> listed;
            for (const QString &id : ticketIds)
                if (std::optional<TicketsObject> t = storedTicket(id)) listed.push_back(std::move(*t));
            std::optional<CustomerObject> holder = m_db.people().getCustomerByIdSync(customerId);
            const std::optional<double> credit = holder ? std::optional<double>(holder->credit) : std::nullopt;
            result.plan = planner(listed, credit);
            for (const SettlementStep &step : result.plan.steps) {
                const auto t = std::find_if(listed.begin(), listed.end(), [&](const TicketsObject &l) { return l.ticketId == step.ticketId; });
                if (t == listed.end()) throw std::logic_error("a settlement planned a ticket it was not given");
                const TicketPayment in{.tenderName = QStringLiteral("Customer"), .ticketId = t->ticketId, .status = step.status,
                    .discount = t->discount, .gratuity = t->gratuity, .amount = Money::fromCents(step.paymentCents),
                    .subtotal = t->subtotal, .surcharge = t->surcharge, .customerId = customerId};
                std::vector<PaymentRecordObject> mine = tenderRecords(in, terminal, step.paymentCents < 0);
                const auto change = [&](const TicketsObject &stored, double paid) { return paidTicket(stored, in, paid, terminal, payBy); };
                if (std::optional<TicketsObject> changed = putTender(mine, t->ticketId, mine.empty() ? 0.0 : in.amount, change))
                    written.push_back(std::move(*changed));
                records.insert(records.end(), mine.begin(), mine.end());
            }
            if (holder && result.plan.creditCents != 0) {
                CustomerObject c = holder->copyWith({.credit = holder->credit + Money::fromCents(result.plan.creditCents), .isSync = 0});
                customer->put(c);
                credited = c;
            }
            result.credit = credited ? std::optional<double>(credited->credit) : credit;
        });
        result.stored = true;
    } catch (const std::exception &e) {
        qWarning().noquote() << "settlement not stored:" << e.what();
        result = SettlementResult{};
        records.clear();
        written.clear();
        credited.reset();
        if (accountRecord) {
            // The money was taken: its record stands alone rather than be lost.
            accountRecord->id = 0;
            try {
                store().write([&] { paymentRecord->put(*accountRecord); });
                result.accountRecordId = accountRecord->id;
            } catch (const std::exception &again) {
                qWarning().noquote() << "settlement's account record not stored:" << again.what();
                accountRecord.reset();
            }
        }
    }
    if (accountRecord && result.accountRecordId != 0) records.insert(records.begin(), *accountRecord);
    for (const PaymentRecordObject &r : records) {
        insertLog(loggerAction::Insert, loggerArea::PaymentRecord,
            Json{{"method", "insertPaymentRecord"}, {"name", "insertPaymentRecord"}}, r.toJson());
        spawn(relayPaymentRecordToOtherPos(r.recordId), QStringLiteral("payment record relay"));
    }
    for (const TicketsObject &t : written) {
        insertLog(loggerAction::Update, loggerArea::Tickets, method("updateTicketPayment"), t.toJson());
        spawn(relayTicketToOtherPos(t.ticketId), QStringLiteral("ticket relay"));
    }
    if (credited) {
        insertLog(loggerAction::Update, loggerArea::Customer, method("addCreditToCustomer"), credited->toJson());
        spawn(relayCustomerToOtherPos(credited->customerId), QStringLiteral("customer relay"));
    }
    if (!written.empty()) reloadTablePlan();
    co_return result;
}

QCoro::Task<int> TicketStore::updateTicketParams(std::optional<QString> discountReason, QString ticketId,
    double discount, double gratuity, double surcharge,
    std::optional<double> paid, std::optional<double> subtotal)
{
    const qint64 terminal = thisTerminal();
    if (auto stored = tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirst()) {
        const qint64 now = Clock::nowMs();
        TicketsObject t = stored->copyWith({.discount = discount,
            .discountReason = discountReason,
            .editedTerminal = terminal,
            .gratuity = gratuity,
            .isSync = 0,
            .paid = paid.value_or(stored->paid),
            .payAt = now,
            .subtotal = subtotal.value_or(stored->subtotal),
            .surcharge = surcharge,
            .terminalId = terminal,
            .transId = UiUtil::getUniqueTransactionId(),
            .updateAt = now});
        tickets->put(t);
        insertLog(loggerAction::Update, loggerArea::Tickets, method("updateTicketParams"), t.toJson());
    }
    spawn(relayTicketToOtherPos(ticketId), QStringLiteral("ticket relay"));
    reloadTablePlan();
    co_return 1;
}

QCoro::Task<void> TicketStore::updateTicketPrice(QString ticketId, double subtotal)
{
    auto stored = tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirst();
    if (!stored) co_return;
    const qint64 now = Clock::nowMs();
    TicketsObject t = stored->copyWith({.editedTerminal = thisTerminal(),
        .isSync = 0,
        .payAt = now,
        .subtotal = subtotal,
        .transId = UiUtil::getUniqueTransactionId(),
        .updateAt = now});
    tickets->put(t);
    insertLog(loggerAction::Update, loggerArea::Tickets, method("updateTicketPrice"), t.toJson());
    spawn(relayTicketToOtherPos(ticketId), QStringLiteral("ticket relay"));
    reloadTablePlan();
}

double TicketStore::getTotal(const std::vector<OrderModel> &lines)
{
    double total = 0;
    for (const OrderModel &l : lines) total += utils::lineValue(l);
    return total;
}

double TicketStore::getVoidTotal(const std::vector<OrderModel> &lines)
{
    double total = 0;
    for (const OrderModel &l : lines)
        if (l.voidItem == 1) total += utils::lineValue(l);
    return total;
}

QCoro::Task<void> TicketStore::settleTickets()
{
    if (!Pref::getPrefBoolDef(QStringLiteral("AutoClosePaid"), true)) co_return;
    const std::vector<TicketsObject> open =
        tickets->query(TicketsObject_::ticketStatus.oneOf(QStringList{"UNPAID", "HOLD"})).build().find();
    for (const TicketsObject &t : open) {
        const double paid = recordSum(co_await getPaymentRecordByTicket(t.ticketId));
        const std::vector<OrderModel> lines = getTickets(t.ticketId);
        const double lineTotal = getTotal(lines) - getVoidTotal(lines);
        // What the payment screen shows as due, decided in cents.
        const double due = utils::amountDue(lineTotal, t.surcharge, t.gratuity, t.discount, paid);
        if (std::isnan(due) || Money::greater(due, 0)) continue;
        TicketPayment close{.tenderName = QStringLiteral("FORCE_CLOSE"),
            .ticketId = t.ticketId,
            .status = QStringLiteral("PAID"),
            .discount = t.discount,
            .gratuity = t.gratuity,
            .subtotal = lineTotal,
            .surcharge = t.surcharge,
            .customerId = t.customerId};
        co_await updateTicketPayment(std::move(close));
    }
}

QCoro::Task<void> TicketStore::repairTicketPayments()
{
    const std::vector<TicketsObject> open =
        tickets->query(TicketsObject_::ticketStatus.oneOf(QStringList{"UNPAID", "HOLD", "LATER"})).build().find();
    for (const TicketsObject &t : open) {
        const double sum = recordSum(co_await getPaymentRecordByTicket(t.ticketId));
        if (Money::lessOrEqual(sum, t.paid)) continue;
        const qint64 now = Clock::nowMs();
        const qint64 terminal = thisTerminal();
        const TicketsObject raised = t.copyWith({.editedTerminal = terminal,
            .isSync = 0,
            .paid = sum,
            .transId = UiUtil::getUniqueTransactionId(),
            .updateAt = now});
        tickets->put(raised);
        insertLog(loggerAction::Update, loggerArea::Tickets, method("repairTicketPayments"), raised.toJson());
        spawn(relayTicketToOtherPos(t.ticketId), QStringLiteral("ticket relay"));
    }
    co_await settleTickets();
}

std::vector<PaymentRecordObject> TicketStore::withdrawCashRecord(const QDateTime &start, const QDateTime &end)
{
    std::vector<PaymentRecordObject> found =
        paymentRecord
            ->query(PaymentRecordObject_::recordId.startsWith(PaymentRecordKind::cashInOutPrefix) & PaymentRecordObject_::date.between(start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch()))
            .build()
            .find();
    std::erase_if(found, [](const PaymentRecordObject &r) { return !r.isCashInOut(); });
    return found;
}

QCoro::Task<void> TicketStore::openDrawer()
{
    const qint64 terminal = thisTerminal();
    DrawerObject d;
    d.drawerId = QString::number(terminal) + QString::number(IdSource::nextMs());
    d.terminalId = terminal;
    d.time = Clock::nowMs();
    d.userId = accountId();
    d.staffId = staffId(0);
    d.isSync = 0;
    drawer->put(d);
    insertLog(loggerAction::Insert, loggerArea::Drawer, method("openDrawer"), d.toJson());
    co_return;
}

std::vector<PaymentSplitModel> TicketStore::getSplitPaymentRecords(const QString &ticketId)
{
    return paymentSplitModels->query(PaymentSplitModel_::ticket_id.equals(ticketId)).build().find();
}

std::vector<PaymentRecordObject> TicketStore::getPaymentRecordsByTicketSync(const QString &ticketId)
{
    return paymentRecord->query(PaymentRecordObject_::ticketId.equals(ticketId)).build().find();
}
