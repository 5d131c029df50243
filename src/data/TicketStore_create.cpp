// Ticket creation: a cart becomes a stored ticket with its order lines and
// modifiers, on the table plan and on the other terminals when it returns.
//
// Double submissions are refused by what was submitted, not by its total: a
// cart token (or an online order's own id) is taken while its submission runs
// and kept once it made a ticket. Two different carts with equal totals are two
// orders and both are stored.
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "data/NewTicket.h"
#include "data/TicketRefusal.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"
#include "store/TableModelObject.h"

#include "data/AuditMeta.h"
#include "data/AuditRows.h"
#include "data/DataSeams.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"

#include <QPointer>
#include <QtDebug>

namespace {
using auditmeta::method;

namespace texts {
const QString tempTable = QStringLiteral("temp");
const QString dining = QStringLiteral("dining");
}  // namespace texts

qint64 editedTerminal() { return Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 1); }

// An id made of a terminal (its number as text), a millisecond never issued
// before and the running index.
QString lineKey(const QString &terminal, int index)
{
    return terminal + QString::number(IdSource::nextMs()) + QString::number(index);
}

// The audit rows of new lines and their modifiers, in order. (What insertData
// does for each modifier after its put.)
template <class Rows, class Log>
void forEachOrderAudit(const Rows &rows, Log &&log)
{
    const Json lines = method("createOrders");
    const Json modifiers = method("updateOrderModifierS");
    for (const OrderObject &line : rows.lines)
        log(loggerAction::Insert, loggerArea::OrderObject, lines, line);
    for (const OrderModifierObject &m : rows.modifiers)
        log(loggerAction::Update, loggerArea::OrderModifier, modifiers, m);
}

// New lines and modifiers go to the other terminals (on a terminal without a
// relay each would end at once).
template <class Rows>
void relayOrders(DatabaseController &db, const Rows &rows)
{
    if (UiUtil::trainingMode() || !Get::find<SlaveRelay>()) return;
    for (const OrderObject &line : rows.lines)
        spawn(db.tickets().relayOrderToOtherPos(line.orderId), QStringLiteral("order relay"));
    for (const OrderModifierObject &m : rows.modifiers)
        spawn(db.tickets().relayOrderModifiersToOtherPos(m.ordermodifierId), QStringLiteral("order modifier relay"));
}

}  // namespace

bool TicketStore::isSubmissionBusy(const QString &key) const
{
    return m_submissionsInFlight.contains(key) || m_spentSubmissions.contains(key);
}

void TicketStore::spendSubmission(const QString &key)
{
    if (m_spentSubmissions.contains(key)) return;
    m_spentSubmissions.insert(key);
    m_spentOrder.append(key);
    while (m_spentOrder.size() > kSpentSubmissionsKept) m_spentSubmissions.remove(m_spentOrder.takeFirst());
}

std::optional<TicketStore::SubmissionHold> TicketStore::takeSubmission(const NewTicket &in)
{
    QStringList keys;
    if (in.options.cartToken && !in.options.cartToken->isEmpty()) keys << QStringLiteral("cart:") + *in.options.cartToken;
    if (in.options.ticketId && !in.options.ticketId->isEmpty())
        keys << QStringLiteral("ticket:") + in.options.prefix + *in.options.ticketId;
    for (const QString &k : keys) {
        if (isSubmissionBusy(k)) {
            qInfo().noquote() << "createTicket: refused a double submission" << k;
            return std::nullopt;
        }
    }
    // An online order stored before (by an earlier run of the program) would
    // get its lines a second time.
    if (in.options.ticketId && !in.options.ticketId->isEmpty()) {
        const QString id = in.options.prefix + *in.options.ticketId;
        if (tickets->query(TicketsObject_::ticketId.equals(id)).build().count() > 0) {
            qInfo().noquote() << "createTicket: ticket already stored" << id;
            return std::nullopt;
        }
    }
    for (const QString &k : keys) m_submissionsInFlight.insert(k);
    // The keys are given back however the submission ends (refusal, store
    // error, a cashier who walked away, or the gateway going away).
    const QPointer<TicketStore> self(this);
    std::shared_ptr<void> held(nullptr, [self, keys](void *) {
        if (!self) return;
        for (const QString &k : keys) self->m_submissionsInFlight.remove(k);
    });
    return SubmissionHold{keys, std::move(held)};
}

QCoro::Task<TicketStore::CreatedTicket> TicketStore::createTicket(NewTicket in)
{
    std::optional<SubmissionHold> held = takeSubmission(in);
    if (!held) co_return CreatedTicket{TicketCreation::DoubleSubmission, std::nullopt};
    co_return co_await createTicket(std::move(in), std::move(*held));
}

QCoro::Task<TicketStore::CreatedTicket> TicketStore::createTicket(NewTicket in, SubmissionHold submission)
{
    const QPointer<TicketStore> self(this);
    CreatedTicket result = co_await createTicketGuarded(std::move(in));
    if (self && result.created())
        for (const QString &k : submission.keys) spendSubmission(k);
    co_return result;
}

QCoro::Task<TicketStore::CreatedTicket> TicketStore::createTicketGuarded(NewTicket in)
{
    const QPointer<TicketStore> self(this);
    const CreatedTicket gone{TicketCreation::DoubleSubmission, std::nullopt};

    // 1.-2. A customer the order type requires, zero values (the cashier was
    // asked for what could be asked before). 3. Double submissions were
    // refused by the caller's keys (takeSubmission).
    if (const std::optional<TicketRefusal> refused = ticketRefusal(in))
        co_return CreatedTicket{refused->why, std::nullopt};

    // 4. A dine-in ticket without a table: an online order's goes to the
    // "temp" table; one made at the till came with the table it was given.
    if (in.orderType == texts::dining && !in.tableId) {
        if (!isOnlineOrderTicket(in)) co_return CreatedTicket{TicketCreation::NoTable, std::nullopt};
        std::optional<TableModelObject> temp = co_await table
                                                   ->query(TableModelObject_::name.contains(texts::tempTable, objectstore::Case::Insensitive))
                                                   .build()
                                                   .findFirstAsync();
        if (!self) co_return gone;
        if (!temp) temp = co_await table->query(TableModelObject_::isDelete.equals(0)).build().findFirstAsync();
        if (!self) co_return gone;
        in.tableId = temp ? std::optional<qint64>(temp->id) : std::nullopt;
        in.guest = 1;
    }

    // 5. Ids and the short order number.
    TicketsObject ticket;
    ticket.ticketId = in.options.prefix + (in.options.ticketId ? *in.options.ticketId : QString::number(in.terminalId) + QString::number(IdSource::nextMs()));
    if (in.options.shortId) {
        ticket.shortId = in.options.shortId;
    } else {
        // The ticket's own commit keeps the number: no second fsync for the day's count.
        const QString shortId = co_await getShortId(false);
        if (!self) co_return gone;
        ticket.shortId = shortId;
    }
    const qint64 now = Clock::nowMs();
    ticket.tableId = in.tableId;
    ticket.guest = in.guest;
    ticket.userId = in.userId;
    ticket.terminalId = in.terminalId;
    ticket.customerId = in.customerId;
    ticket.ticketType = in.orderType;
    ticket.ticketStatus = in.status;
    ticket.surcharge = in.surcharge;
    ticket.discount = in.options.discount;
    ticket.gratuity = 0;
    ticket.paid = 0;
    ticket.subtotal = in.total;
    ticket.createBy = in.createBy;
    ticket.isSync = 0;
    ticket.createAt = now;
    ticket.payAt = now;
    ticket.updateAt = now;
    ticket.agreedDeliveryTime = in.agreedDeliveryTime;
    ticket.transId = UiUtil::getUniqueTransactionId();
    ticket.editedTerminal = editedTerminal();
    ticket.co_ref_note = in.note;
    ticket.deliveryTime = in.options.deliveryTime;
    ticket.deliveryType = in.options.deliveryType;
    ticket.paymentType = in.options.paymentType;
    ticket.kioskBufferTime = in.options.kioskBufferTime;
    ticket.pagerNo = in.options.pagerNo;
    ticket.uber_order = in.uberOrder;
    ticket.marked_as_complete_by_kds = false;
    ticket.trainingMode = UiUtil::trainingMode();
    ticket.paid_from_customer_account = 0;

    // 6.-7. The ticket, its lines, their modifiers and its audit rows in one
    // commit: a ticket is never left on disk with half its lines, and the
    // caller waits for one fsync. The audit rows have a savepoint of their
    // own, so one that cannot be stored never fails the ticket.
    const NewLines rows = buildOrders(in.createBy, 0, in.lines, in.terminalId, ticket.ticketId, in.userId);
    store().write([&] {
        tickets->put(ticket);
        putOrders(rows);
        std::vector<LoggerModel> audit;
        audit.reserve(rows.lines.size() + rows.modifiers.size() + 2);
        // Rows in a run share a description: its text is made once for the run.
        const AuditRows::Batch batch;
        Json described;
        QString descriptionText;
        const auto add = [&](loggerAction action, loggerArea area, const Json &description, const auto &record) {
            if (descriptionText.isNull() || description != described) {
                described = description;
                descriptionText = AuditRows::describe(description);
            }
            if (std::optional<LoggerModel> row = batch.makeFor(action, area, descriptionText, record))
                audit.push_back(std::move(*row));
        };
        add(loggerAction::Insert, loggerArea::Tickets, method("createTicket"), ticket);
        forEachOrderAudit(rows, add);
        add(loggerAction::Update, loggerArea::Tickets, method("createTicket", "Insert Ticket"), ticket);
        try {
            store().write([&] { loggerModel->putMany(audit); });
        } catch (const std::exception &e) {
            qWarning().noquote() << "audit rows not stored:" << e.what();
        }
    });
    relayOrders(m_db, rows);

    lastCreatedTicketTotal = in.total;

    // 8.-11.
    reloadTablePlan();
    spawn(relayTicketToOtherPos(ticket.ticketId), QStringLiteral("ticket relay"));
    co_return CreatedTicket{TicketCreation::Created, ticket.ticketId};
}

TicketStore::NewLines TicketStore::buildOrders(qint64 createBy, qint64 kotPrint,
    const std::vector<OrderModel> &lines,
    qint64 terminalId, const QString &ticketId,
    qint64 userId) const
{
    NewLines rows;
    const QString batch = QString::number(IdSource::nextUs());
    const bool training = UiUtil::trainingMode();
    const qint64 edited = editedTerminal();
    const qint64 account = Pref::getPrefInt(QStringLiteral("USER_ID"), 1);
    const QString terminal = QString::number(terminalId);
    int index = 0;
    for (const OrderModel &line : lines) {
        OrderObject o = sentLine(line, ticketId, userId, terminalId, createBy, kotPrint, training);
        o.orderId = lineKey(terminal, index++);
        o.customerPromoId = line.customerPromoId;
        o.customerid = line.customerId;
        o.discount_reason = line.discountReason;
        o.batch = batch;
        o.editedTerminal = edited;
        for (const ModifierModel &m : line.modifiers) {
            OrderModifierObject r;
            r.ordermodifierId = lineKey(terminal, index++);
            r.orderId = o.orderId;
            r.productId = line.menu.id;
            r.modifierId = m.id;
            r.modifierCount = m.quantity;
            r.price = m.price;
            r.modifier = m.name;
            r.userId = account;
            r.isSync = 0;
            r.trainingMode = training;
            r.createAt = Clock::nowMs();
            rows.modifiers.push_back(r);
        }
        rows.lines.push_back(std::move(o));
    }
    return rows;
}

OrderObject TicketStore::sentLine(const OrderModel &line, const QString &ticketId, qint64 accountId,
    qint64 terminalId, qint64 staffId, qint64 kotPrint, bool training)
{
    OrderObject o;
    o.ticketId = ticketId;
    o.userId = accountId;
    o.terminalId = terminalId;
    o.createBy = staffId;
    o.kotPrint = kotPrint;
    o.productId = line.menu.id;
    if (line.tag) o.tagId = line.tag->id;
    o.productCount = line.count;
    o.rateOfDiscount = line.rateOfDiscount.value_or(0);
    o.tempRate = line.tempRate;
    o.voidReason = line.voidReason.value_or(QString());
    o.kitchenNote = line.kitchenNote;
    o.notePrice = line.notePrice;
    o.sizeId = line.sizeId;
    o.size = line.size;
    o.comboId = line.comboId;
    o.comboBatchId = line.comboBatch;
    o.walletPointsConsumed = line.walletPointsConsumed;
    o.typeOfWalletDiscount = line.typeOfWalletDiscount;
    o.voidItem = 0;
    o.paidcount = 0;
    o.marked_as_complete_by_kds = false;
    o.isSync = 0;
    o.updateAt = Clock::nowMs();
    o.transId = UiUtil::getUniqueTransactionId();
    o.trainingMode = training;
    return o;
}

void TicketStore::putOrders(const NewLines &rows)
{
    orders->putMany(rows.lines);
    orderModifier->putMany(rows.modifiers);
}

void TicketStore::announceOrders(const NewLines &rows)
{
    relayOrders(m_db, rows);
    forEachOrderAudit(rows, [this](loggerAction action, loggerArea area, const Json &description, const auto &record) {
        insertLog(action, area, description, record.toJson());
    });
}

QCoro::Task<void> TicketStore::createOrders(qint64 createBy, qint64 kotPrint, std::vector<OrderModel> lines,
    qint64 terminalId, QString ticketId, qint64 userId)
{
    const NewLines rows = buildOrders(createBy, kotPrint, lines, terminalId, ticketId, userId);
    store().write([&] { putOrders(rows); });
    announceOrders(rows);
    co_return;
}
