// Changes to stored tickets and their lines: header updates, status changes,
// voids, merges, refunds, line edits and split-tender plans. Every write is
// stamped (fresh transId, this terminal, now, isSync 0) so that the cloud and
// the other terminals can tell versions apart.
#include "catalogue/ProductObject.h"
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/DownloadStore.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "data/TenderRecord.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"
#include "store/TableModelObject.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "data/JournalMove.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "sales/Totals.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>
#include <cmath>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;

constexpr std::chrono::milliseconds kSplitRelayDelay{500};
const QString kEndShiftReason = QStringLiteral("end shift trigger");

using gateway::thisTerminal;
qint64 staffSetting() { return Pref::getPrefInt(QStringLiteral("STAFF_ID"), 1); }
qint64 accountSetting() { return Pref::getPrefInt(QStringLiteral("USER_ID"), 1); }

Json splitPlanJson(const std::vector<PaymentSplitModel> &parts)
{
    Json data = Json::array();
    for (const PaymentSplitModel &p : parts) data.push_back(p.toJson());
    return Json{{"data", std::move(data)}};
}

// The change stamp of a ticket or line write.
TicketsObject stampedTicket(const TicketsObject &stored, TicketsObject::Changes c)
{
    if (!c.editedTerminal) c.editedTerminal = thisTerminal();
    c.isSync = 0;
    c.transId = UiUtil::getUniqueTransactionId();
    c.updateAt = Clock::nowMs();
    return stored.copyWith(c);
}

OrderObject stampedLine(const OrderObject &stored, OrderObject::Changes c)
{
    c.editedTerminal = thisTerminal();
    c.transId = UiUtil::getUniqueTransactionId();
    c.updateAt = Clock::nowMs();
    return stored.copyWith(0, c);
}
}  // namespace

// --- shared steps ------------------------------------------------------------------

std::optional<TicketsObject> TicketStore::storedTicket(const QString &ticketId)
{
    return tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirst();
}

std::optional<OrderObject> TicketStore::storedLine(const QString &orderId)
{
    return orders->query(OrderObject_::orderId.equals(orderId)).build().findFirst();
}

void TicketStore::putTicketChange(const TicketsObject &ticket, const Json &meta)
{
    putTicketChange(ticket, meta, loggerAction::Update);
}

void TicketStore::putTicketChange(const TicketsObject &ticket, const Json &meta, loggerAction action)
{
    tickets->put(ticket);
    insertLog(action, loggerArea::Tickets, meta, ticket.toJson());
    spawn(relayTicketToOtherPos(ticket.ticketId), QStringLiteral("ticket relay"));
}

void TicketStore::putLineChange(const OrderObject &line, const Json &meta, bool withRawData)
{
    orders->put(line);
    insertLog(loggerAction::Update, loggerArea::OrderObject, meta, withRawData ? line.toJson() : Json::object());
    spawn(relayOrderToOtherPos(line.orderId), QStringLiteral("order relay"));
}

void TicketStore::reloadTablePlan()
{
    if (auto *plan = Get::find<TablePlanReload>()) spawn(plan->reloadTables(), QStringLiteral("TableController.reloadTables"));
}

QCoro::Task<void> TicketStore::reloadTablePlanAwaited()
{
    if (auto *plan = Get::find<TablePlanReload>()) co_await plan->reloadTables();
}

// --- ticket header and status ------------------------------------------------------------

bool TicketStore::_computeChangeToTicket(const TicketsObject &copy, const TicketsObject &stored)
{
    return !Money::equal(copy.subtotal, stored.subtotal) || copy.customerId != stored.customerId || copy.co_ref_note != stored.co_ref_note || copy.tableId != stored.tableId;
}

QCoro::Task<void> TicketStore::updateTicket(std::optional<QString> note, qint64 staffId,
    std::optional<QString> customerId, std::optional<qint64> guest,
    std::vector<OrderModel> addedLines, std::optional<qint64> tableId,
    qint64 terminalId, QString ticketId, double total,
    qint64 accountId)
{
    const QPointer<TicketStore> self(this);
    if (auto stored = storedTicket(ticketId)) {
        TicketsObject copy = stampedTicket(*stored, {.co_ref_note = note, .customerId = customerId, .guest = guest, .subtotal = total, .tableId = tableId});
        if (!addedLines.empty()) {
            // The kitchen displays show the ticket again for the new lines.
            copy.marked_as_complete_by_kds = false;
            copy.writeKds.clear();
        }
        if (_computeChangeToTicket(copy, *stored)) putTicketChange(copy, method("updateTicket"));
    }
    // The lines are stored whether or not the header changed.
    co_await createOrders(staffId, 0, std::move(addedLines), terminalId, ticketId, accountId);
    if (self) reloadTablePlan();
}

QCoro::Task<void> TicketStore::updateTicketTicketTypeAndTableIdAndSeatCount(std::optional<qint64> guest,
    std::optional<qint64> tableId,
    QString ticketId,
    QString ticketType)
{
    auto stored = storedTicket(ticketId);
    if (!stored) co_return;
    TicketsObject changed = stampedTicket(*stored, {.guest = guest, .ticketType = ticketType});
    // No table given: the ticket is left without one, as the till is.
    changed.tableId = tableId;
    putTicketChange(changed, method("updateTicketTicketTypeAndTableIdAndSeatCount"));
    reloadTablePlan();
}

QCoro::Task<void> TicketStore::updateTicketStatus(std::optional<QString> customerId, QString status,
    TicketsObject ticket, qint64 paid_from_customer_account)
{
    auto stored = storedTicket(ticket.ticketId);
    if (!stored) co_return;
    putTicketChange(stampedTicket(*stored, {.customerId = customerId, .paid_from_customer_account = paid_from_customer_account, .payAt = Clock::nowMs(), .ticketStatus = status}),
        method("updateTicketStatus"));
    reloadTablePlan();
}

QCoro::Task<int> TicketStore::updateTicketCustomer(std::optional<QString> customerId, QString ticketId)
{
    if (auto stored = storedTicket(ticketId)) {
        TicketsObject t = stampedTicket(*stored, {.terminalId = thisTerminal()});
        t.customerId = customerId;  // none clears it
        putTicketChange(t, method("updateTicketCustomer"));
    } else {
        spawn(relayTicketToOtherPos(ticketId), QStringLiteral("ticket relay"));
    }
    reloadTablePlan();
    co_return 1;
}

bool TicketStore::changeTicketStatus(QString ticketId, QString kitchenState)
{
    auto stored = storedTicket(ticketId);
    if (!stored) return false;
    putTicketChange(stampedTicket(*stored, {.editedTerminal = thisTerminal(0), .order_state = kitchenState, .payAt = Clock::nowMs()}),
        method("changeTicketStatus", "Down Sync"));
    reloadTablePlan();
    return true;
}

QCoro::Task<int> TicketStore::updateFailedTicketPayment(QString ticketId, QString status, double /*paid*/,
    double cardAmount)
{
    // The card took the money whatever became of the ticket: record and ticket
    // go together, or the record alone; `paid` as for any tender.
    const qint64 terminal = thisTerminal();
    std::vector<PaymentRecordObject> records;
    const bool takesMoney = Money::greater(cardAmount, 0);
    if (takesMoney)
        records.push_back(tenderRecord(QStringLiteral("EFTPOS"), cardAmount, ticketId, terminal, accountSetting(), 1, 0));
    const auto change = [&](const TicketsObject &stored, double paid) {
        return stampedTicket(stored, {.paid = paid, .payAt = Clock::nowMs(), .payBy = staffSetting(), .terminalId = terminal, .ticketStatus = status});
    };
    storeTender(std::move(records), ticketId, takesMoney ? cardAmount : 0.0, change, method("updateFailedTicketPayment"));
    reloadTablePlan();
    co_return 1;
}

QCoro::Task<void> TicketStore::updateTicketNew(TicketsObject ticket)
{
    auto stored = storedTicket(ticket.ticketId);
    if (!stored) co_return;
    // Not stamped: the kitchen marks reach the others by relay, not by upload.
    putTicketChange(stored->copyWith({.markOrder = ticket.markOrder, .writeKds = ticket.writeKds}),
        method("updateTicketNew"));
}

QCoro::Task<void> TicketStore::witeTicket(TicketsObject ticket)
{
    tickets->put(ticket);
    insertLog(loggerAction::Insert, loggerArea::Tickets, method("witeTicket"), ticket.toJson());
    co_return;
}

std::vector<OrderObject> TicketStore::putNewerLines(std::vector<OrderObject> lines)
{
    std::vector<OrderObject> stored;
    for (OrderObject &line : lines) {
        const auto mine = orders->query(OrderObject_::orderId.equals(line.orderId)).build().findFirst();
        // A change made here and not sent yet outlives an answer that is not newer.
        if (mine && mine->isSync == 0 && mine->updateAt >= line.updateAt) continue;
        line.id = mine ? mine->id : 0;
        orders->put(line);
        stored.push_back(std::move(line));
    }
    return stored;
}

QCoro::Task<void> TicketStore::witeTicketWithLines(TicketsObject ticket, std::vector<OrderObject> lines)
{
    std::vector<OrderObject> stored;
    store().write([&] {
        tickets->put(ticket);
        stored = putNewerLines(std::move(lines));
    });
    insertLog(loggerAction::Insert, loggerArea::Tickets, method("witeTicket"), ticket.toJson());
    insertLog(loggerAction::Update, loggerArea::OrderObject, method("insertOrUpdateOrders"), Json::object());
    spawn(relayTicketToOtherPos(ticket.ticketId), QStringLiteral("ticket relay"));
    for (const OrderObject &l : stored) spawn(relayOrderToOtherPos(l.orderId), QStringLiteral("order relay"));
    reloadTablePlan();
    co_return;
}

QCoro::Task<void> TicketStore::insertOrUpdateOrders(std::vector<OrderObject> lines)
{
    std::vector<OrderObject> stored;
    store().write([&] { stored = putNewerLines(std::move(lines)); });
    insertLog(loggerAction::Update, loggerArea::OrderObject, method("insertOrUpdateOrders"), Json::object());
    for (const OrderObject &l : stored) spawn(relayOrderToOtherPos(l.orderId), QStringLiteral("order relay"));
    co_return;
}

QCoro::Task<void> TicketStore::refreshTicket(std::vector<OrderObject> lines)
{
    co_await insertOrUpdateOrders(std::move(lines));
    reloadTablePlan();
}

void TicketStore::markOrderAsCompleted(bool done, QString orderId)
{
    const QString key = orderId + QStringLiteral("ORDER_ID");
    // An unticked line reads false without its key, so the settings file
    // does not keep one key per line ever ticked.
    if (done) spawn(Pref::setPrefBool(key, true), QStringLiteral("kitchen line mark"));
    else spawn(Pref::removePref(key), QStringLiteral("kitchen line mark"));
}

QCoro::Task<void> TicketStore::UpdateTable(TableModelObject tableRecord)
{
    table->put(tableRecord);
    reloadTablePlan();
    insertLog(loggerAction::Update, loggerArea::Table, method("UpdateTable", "Table"), tableRecord.toJson());
    co_return;
}

// --- voids, merges ------------------------------------------------------------------------

QCoro::Task<void> TicketStore::voidTicket(QString ticketId, QString reason)
{
    QPointer<TicketStore> alive(this);
    if (auto stored = storedTicket(ticketId)) {
        const TicketsObject t = stampedTicket(*stored, {.ticketStatus = QStringLiteral("VOID"), .voidReason = reason});
        tickets->put(t);
        insertLog(loggerAction::Update, loggerArea::Tickets, method("voidTicket"), t.toJson());
    }
    spawn(relayTicketToOtherPos(ticketId), QStringLiteral("ticket relay"));
    for (const OrderObject &line : getOrdersByTicketIdsync(ticketId)) {
        // Lines voided before keep their own reason.
        if (line.voidItem == 1) continue;
        co_await voidOrder(line.orderId, reason);
        if (!alive) co_return;
    }
    reloadTablePlan();
}

QCoro::Task<void> TicketStore::voidOrder(std::optional<QString> orderId, QString reason)
{
    if (!orderId) co_return;
    auto stored = storedLine(*orderId);
    if (!stored) co_return;
    // kotPrint 0: the kitchen receives the void.
    putLineChange(stampedLine(*stored, {.kotPrint = 0, .voidItem = 1, .voidReason = reason}), method("updateOrder"));
}

QCoro::Task<std::optional<OrderModel>> TicketStore::createNewVoidOrder(OrderModel line, double count)
{
    auto stored = storedLine(line.id.value_or(QStringLiteral("0")));
    if (!stored) co_return std::nullopt;
    QPointer<TicketStore> alive(this);

    const qint64 ms = IdSource::nextMs();
    const qint64 now = Clock::nowMs();
    const bool training = UiUtil::trainingMode();
    OrderObject n;
    n.orderId = QString::number(stored->terminalId) + QString::number(ms);
    n.ticketId = stored->ticketId;
    n.userId = stored->userId;
    n.productId = stored->productId;
    n.terminalId = stored->terminalId;
    n.tempRate = stored->tempRate;
    n.voidReason = stored->voidReason;
    n.createBy = stored->createBy;
    n.sizeId = stored->sizeId;
    n.size = stored->size;
    n.batch = stored->batch;
    n.walletPointsConsumed = stored->walletPointsConsumed;
    n.typeOfWalletDiscount = stored->typeOfWalletDiscount;
    n.productCount = count;
    n.rateOfDiscount = line.rateOfDiscount.value_or(0);
    n.kitchenNote = line.kitchenNote.value_or(QString());
    n.notePrice = line.notePrice;
    n.voidItem = 1;
    n.kotPrint = 0;
    n.paidcount = 0;
    n.updateAt = now;
    n.transId = UiUtil::getUniqueTransactionId();
    n.editedTerminal = thisTerminal();
    n.isSync = 0;
    n.trainingMode = training;
    orders->put(n);
    spawn(relayOrderToOtherPos(n.orderId), QStringLiteral("order relay"));
    insertLog(loggerAction::Update, loggerArea::OrderObject, method("createNewVoidOrder"), Json::object());

    QList<ModifierModel> modifiers = line.modifiers;
    for (int i = 0; i < modifiers.size(); ++i) {
        ModifierModel &m = modifiers[i];
        OrderModifierObject row;
        row.ordermodifierId = QString::number(stored->terminalId) + QString::number(ms) + QString::number(i);
        row.orderId = n.orderId;
        row.productId = line.menu.id;
        row.modifierId = m.id;
        row.modifierCount = m.quantity;
        row.price = m.price;
        row.modifier = m.name;
        row.userId = stored->userId;
        row.isSync = 0;
        row.trainingMode = training;
        row.createAt = now;
        // The two steps of storing one order modifier: put with its audit row, relay.
        co_await m_db.downloads().updateOrderModifierS(row);
        if (!alive) co_return std::nullopt;
        spawn(relayOrderModifiersToOtherPos(row.ordermodifierId), QStringLiteral("order modifier relay"));
        // The void line's modifiers are its own rows, not the source line's.
        m.ordermodifierId = row.ordermodifierId;
    }

    co_return line.copyWith({.id = Replace<QString>(n.orderId),
        .count = count,
        .modifiers = modifiers,
        .refund = Replace<qint64>(0),
        .promoId = setNull<QString>(),
        .comboId = setNull<QString>(),
        .comboBatch = setNull<QString>(),
        .comboCombinedPrice = setNull<double>(),
        .selectedComboCore = setNull<OrderModel::ComboChoices>(),
        .customerPromoId = setNull<qint64>()});
}

QCoro::Task<bool> TicketStore::UnvoidTicket(QString ticketId)
{
    QPointer<TicketStore> alive(this);
    auto stored = storedTicket(ticketId);
    if (!stored) co_return false;
    TicketsObject t = stampedTicket(*stored, {.ticketStatus = QStringLiteral("UNPAID")});
    t.voidReason.reset();
    try {
        tickets->put(t);
    } catch (const std::exception &e) {
        // The lines stay void with their ticket, so the two still agree.
        qWarning().noquote() << "ticket" << ticketId << "not brought back:" << e.what();
        co_return false;
    }
    insertLog(loggerAction::Update, loggerArea::Tickets, method("UnvoidTicket"), t.toJson());
    spawn(relayTicketToOtherPos(ticketId), QStringLiteral("ticket relay"));
    for (const OrderObject &line : getOrdersByTicketIdsync(ticketId)) {
        co_await UnvoidOrder(line.orderId);
        if (!alive) co_return true;
    }
    reloadTablePlan();
    co_return true;
}

QCoro::Task<void> TicketStore::UnvoidOrder(std::optional<QString> orderId)
{
    if (!orderId) co_return;
    auto stored = storedLine(*orderId);
    if (!stored) co_return;
    // kotPrint 1: the kitchen has the line already.
    putLineChange(stampedLine(*stored, {.kotPrint = 1, .voidItem = 0, .voidReason = QString()}),
        method("updateOrder"));
}

QCoro::Task<void> TicketStore::mergedTicket(QString ticketId)
{
    if (auto stored = storedTicket(ticketId)) {
        const TicketsObject t =
            stampedTicket(*stored, {.payAt = Clock::nowMs(), .ticketStatus = QStringLiteral("MERGED")});
        tickets->put(t);
        insertLog(loggerAction::Update, loggerArea::Tickets, method("mergedTicket"), t.toJson());
    }
    spawn(relayTicketToOtherPos(ticketId), QStringLiteral("ticket relay"));
    reloadTablePlan();
    co_return;
}

QCoro::Task<bool> TicketStore::mergeTickets(QString targetTicketId, QStringList sourceTicketIds)
{
    const auto isOpen = [](const TicketsObject &t) {
        return t.ticketStatus == u"UNPAID" || t.ticketStatus == u"HOLD";
    };
    // Each ticket once, the target's own lines and money included once.
    QStringList others;
    for (const QString &id : sourceTicketIds)
        if (id != targetTicketId && !others.contains(id)) others << id;
    if (others.isEmpty()) co_return true;

    const qint64 terminal = thisTerminal();
    std::vector<OrderObject> lines;
    std::vector<PaymentRecordObject> records;
    std::vector<TicketsObject> closed;
    std::optional<TicketsObject> target;
    try {
        store().write([&] {
            const std::optional<TicketsObject> stored = storedTicket(targetTicketId);
            if (!stored || !isOpen(*stored)) return;
            // A ticket closed since the caller listed it has no lines or money to give:
            // taking its paid again would count it twice.
            std::vector<TicketsObject> sources;
            for (const QString &id : others)
                if (auto t = storedTicket(id); t && isOpen(*t)) sources.push_back(std::move(*t));
            if (sources.empty()) {
                target = stored;
                return;
            }
            double subtotal = stored->subtotal;
            qint64 paidCents = Money::toCents(stored->paid);
            const qint64 now = Clock::nowMs();
            for (const TicketsObject &source : sources) {
                subtotal += source.subtotal;
                paidCents += Money::toCents(source.paid);
                // Every stored line, its product in the catalogue or not.
                for (const OrderObject &line : getOrdersByTicketIdsync(source.ticketId)) {
                    lines.push_back(stampedLine(line, {.ticketId = targetTicketId}));
                    orders->put(lines.back());
                }
                // The money taken on a source stays with the lines it paid for.
                for (PaymentRecordObject r : paymentRecord->query(PaymentRecordObject_::ticketId.equals(source.ticketId)).build().find()) {
                    r.ticketId = targetTicketId;
                    r.isSync = 0;
                    paymentRecord->put(r);
                    records.push_back(std::move(r));
                }
                closed.push_back(stampedTicket(source, {.payAt = now, .ticketStatus = QStringLiteral("MERGED")}));
                tickets->put(closed.back());
            }
            target = stampedTicket(*stored, {.discountReason = stored->discountReason.value_or(QString()),
                .editedTerminal = terminal,
                .paid = Money::fromCents(paidCents),
                .payAt = now,
                .subtotal = subtotal,
                .terminalId = terminal});
            tickets->put(*target);
        });
    } catch (const std::exception &e) {
        qWarning().noquote() << "merge into ticket" << targetTicketId << "not stored:" << e.what();
        target.reset();
    }
    if (!target) co_return false;
    if (closed.empty()) co_return true;

    for (const OrderObject &line : lines) {
        insertLog(loggerAction::Update, loggerArea::OrderObject, method("changeOrder"), line.toJson());
        spawn(relayOrderToOtherPos(line.orderId), QStringLiteral("order relay"));
    }
    for (const PaymentRecordObject &r : records) {
        insertLog(loggerAction::Update, loggerArea::PaymentRecord, method("mergeTickets"), r.toJson());
        spawn(relayPaymentRecordToOtherPos(r.recordId), QStringLiteral("payment record relay"));
    }
    for (const TicketsObject &t : closed) {
        insertLog(loggerAction::Update, loggerArea::Tickets, method("mergedTicket"), t.toJson());
        spawn(relayTicketToOtherPos(t.ticketId), QStringLiteral("ticket relay"));
    }
    insertLog(loggerAction::Update, loggerArea::Tickets, method("mergeTickets"), target->toJson());
    spawn(relayTicketToOtherPos(target->ticketId), QStringLiteral("ticket relay"));
    reloadTablePlan();
    co_return true;
}

QCoro::Task<bool> TicketStore::moveLinesToTicket(QStringList orderIds, QString sourceTicketId, QString targetTicketId)
{
    const auto isOpen = [](const TicketsObject &t) {
        return t.ticketStatus == u"UNPAID" || t.ticketStatus == u"HOLD";
    };
    // The ticket's value from its stored lines, voided ones counted.
    const auto recomputed = [this](const TicketsObject &stored) {
        const std::vector<OrderModel> rows = getTickets(stored.ticketId);
        const QList<OrderModel> lines(rows.begin(), rows.end());
        const double total = utils::getTotalSum(lines, {}).toDouble();
        return stampedTicket(stored, {.co_ref_note = stored.co_ref_note.value_or(QString()), .subtotal = total});
    };
    if (sourceTicketId == targetTicketId) co_return false;

    std::vector<OrderObject> moved;
    std::vector<TicketsObject> changed;
    bool emptied = false;
    bool stored = false;
    try {
        store().write([&] {
            const std::optional<TicketsObject> source = storedTicket(sourceTicketId);
            const std::optional<TicketsObject> target = storedTicket(targetTicketId);
            if (!source || !target || !isOpen(*target)) return;
            stored = true;
            for (const QString &id : orderIds) {
                // A line deleted or moved elsewhere since the till read it stays where it is.
                const std::optional<OrderObject> line = storedLine(id);
                if (!line || line->ticketId != sourceTicketId) continue;
                moved.push_back(stampedLine(*line, {.ticketId = targetTicketId}));
                orders->put(moved.back());
            }
            if (moved.empty()) return;
            TicketsObject from = recomputed(*source);
            emptied = getOrdersByTicketIdsync(sourceTicketId).empty();
            if (emptied) {
                from.ticketStatus = QStringLiteral("MERGED");
                from.payAt = Clock::nowMs();
            }
            changed.push_back(std::move(from));
            changed.push_back(recomputed(*target));
            for (const TicketsObject &t : changed) tickets->put(t);
        });
    } catch (const std::exception &e) {
        qWarning().noquote() << "move of lines from ticket" << sourceTicketId << "not stored:" << e.what();
        stored = false;
        moved.clear();
    }
    if (!stored) co_return false;
    if (moved.empty()) co_return true;

    for (const OrderObject &line : moved) {
        insertLog(loggerAction::Update, loggerArea::OrderObject, method("updateOrder"), line.toJson());
        spawn(relayOrderToOtherPos(line.orderId), QStringLiteral("order relay"));
    }
    insertLog(loggerAction::Update, loggerArea::Tickets, method(emptied ? "mergedTicket" : "updateTicket"),
        changed.front().toJson());
    insertLog(loggerAction::Update, loggerArea::Tickets, method("updateTicket"), changed.back().toJson());
    for (const TicketsObject &t : changed) spawn(relayTicketToOtherPos(t.ticketId), QStringLiteral("ticket relay"));
    reloadTablePlan();
    co_return true;
}

QCoro::Task<JournalMoveResult> TicketStore::storeJournalMove(JournalMove move)
{
    const auto isOpen = [](const TicketsObject &t) {
        return t.ticketStatus == u"LATER" || t.ticketStatus == u"UNPAID" || t.ticketStatus == u"HOLD";
    };
    JournalMoveResult result;
    try {
        store().write([&] {
            const qint64 now = Clock::nowMs();
            for (const TicketsObject &given : move.tickets) {
                // Another terminal may have closed it since: that payment stays.
                const std::optional<TicketsObject> stored = storedTicket(given.ticketId);
                const TicketsObject &base = stored ? *stored : given;
                if (!isOpen(base)) continue;
                const double total = utils::ticketTotal(base.subtotal, base.surcharge, base.gratuity, base.discount);
                result.closed.push_back(stampedTicket(base, {.paid = total, .paid_from_customer_account = 1, .payAt = now,
                    .ticketStatus = QStringLiteral("PAID")}));
                tickets->put(result.closed.back());
            }
            for (PaymentRecordObject marker : move.markers) {
                marker.isSync = 0;
                paymentRecord->put(marker);
                result.markers.push_back(std::move(marker));
            }
            if (move.zeroCredit) {
                const std::optional<CustomerObject> stored = m_db.people().getCustomerByIdSync(move.zeroCredit->customerId);
                result.customer = (stored ? *stored : *move.zeroCredit).copyWith({.credit = 0.0, .isSync = 0});
                customer->put(*result.customer);
            }
        });
        result.stored = true;
    } catch (const std::exception &e) {
        qWarning().noquote() << "move into the customer journal not stored:" << e.what();
        result = JournalMoveResult{};
    }
    if (!result.stored) co_return result;

    for (const TicketsObject &t : result.closed) {
        insertLog(loggerAction::Update, loggerArea::Tickets, method("paidFromCustomerJournal"), t.toJson());
        spawn(relayTicketToOtherPos(t.ticketId), QStringLiteral("ticket relay"));
    }
    for (const PaymentRecordObject &r : result.markers) {
        insertLog(loggerAction::Insert, loggerArea::PaymentRecord, method("insertPaymentRecord", "insertPaymentRecord"), r.toJson());
        spawn(relayPaymentRecordToOtherPos(r.recordId), QStringLiteral("payment record relay"));
    }
    if (result.customer) {
        insertLog(loggerAction::Update, loggerArea::Customer, method("paylaterMigration"), result.customer->toJson());
        spawn(relayCustomerToOtherPos(result.customer->customerId), QStringLiteral("customer relay"));
    }
    if (!result.closed.empty()) reloadTablePlan();
    co_return result;
}

QCoro::Task<void> TicketStore::confirmVoid()
{
    QPointer<TicketStore> alive(this);
    // Open tickets newest first, in rounds of 100, until none is left; a ticket
    // that turns up open again in the same pass (a relayed copy) is not retried,
    // so the pass always ends.
    QSet<QString> voided;
    for (;;) {
        std::vector<TicketsObject> open =
            tickets->query(TicketsObject_::ticketStatus.oneOf(QStringList{"UNPAID", "HOLD"}))
                .order(TicketsObject_::createAt, objectstore::Order::Descending)
                .limit(100)
                .build()
                .find();
        std::erase_if(open, [&](const TicketsObject &t) { return voided.contains(t.ticketId); });
        if (open.empty()) co_return;
        for (const TicketsObject &t : open) {
            voided.insert(t.ticketId);
            co_await voidTicket(t.ticketId, kEndShiftReason);
            if (!alive) co_return;
        }
    }
}

// --- refunds ----------------------------------------------------------------------------------

QCoro::Task<std::optional<int>> TicketStore::refundTickets(TicketsObject ticket, RefundCounts counts,
    std::vector<OrderModel> lines, QString tenderName,
    double amount)
{
    auto stored = storedTicket(ticket.ticketId);
    if (!stored) co_return std::nullopt;
    QPointer<TicketStore> alive(this);
    const qint64 terminal = thisTerminal();

    // The refund record and the ticket in one transaction, `paid` by the
    // tender rule (never below what the ticket's records hold), so a payout
    // is never missing from the records.
    std::vector<PaymentRecordObject> records{
        tenderRecord(tenderName, -amount, stored->ticketId, terminal, accountSetting(), 0, 1)};
    const auto change = [&](const TicketsObject &before, double paid) {
        if (Money::less(paid, 0))
            qWarning().noquote() << "refund of" << Money::text(amount) << "on ticket" << before.ticketId
                                 << "exceeds its paid" << Money::text(paid + amount) << "- stored as given";
        // Decided in cents: 0.1 + 0.2 refunded against a paid 0.3 is a full refund.
        const bool whole = Money::equal(paid, 0);
        return stampedTicket(before, {.paid = whole ? 0.0 : paid,
            .payAt = Clock::nowMs(),
            .payBy = staffSetting(),
            .terminalId = terminal,
            .ticketStatus = whole ? std::optional<QString>(QStringLiteral("REFUND")) : before.ticketStatus});
    };
    const bool written = storeTender(std::move(records), stored->ticketId, -amount, change, method("refundTickets")).has_value();

    // The money has moved either way: the lines say which units went.
    if (!counts.empty()) {
        for (const auto &[line, n] : counts) {
            const QString id = line.id.value_or(QStringLiteral("0"));
            // Read from the line itself: a line whose product is gone still
            // keeps the units refunded before.
            const auto storedOne = storedLine(id);
            const qint64 before = storedOne ? storedOne->refund.value_or(0) : 0;
            co_await setOrderRefundCount(id, before + n);
            if (!alive) co_return std::nullopt;
        }
    } else {
        if (lines.empty()) lines = getTickets(stored->ticketId);
        for (const OrderModel &line : lines) {
            co_await setOrderRefund(line.id.value_or(QStringLiteral("0")), line.count);
            if (!alive) co_return std::nullopt;
        }
    }

    reloadTablePlan();
    if (!written) co_return std::nullopt;
    co_return 1;
}

QCoro::Task<void> TicketStore::setOrderRefundCount(QString orderId, qint64 count)
{
    auto stored = storedLine(orderId);
    if (!stored) co_return;
    putLineChange(stampedLine(*stored, {.refund = count}), method("setOrderRefundCount"));
}

QCoro::Task<void> TicketStore::setOrderRefund(QString orderId, double count)
{
    auto stored = storedLine(orderId);
    if (!stored) co_return;
    const qint64 units = std::isfinite(count) ? static_cast<qint64>(std::trunc(count)) : 0;
    putLineChange(stampedLine(*stored, {.refund = units}), method("setOrderRefund", "Refund"));
}

QCoro::Task<std::optional<OrderModel>> TicketStore::getOrderById(QString orderId)
{
    auto l = storedLine(orderId);
    if (!l) co_return std::nullopt;
    std::optional<ProductObject> product = products->get(l->productId);
    if (!product) co_return std::nullopt;
    OrderModel m;
    m.id = l->orderId;
    m.count = l->productCount;
    m.voidItem = l->voidItem;
    m.voidReason = l->voidReason;
    m.kitchenNote = l->kitchenNote;
    m.batch = l->batch;
    m.notePrice = l->notePrice;
    m.rateOfDiscount = l->rateOfDiscount;
    m.tempRate = l->tempRate;
    m.menu = std::move(*product);
    m.printKot = l->kotPrint;
    m.createBy = l->createBy;
    m.size = l->size;
    m.sizeId = l->sizeId;
    m.paidCount = l->paidcount;
    m.refund = l->refund.value_or(0);
    m.typeOfWalletDiscount = l->typeOfWalletDiscount;
    m.walletPointsConsumed = l->walletPointsConsumed;
    co_return m;
}

// --- line edits -------------------------------------------------------------------------------

QCoro::Task<void> TicketStore::changePrice(std::optional<QString> orderId, double price)
{
    if (!orderId) co_return;
    auto stored = storedLine(*orderId);
    if (!stored) co_return;
    putLineChange(stampedLine(*stored, {.tempRate = price}), method("changePrice"));
}

QCoro::Task<void> TicketStore::discountOrder(QString orderId, QString reason, double percent)
{
    auto stored = storedLine(orderId);
    if (!stored) co_return;
    putLineChange(stampedLine(*stored, {.discount_reason = reason, .rateOfDiscount = percent}),
        method("discountOrder", "Discount"));
}

QCoro::Task<void> TicketStore::orderUpdateDiscount(OrderModel line)
{
    auto stored = storedLine(line.id.value_or(QStringLiteral("0")));
    if (!stored) co_return;
    putLineChange(stampedLine(*stored, {.rateOfDiscount = line.rateOfDiscount}), method("updateOrder"));
}

QCoro::Task<void> TicketStore::orderUpdateWallet(OrderModel line)
{
    auto stored = storedLine(line.id.value_or(QStringLiteral("0")));
    if (!stored) co_return;
    OrderObject changed = stampedLine(*stored, {.rateOfDiscount = line.rateOfDiscount});
    changed.walletPointsConsumed = line.walletPointsConsumed;
    changed.typeOfWalletDiscount = line.typeOfWalletDiscount;
    putLineChange(changed, method("UpdateOrders"));
}

QCoro::Task<void> TicketStore::UpdateOrders(qint64 staffId, qint64 kotPrint, std::vector<OrderModel> lines,
    qint64 terminalId, QString ticketId, qint64 accountId)
{
    const bool training = UiUtil::trainingMode();
    for (const OrderModel &c : lines) {
        // A cart line without an id names no stored line to rewrite.
        if (!c.id) continue;
        // Object id 0: replaces the stored line with this orderId.
        OrderObject o = sentLine(c, ticketId, accountId, terminalId, staffId, kotPrint, training);
        o.orderId = *c.id;
        o.batch = c.batch;
        o.editedTerminal = thisTerminal();
        putLineChange(o, method("UpdateOrders"));
    }
    co_return;
}

QCoro::Task<void> TicketStore::updateToSplit(PaidCounts paidNow)
{
    for (const auto &[line, n] : paidNow) {
        auto stored = storedLine(line.id.value_or(QStringLiteral("0")));
        if (!stored) continue;
        const qint64 units = std::isfinite(n) ? static_cast<qint64>(std::ceil(n)) : 0;
        putLineChange(stampedLine(*stored, {.paidcount = line.paidCount + units, .voidItem = 0}),
            method("updateOrder"));
    }
    co_return;
}

QCoro::Task<void> TicketStore::updateOrderModifier(QString ordermodifierId, double price)
{
    auto stored = orderModifier->query(OrderModifierObject_::ordermodifierId.equals(ordermodifierId)).build().findFirst();
    if (!stored) co_return;
    QPointer<TicketStore> alive(this);
    // isSync 0: the divided price must reach the cloud too.
    OrderModifierObject changed = stored->copyWith({.price = price, .isSync = 0});
    co_await m_db.downloads().updateOrderModifierS(std::move(changed));
    if (alive) spawn(relayOrderModifiersToOtherPos(ordermodifierId), QStringLiteral("order modifier relay"));
}

QCoro::Task<std::optional<OrderObject>> TicketStore::getOrderByIdOrder(QString orderId)
{
    co_return storedLine(orderId);
}

// --- split-tender plans -----------------------------------------------------------------------

QCoro::Task<void> TicketStore::updatepaymentSplitIntoDb(std::vector<PaymentSplitModel> parts)
{
    if (parts.empty()) co_return;
    paymentSplitModels->putMany(parts);  // one transaction: a plan is stored whole or not at all
    insertLog(loggerAction::Update, loggerArea::PaymentSplit, method("updatePaymentSplitIntoDb"), splitPlanJson(parts));
    spawn(relaySplitPaymentToOtherPos(parts.front().ticket_id), QStringLiteral("payment split relay"));
}

QCoro::Task<int> TicketStore::deleteAllPaymentSplitFromDB(QString ticketId)
{
    co_return static_cast<int>(paymentSplitModels->query(PaymentSplitModel_::ticket_id.equals(ticketId)).build().remove());
}

QCoro::Task<void> TicketStore::relaySplitPaymentToOtherPos(QString ticketId)
{
    if (UiUtil::trainingMode()) co_return;
    QPointer<TicketStore> alive(this);
    co_await Timing::sleep(kSplitRelayDelay, alive.data());
    if (!alive) co_return;
    const std::vector<PaymentSplitModel> parts = getSplitPaymentRecords(ticketId);
    if (parts.empty()) co_return;
    if (auto *queue = Get::find<SlaveRelay>())
        queue->emitSocketDataForSlaves(QStringLiteral("PAYMENT_SPLIT"), splitPlanJson(parts));
}
