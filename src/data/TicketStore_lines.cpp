// Order-line writes for the till, the payment screen, the table plan and the
// print engine: dividing and moving lines, kitchen-printed marks, and the
// short order numbers of new tickets.
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <coroutine>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;

using gateway::thisTerminal;

// This terminal's id and a millisecond that is never issued twice, so two
// keys made in one millisecond (two modifiers copied at once) cannot replace
// each other's rows.
QString divisionKey(qint64 terminal) { return QString::number(terminal) + QString::number(IdSource::nextMs()); }

// A cart line without an id is looked up as "0", which no stored line has.
QString lineKey(const std::optional<QString> &orderId) { return orderId.value_or(QStringLiteral("0")); }

// The marks of a line changed here, so it is uploaded and relayed.
OrderObject marked(const OrderObject &line, OrderObject::Changes changes)
{
    changes.editedTerminal = thisTerminal();
    changes.transId = UiUtil::getUniqueTransactionId();
    changes.updateAt = Clock::nowMs();
    return line.copyWith(0, changes);
}

// What some units of a line carry of one of its modifiers.
struct ModifierShare {
    qint64 quantity;
    double price;
    bool byQuantity;  // the quantity divided; else the price did
};

ModifierShare shareOf(qint64 quantity, double price, double units, double whole)
{
    if (!(whole > 0) || units >= whole) return {quantity, price, true};
    units = std::max(units, 0.0);
    const double exact = double(quantity) * units / whole;
    const double rounded = std::round(exact);
    if (std::abs(exact - rounded) < 1e-9) return {qint64(rounded), price, true};
    return {quantity, price * units / whole, false};
}

// The rest once `kept` units of `whole` took their share: the two add up to
// the modifier's whole value.
ModifierShare restOf(qint64 quantity, double price, double kept, double whole)
{
    const ModifierShare k = shareOf(quantity, price, kept, whole);
    if (k.byQuantity) return {quantity - k.quantity, price, true};
    return {quantity, price - k.price, false};
}

void announceLine(DatabaseController &db, loggerAction action, loggerArea area, const char *methodName,
    const OrderObject &line)
{
    db.tickets().insertLog(action, area, method(methodName), line.toJson());
    spawn(db.tickets().relayOrderToOtherPos(line.orderId), QStringLiteral("order relay"));
}

// What insertData does after its put: the audit row of updateOrderModifierS and the relay.
void announceModifier(DatabaseController &db, const OrderModifierObject &modifier)
{
    db.tickets().insertLog(loggerAction::Update, loggerArea::OrderModifier, method("updateOrderModifierS"), modifier.toJson());
    spawn(db.tickets().relayOrderModifiersToOtherPos(modifier.ordermodifierId), QStringLiteral("order modifier relay"));
}

// One short-id request: settles with the cluster head's answer or, after the
// wait, with none. The asker resumes from the event loop, as after a signal;
// when the gateway that asked is destroyed, at once: nobody will store the
// ticket, and no event loop may run again to end the wait.
class ShortIdRequest : public QObject {
    Q_OBJECT
public:
    ShortIdRequest(int waitMs, const QObject *asker)
    {
        QTimer::singleShot(waitMs, Qt::PreciseTimer, this, [this] { settle(std::nullopt); });
        connect(asker, &QObject::destroyed, this, [this] {
            settle(std::nullopt);
            resumeAsker();
        });
    }
    void settle(std::optional<QString> answer)
    {
        if (m_settled) return;
        m_settled = true;
        m_answer = std::move(answer);
        QTimer::singleShot(0, this, [this] { resumeAsker(); });
    }
    const std::optional<QString> &answer() const { return m_answer; }

    // Awaited until settled.
    struct Settled {
        ShortIdRequest *request;
        bool await_ready() const noexcept { return request->m_settled; }
        void await_suspend(std::coroutine_handle<> asker) const noexcept { request->m_asker = asker; }
        void await_resume() const noexcept {}
    };

private:
    void resumeAsker()
    {
        if (auto asker = std::exchange(m_asker, {})) asker.resume();
    }

    bool m_settled = false;
    std::optional<QString> m_answer;
    std::coroutine_handle<> m_asker;
};

// Unique across the venue, since the head sends every answer to every
// terminal: a never repeated millisecond with this terminal's id in the last
// three digits. Stays below 2^53 (a JSON integer) until the 23rd century.
qint64 shortIdRequestKey() { return IdSource::nextMs() * 1000 + std::abs(thisTerminal()) % 1000; }

QCoro::Task<std::optional<QString>> askClusterHead(ShortIdExchange &exchange, SlaveRelay &relay, const QObject *asker)
{
    const qint64 key = shortIdRequestKey();
    auto request = std::make_unique<ShortIdRequest>(Timing::scaled(TicketStore::kShortIdWaitMs), asker);
    exchange.addPendingShortId(key, [r = QPointer<ShortIdRequest>(request.get())](std::optional<QString> batchId) {
        if (r) r->settle(std::move(batchId));
    });
    relay.emitSocketDataForSlaves(QStringLiteral("GET_ME_SHORT_ID"), Json{{"RequestedAt", key}});
    const ShortIdRequest::Settled settled{request.get()};
    co_await settled;
    // Found again: the relay client may have gone while we waited.
    if (auto *stillThere = Get::find<ShortIdExchange>()) stillThere->removePendingShortId(key);
    co_return request->answer();
}
}  // namespace

QCoro::Task<std::optional<OrderModel>> TicketStore::createNewOrder(OrderModel line, double count)
{
    const std::optional<OrderObject> stored = storedLine(lineKey(line.id));
    if (!stored) co_return std::nullopt;
    const qint64 terminal = thisTerminal();
    const bool training = UiUtil::trainingMode();
    const qint64 now = Clock::nowMs();

    OrderObject part;
    part.orderId = divisionKey(terminal);
    part.productCount = count;
    part.ticketId = stored->ticketId;
    part.userId = stored->userId;
    part.productId = stored->productId;
    part.tagId = stored->tagId;
    part.terminalId = stored->terminalId;
    part.rateOfDiscount = stored->rateOfDiscount;
    part.tempRate = stored->tempRate;
    part.voidReason = stored->voidReason;
    part.kitchenNote = stored->kitchenNote;
    part.notePrice = stored->notePrice;
    part.createBy = stored->createBy;
    part.kotPrint = stored->kotPrint;
    part.sizeId = stored->sizeId;
    part.size = stored->size;
    part.batch = stored->batch;
    part.walletPointsConsumed = stored->walletPointsConsumed;
    part.typeOfWalletDiscount = stored->typeOfWalletDiscount;
    part.voidItem = 0;
    part.paidcount = 0;
    part.marked_as_complete_by_kds = false;
    part.trainingMode = training;
    part.isSync = 0;
    part.transId = UiUtil::getUniqueTransactionId();
    part.editedTerminal = terminal;
    part.updateAt = now;

    // The note price is charged once: it goes with the units divided off, as
    // the split selection priced them.
    std::optional<OrderObject> source;
    if (stored->notePrice && *stored->notePrice != 0) source = marked(*stored, {.notePrice = 0.0});

    // The units that stay kept their share (createNewOrderUpdate); these take the rest.
    const double kept = line.count - count;
    std::vector<OrderModifierObject> rows;
    QList<ModifierModel> partModifiers;
    for (const ModifierModel &m : line.modifiers) {
        const ModifierShare rest = restOf(m.quantity, m.price, kept, line.count);
        if (rest.quantity == 0) continue;
        OrderModifierObject row;
        row.ordermodifierId = divisionKey(terminal);
        row.orderId = part.orderId;
        row.productId = line.menu.id;
        row.modifierId = m.id;
        row.modifierCount = rest.quantity;
        row.userId = stored->userId;
        row.price = rest.price;
        row.modifier = m.name;
        row.isSync = 0;
        row.trainingMode = training;
        row.createAt = now;
        rows.push_back(row);
        ModifierModel copy = m;
        copy.quantity = rest.quantity;
        copy.price = rest.price;
        copy.ordermodifierId = row.ordermodifierId;
        partModifiers.append(copy);
    }

    store().write([&] {
        orders->put(part);
        if (source) orders->put(*source);
        for (OrderModifierObject &row : rows) orderModifier->put(row);
    });
    announceLine(m_db, loggerAction::Insert, loggerArea::OrderObject, "createNewOrder", part);
    if (source) announceLine(m_db, loggerAction::Update, loggerArea::OrderObject, "createNewOrder", *source);
    for (const OrderModifierObject &row : rows) announceModifier(m_db, row);

    OrderModel out;
    out.id = part.orderId;
    out.count = count;
    out.voidItem = line.voidItem;
    out.voidReason = line.voidReason;
    out.kitchenNote = line.kitchenNote;
    out.batch = line.batch;
    out.notePrice = part.notePrice;
    out.rateOfDiscount = line.rateOfDiscount;
    out.tempRate = line.tempRate;
    out.menu = line.menu;
    out.printKot = line.printKot;
    out.createBy = line.createBy;
    out.tag = line.tag;
    out.size = line.size;
    out.sizeId = line.sizeId;
    out.modifiers = partModifiers;
    out.paidCount = line.paidCount;
    out.typeOfWalletDiscount = line.typeOfWalletDiscount;
    out.walletPointsConsumed = line.walletPointsConsumed;
    out.refund = 0;
    co_return out;
}

QCoro::Task<void> TicketStore::createNewOrderUpdate(OrderModel line, double count)
{
    const std::optional<OrderObject> stored = storedLine(lineKey(line.id));
    if (!stored) co_return;
    const OrderObject updated = marked(*stored, {.productCount = count});

    std::vector<OrderModifierObject> rows;
    for (const OrderModifierObject &row :
        orderModifier->query(OrderModifierObject_::orderId.equals(stored->orderId)).build().find()) {
        const ModifierShare keep = shareOf(row.modifierCount, row.price, count, stored->productCount);
        if (keep.quantity == row.modifierCount && keep.price == row.price) continue;
        rows.push_back(row.copyWith({.modifierCount = keep.quantity, .price = keep.price, .isSync = 0}));
    }

    store().write([&] {
        orders->put(updated);
        for (const OrderModifierObject &row : rows) orderModifier->put(row);
    });
    announceLine(m_db, loggerAction::Update, loggerArea::OrderObject, "updateOrder", updated);
    for (const OrderModifierObject &row : rows) announceModifier(m_db, row);
}

QCoro::Task<void> TicketStore::insertData(OrderModifierObject modifier)
{
    co_await m_db.downloads().updateOrderModifierS(modifier);
    spawn(relayOrderModifiersToOtherPos(modifier.ordermodifierId), QStringLiteral("order modifier relay"));
}

QCoro::Task<void> TicketStore::changeOrder(QString orderId, QString ticketId)
{
    const std::optional<OrderObject> stored = storedLine(orderId);
    if (!stored) co_return;
    const OrderObject moved = marked(*stored, {.ticketId = ticketId});
    orders->put(moved);
    announceLine(m_db, loggerAction::Update, loggerArea::OrderObject, "changeOrder", moved);
}

QCoro::Task<void> TicketStore::addTicket(TicketsObject ticket)
{
    tickets->put(ticket, objectstore::PutMode::Insert);
    spawn(relayTicketToOtherPos(ticket.ticketId), QStringLiteral("ticket relay"));
    insertLog(loggerAction::Insert, loggerArea::Tickets, method("addTicket"), ticket.toJson());
    reloadTablePlan();
    co_return;
}

QCoro::Task<QString> TicketStore::getShortId(bool waitForDisk)
{
    if (UiUtil::isLocalSyncEnabled()) {
        auto *exchange = Get::find<ShortIdExchange>();
        auto *relay = Get::find<SlaveRelay>();
        if (exchange && relay && exchange->isSocketConnected()) {
            // A head that does not answer in time must not hold up the new
            // ticket: this terminal's own number is used instead.
            if (std::optional<QString> fromHead = co_await askClusterHead(*exchange, *relay, this)) co_return *fromHead;
        }
    }
    const QString code = Pref::getPref(QStringLiteral("terminal_short_code"), QString());
    const qint64 count = co_await Pref::getBatchId(waitForDisk);
    co_return QStringLiteral("#") + code + QString::number(count);
}

QCoro::Task<void> TicketStore::recoverDayCount()
{
    const QString prefix = QStringLiteral("#") + Pref::getPref(QStringLiteral("terminal_short_code"), QString());
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());
    const qint64 midnight = QDateTime(now.date(), QTime(0, 0)).toMSecsSinceEpoch();
    const std::vector<TicketsObject> today =
        tickets->query(TicketsObject_::terminalId.equals(utils::getCurrentTerminal()) & TicketsObject_::createAt.greaterOrEqual(midnight))
            .build()
            .find();
    qint64 highest = 0;
    for (const TicketsObject &t : today) {
        if (!t.shortId || !t.shortId->startsWith(prefix)) continue;
        bool ok = false;
        const qint64 n = QStringView(*t.shortId).mid(prefix.size()).toLongLong(&ok);
        if (ok) highest = std::max(highest, n);
    }
    co_await Pref::raiseBatchId(highest);
}

QCoro::Task<void> TicketStore::setOrderPrinted(std::vector<OrderModel> lines)
{
    std::vector<OrderObject> printed;
    for (const OrderModel &line : lines)
        if (const std::optional<OrderObject> stored = storedLine(lineKey(line.id)))
            printed.push_back(marked(*stored, {.kotPrint = 1}));
    // One commit for the whole kitchen job.
    store().write([&] {
        for (const OrderObject &l : printed) orders->put(l);
    });
    for (const OrderObject &l : printed)
        announceLine(m_db, loggerAction::Update, loggerArea::OrderModel, "setOrderPrinted", l);
    co_return;
}

QCoro::Task<void> TicketStore::updateOrder(OrderObject line)
{
    orders->put(line);
    announceLine(m_db, loggerAction::Update, loggerArea::OrderObject, "updateOrder", line);
    co_return;
}

QCoro::Task<void> TicketStore::updateticketSingle(TicketsObject ticket)
{
    tickets->put(ticket);
    insertLog(loggerAction::Update, loggerArea::Tickets, method("updateTicketSingle"), ticket.toJson());
    co_return;
}

#include "TicketStore_lines.moc"
