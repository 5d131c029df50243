// Collecting what a waking terminal missed, and storing what it receives. A
// day of a busy venue is a thousand tickets: the lines, payments and
// modifiers are read by a few queries over id sets, not one query per ticket,
// inside one read so that the answer is one consistent picture of the store;
// what arrives is stored a few hundred records to a commit.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/StoreBoxes.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "data/AuditMeta.h"
#include "data/AuditRows.h"
#include "data/DataSeams.h"
#include "data/WakeUpStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "store/LoggerModel.h"

#include <QHash>
#include <QtDebug>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// Well under SQLite's limit of bound values in one statement.
constexpr qsizetype kIdsPerQuery = 5000;

template <class T, class Property, class Extra>
std::vector<T> findByIds(objectstore::Box<T> &box, const Property &property, const QStringList &ids, const Extra &notTraining)
{
    std::vector<T> rows;
    for (qsizetype from = 0; from < ids.size(); from += kIdsPerQuery) {
        std::vector<T> part = box.query(property.oneOf(ids.mid(from, kIdsPerQuery)) & notTraining).build().find();
        rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return rows;
}

// A commit per record made a day's catch-up take seconds; one commit for
// all of it would hold the terminal still for as long. The event loop runs
// between these.
constexpr std::size_t kRecordsPerCommit = 500;
constexpr const char *kLocalSync = "Local Sync";

// Stores the records through store (which gives each one's audit row), a
// share of them per commit with their audit rows. The first failing write
// stops the rest: the records before it stay stored, and its error passes on.
template <class T, class Store>
QCoro::Task<void> storeInCommits(DatabaseController &db, std::vector<T> &records, Store store)
{
    for (std::size_t from = 0; from < records.size(); from += kRecordsPerCommit) {
        if (from > 0) co_await Timing::sleep(std::chrono::milliseconds(0));
        const std::size_t to = std::min(records.size(), from + kRecordsPerCommit);
        std::exception_ptr failed;
        db.store().write([&] {
            std::vector<LoggerModel> audit;
            for (std::size_t i = from; i < to && !failed; ++i) {
                try {
                    if (std::optional<LoggerModel> row = store(records[i])) audit.push_back(std::move(*row));
                } catch (...) {
                    failed = std::current_exception();
                }
            }
            // An audit row never fails the write it describes.
            try {
                db.store().write([&] { StoreBoxes::of(db).loggerModel->putMany(audit); });
            } catch (const std::exception &e) {
                qWarning().noquote() << "audit rows not stored:" << e.what();
            }
        });
        if (failed) std::rethrow_exception(failed);
    }
}

// Stores one received record under its key (the stored copy of that key is
// replaced) and gives its audit row.
template <class T>
std::optional<LoggerModel> replaceStored(objectstore::Box<T> &box, T &record, loggerArea area, const char *method)
{
    record.id = 0;
    box.put(std::as_const(record));
    return AuditRows::make(loggerAction::Update, area, auditmeta::method(method, kLocalSync), record.toJson());
}

template <class T, class Key>
QHash<QString, std::vector<const T *>> groupBy(const std::vector<T> &rows, Key key)
{
    QHash<QString, std::vector<const T *>> groups;
    for (const T &row : rows) groups[key(row)].push_back(&row);
    return groups;
}
}  // namespace

Json WakeUpStore::collectWakeUpRecords(DatabaseController &db, qint64 since)
{
    auto &tickets = StoreBoxes::of(db).tickets;
    auto &orders = StoreBoxes::of(db).orders;
    auto &orderModifier = StoreBoxes::of(db).orderModifier;
    auto &paymentRecord = StoreBoxes::of(db).paymentRecord;
    return db.store().read([&] {
        // Training sales never leave the terminal they were rung up on.
        std::vector<TicketsObject> changed =
            tickets->query(TicketsObject_::updateAt.greaterOrEqual(since)
                       & TicketsObject_::editedTerminal.greaterOrEqual(utils::getCurrentTerminal())
                       & TicketsObject_::trainingMode.equals(false))
                .build()
                .find();
        QStringList ticketIds;
        ticketIds.reserve(qsizetype(changed.size()));
        for (const TicketsObject &t : changed) ticketIds.append(t.ticketId);

        const std::vector<OrderObject> lines = findByIds(*orders, OrderObject_::ticketId, ticketIds, OrderObject_::trainingMode.equals(false));
        QStringList lineIds;
        lineIds.reserve(qsizetype(lines.size()));
        for (const OrderObject &line : lines) lineIds.append(line.orderId);
        const std::vector<OrderModifierObject> modifiers =
            findByIds(*orderModifier, OrderModifierObject_::orderId, lineIds, OrderModifierObject_::trainingMode.equals(false));
        const std::vector<PaymentRecordObject> payments =
            findByIds(*paymentRecord, PaymentRecordObject_::ticketId, ticketIds, PaymentRecordObject_::trainingMode.equals(false));

        const auto linesOf = groupBy(lines, [](const OrderObject &o) { return o.ticketId; });
        const auto modifiersOf = groupBy(modifiers, [](const OrderModifierObject &m) { return m.orderId; });
        const auto paymentsOf = groupBy(payments, [](const PaymentRecordObject &p) { return p.ticketId.value_or(QString()); });

        Json ticketList = Json::array();
        Json lineList = Json::array();
        Json paymentList = Json::array();
        Json modifierList = Json::array();
        const std::vector<PaymentRecordObject> unticketed =
            paymentRecord
                ->query((PaymentRecordObject_::recordId.startsWith(QStringLiteral("3234"))
                            | PaymentRecordObject_::reason.equals(QStringLiteral("Voucher Transaction")))
                    & PaymentRecordObject_::date.greaterOrEqual(since) & PaymentRecordObject_::trainingMode.equals(false))
                .build()
                .find();
        for (const PaymentRecordObject &p : unticketed) paymentList.push_back(p.toJson());

        static const std::vector<const OrderObject *> noLines;
        for (const TicketsObject &ticket : changed) {
            ticketList.push_back(ticket.toJson());
            const auto found = linesOf.constFind(ticket.ticketId);
            const std::vector<const OrderObject *> &ticketLines = found == linesOf.cend() ? noLines : *found;
            for (const OrderObject *line : ticketLines) lineList.push_back(line->toJson());
            if (const auto paid = paymentsOf.constFind(ticket.ticketId); paid != paymentsOf.cend())
                for (const PaymentRecordObject *p : *paid) paymentList.push_back(p->toJson());
            for (const OrderObject *line : ticketLines) {
                if (const auto mods = modifiersOf.constFind(line->orderId); mods != modifiersOf.cend())
                    for (const OrderModifierObject *m : *mods) modifierList.push_back(m->toJson());
            }
        }
        return Json{{"tickets", std::move(ticketList)}, {"order", std::move(lineList)}, {"payment_records", std::move(paymentList)},
            {"order_modifiers", std::move(modifierList)}};
    });
}

bool WakeUpStore::keepsStoredTicket(const TicketsObject &stored, const TicketsObject &received)
{
    return stored.ticketStatus == u"PAID" && (received.ticketStatus == u"UNPAID" || received.ticketStatus == u"HOLD");
}

namespace {
QCoro::Task<void> storeLines(DatabaseController &db, std::vector<OrderObject> &lines)
{
    co_await storeInCommits(db, lines, [&db](OrderObject &line) {
        return replaceStored(*StoreBoxes::of(db).orders, line, loggerArea::OrderObject, "updateOrderFromLocalSync");
    });
    if (auto *kds = lines.empty() ? nullptr : Get::find<KitchenDisplayReload>()) kds->loadData();
}

QCoro::Task<void> storePayments(DatabaseController &db, std::vector<PaymentRecordObject> &payments)
{
    co_await storeInCommits(db, payments, [&db](PaymentRecordObject &record) {
        return replaceStored(*StoreBoxes::of(db).paymentRecord, record, loggerArea::PaymentRecord, "updatePaymentRecordFromLocalSync");
    });
}

QCoro::Task<void> storeModifiers(DatabaseController &db, std::vector<OrderModifierObject> &modifiers)
{
    co_await storeInCommits(db, modifiers, [&db](OrderModifierObject &modifier) {
        return replaceStored(*StoreBoxes::of(db).orderModifier, modifier, loggerArea::OrderModifier, "updateOrderModifiersLocalSync");
    });
}
}  // namespace

QCoro::Task<void> WakeUpStore::storeCatchUp(DatabaseController &db, CatchUp records)
{
    const bool announces = Config::flavor() == Flavor::KDS;
    std::vector<TicketsObject> announced;
    bool anyTicket = false;
    co_await storeInCommits(db, records.tickets, [&](TicketsObject &ticket) -> std::optional<LoggerModel> {
        const std::optional<TicketsObject> stored =
            StoreBoxes::of(db).tickets->query(TicketsObject_::ticketId.equals(ticket.ticketId)).build().findFirst();
        if (stored && keepsStoredTicket(*stored, ticket)) return std::nullopt;
        std::optional<LoggerModel> row = replaceStored(*StoreBoxes::of(db).tickets, ticket, loggerArea::Tickets, "updateTicketFromLocalSync");
        anyTicket = true;
        if (!stored && announces) announced.push_back(ticket);
        return row;
    });
    // The kitchen display announces the tickets it did not know, once they are stored.
    if (auto *kds = announces ? Get::find<KitchenOrderAnnouncer>() : nullptr)
        for (TicketsObject &ticket : announced) co_await kds->emitOrderRelay(std::move(ticket));
    if (anyTicket) co_await db.tickets().reloadTablePlanAwaited();

    if (records.linesBeforePayments) {
        co_await storeLines(db, records.lines);
        co_await storePayments(db, records.payments);
        co_await storeModifiers(db, records.modifiers);
    } else {
        co_await storePayments(db, records.payments);
        co_await storeModifiers(db, records.modifiers);
        co_await storeLines(db, records.lines);
    }
}
