// Housekeeping of the store: the daily purges of old sales and audit rows,
// training data, kitchen-print retries, cash in and out of the drawer, and
// the one-shot watch streams.
#include "data/UpkeepStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewPaymentRecord.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "data/DataSeams.h"
#include "platform/Clock.h"
#include "platform/DailyScheduler.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"

#include <QPointer>
#include <QtDebug>
#include <unordered_map>

namespace {
using Json = nlohmann::ordered_json;

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
// Kitchen retry window: lines changed between 5 h and 120 s ago.
constexpr qint64 kUnprintedOldestMs = 18000LL * 1000;
constexpr qint64 kUnprintedNewestMs = 120LL * 1000;
// Keys per IN (...) list: well below SQLite's bound-parameter limit.
constexpr qsizetype kKeyChunk = 500;
const QTime kDailyPurgeAt(6, 0);

template <class F>
void forChunks(const QStringList &keys, F &&f)
{
    for (qsizetype i = 0; i < keys.size(); i += kKeyChunk) f(keys.mid(i, kKeyChunk));
}

// What the purge keeps past the cutoff.
struct PurgeRules {
    qint64 cutoff = 0;
    qint64 unsentCutoff = 0;
    // This terminal uploads its sales: what the cloud has not taken yet is
    // kept (up to unsentCutoff).
    bool keepUnsent = false;

    bool removable(qint64 time, bool unsent, bool training) const
    {
        if (time >= cutoff) return false;
        if (!keepUnsent || training || !unsent) return true;
        return time < unsentCutoff;
    }
    bool neverUploaded(bool unsent, bool training) const { return keepUnsent && unsent && !training; }
};

struct OldTicket {
    QString ticketId;
    qint64 updateAt;
    std::optional<qint64> isSync;
    bool trainingMode;
};

// A line, modifier or payment past the cutoff: what decides whether it goes.
struct OldRow {
    qint64 id;
    QString owner;  // its ticket (lines, payments) or line (modifiers)
    qint64 time;
    bool unsent;
    bool trainingMode;
};
}  // namespace

// --- housekeeping -------------------------------------------------------------

void UpkeepStore::deleteOldDataInDb(qint64 days)
{
    if (days <= 0) return;
    spawn(purgeOldSales(days), QStringLiteral("sales purge"));
}

QCoro::Task<UpkeepStore::SalesPurge> UpkeepStore::purgeOldSales(qint64 days)
{
    SalesPurge out;
    if (days <= 0) co_return out;
    const qint64 now = Clock::nowMs();
    PurgeRules rules;
    rules.cutoff = now - days * kDayMs;
    rules.unsentCutoff = now - kKeepUnsentSalesMs;
    // A LAN member's sales reach the cloud through the cluster head and stay
    // unsent here: for it the time alone decides.
    rules.keepUnsent = UiUtil::isClusterHead() || !UiUtil::isLocalSyncEnabled();

    store().write([&] {
        // 1. Tickets by their own time, unless something of theirs is unsent.
        // (Every pass keeps only the few fields it decides by, not the records.)
        std::vector<OldTicket> old;
        tickets->query(TicketsObject_::updateAt.less(rules.cutoff)).build().forEach([&](const TicketsObject &t) {
            old.push_back({t.ticketId, t.updateAt, t.isSync, t.trainingMode});
        });
        QSet<QString> withUnsentParts;
        if (rules.keepUnsent) {
            QStringList guarded;  // old tickets that the unsent rule could keep
            for (const OldTicket &t : old)
                if (!t.trainingMode && t.updateAt >= rules.unsentCutoff) guarded << t.ticketId;
            forChunks(guarded, [&](const QStringList &ids) {
                std::unordered_map<QString, QString> ticketOfLine;
                orders->query(OrderObject_::ticketId.oneOf(ids)).build().forEach([&](const OrderObject &line) {
                    ticketOfLine.emplace(line.orderId, line.ticketId);
                    if (line.isSync == 0 && !line.trainingMode) withUnsentParts.insert(line.ticketId);
                });
                paymentRecord->query(PaymentRecordObject_::ticketId.oneOf(ids) & PaymentRecordObject_::isSync.equals(0))
                    .build()
                    .forEach([&](const PaymentRecordObject &p) {
                        if (!p.trainingMode && p.ticketId) withUnsentParts.insert(*p.ticketId);
                    });
                QStringList lineIds;
                for (const auto &entry : ticketOfLine) lineIds << entry.first;
                forChunks(lineIds, [&](const QStringList &lines) {
                    orderModifier->query(OrderModifierObject_::orderId.oneOf(lines) & OrderModifierObject_::isSync.equals(0))
                        .build()
                        .forEach([&](const OrderModifierObject &m) {
                            if (!m.trainingMode) withUnsentParts.insert(ticketOfLine[m.orderId]);
                        });
                });
            });
        }
        QStringList gone;
        for (const OldTicket &t : old) {
            const bool unsent = t.isSync.value_or(0) == 0 || withUnsentParts.contains(t.ticketId);
            if (!rules.removable(t.updateAt, unsent, t.trainingMode)) continue;
            gone << t.ticketId;
            if (rules.neverUploaded(t.isSync.value_or(0) == 0, t.trainingMode)) ++out.neverUploaded;
        }
        // 2. Their lines, the lines' modifiers and their payments go with them.
        forChunks(gone, [&](const QStringList &ids) {
            QStringList lineIds;
            std::vector<qint64> rowIds;
            orders->query(OrderObject_::ticketId.oneOf(ids)).build().forEach([&](const OrderObject &line) {
                lineIds << line.orderId;
                rowIds.push_back(line.id);
                if (rules.neverUploaded(line.isSync == 0, line.trainingMode)) ++out.neverUploaded;
            });
            out.orders += orders->removeMany(rowIds);
            forChunks(lineIds, [&](const QStringList &l) {
                if (rules.keepUnsent)
                    out.neverUploaded += orderModifier->query(OrderModifierObject_::orderId.oneOf(l)
                                                          & OrderModifierObject_::isSync.equals(0)
                                                          & OrderModifierObject_::trainingMode.equals(false))
                                             .build()
                                             .count();
                out.modifiers += orderModifier->query(OrderModifierObject_::orderId.oneOf(l)).build().remove();
            });
            if (rules.keepUnsent)
                out.neverUploaded += paymentRecord->query(PaymentRecordObject_::ticketId.oneOf(ids)
                                                      & PaymentRecordObject_::isSync.equals(0)
                                                      & PaymentRecordObject_::trainingMode.equals(false))
                                         .build()
                                         .count();
            out.payments += paymentRecord->query(PaymentRecordObject_::ticketId.oneOf(ids)).build().remove();
            out.tickets += tickets->query(TicketsObject_::ticketId.oneOf(ids)).build().remove();
        });

        // 3. What belongs to no stored ticket (or line) goes by its own time.
        auto storedTickets = [&](const QStringList &ids) {
            QSet<QString> found;
            forChunks(ids, [&](const QStringList &chunk) {
                tickets->query(TicketsObject_::ticketId.oneOf(chunk)).build().forEach([&](const TicketsObject &t) {
                    found.insert(t.ticketId);
                });
            });
            return found;
        };
        {
            std::vector<OldRow> lines;
            orders->query(OrderObject_::updateAt.less(rules.cutoff)).build().forEach([&](const OrderObject &line) {
                lines.push_back({line.id, line.ticketId, line.updateAt, line.isSync == 0, line.trainingMode});
            });
            QSet<QString> ticketIds;
            for (const OldRow &line : lines) ticketIds.insert(line.owner);
            const QSet<QString> present = storedTickets(QStringList(ticketIds.begin(), ticketIds.end()));
            std::vector<qint64> rowIds;
            for (const OldRow &line : lines) {
                if (present.contains(line.owner)) continue;
                if (!rules.removable(line.time, line.unsent, line.trainingMode)) continue;
                rowIds.push_back(line.id);
                if (rules.neverUploaded(line.unsent, line.trainingMode)) ++out.neverUploaded;
            }
            out.orders += orders->removeMany(rowIds);
        }
        {
            std::vector<OldRow> mods;
            orderModifier->query(OrderModifierObject_::createAt.less(rules.cutoff)).build().forEach([&](const OrderModifierObject &m) {
                mods.push_back({m.id, m.orderId, m.createAt, m.isSync == 0, m.trainingMode});
            });
            QSet<QString> lineIds;
            for (const OldRow &m : mods) lineIds.insert(m.owner);
            QSet<QString> present;
            forChunks(QStringList(lineIds.begin(), lineIds.end()), [&](const QStringList &chunk) {
                orders->query(OrderObject_::orderId.oneOf(chunk)).build().forEach([&](const OrderObject &line) {
                    present.insert(line.orderId);
                });
            });
            std::vector<qint64> rowIds;
            for (const OldRow &m : mods) {
                if (present.contains(m.owner)) continue;
                if (!rules.removable(m.time, m.unsent, m.trainingMode)) continue;
                rowIds.push_back(m.id);
                if (rules.neverUploaded(m.unsent, m.trainingMode)) ++out.neverUploaded;
            }
            out.modifiers += orderModifier->removeMany(rowIds);
        }
        {
            // Cash in and out, voucher sales, account entries: no ticket.
            std::vector<OldRow> records;
            paymentRecord->query(PaymentRecordObject_::date.less(rules.cutoff)).build().forEach([&](const PaymentRecordObject &p) {
                records.push_back({p.id, p.ticketId.value_or(QString()), p.date.value_or(0), p.isSync == 0, p.trainingMode});
            });
            QSet<QString> ticketIds;
            for (const OldRow &p : records)
                if (!p.owner.isEmpty()) ticketIds.insert(p.owner);
            const QSet<QString> present = storedTickets(QStringList(ticketIds.begin(), ticketIds.end()));
            std::vector<qint64> rowIds;
            for (const OldRow &p : records) {
                if (present.contains(p.owner)) continue;  // never the empty text: no ticket
                if (!rules.removable(p.time, p.unsent, p.trainingMode)) continue;
                rowIds.push_back(p.id);
                if (rules.neverUploaded(p.unsent, p.trainingMode)) ++out.neverUploaded;
            }
            out.payments += paymentRecord->removeMany(rowIds);
        }
    });
    if (out.neverUploaded > 0)
        qWarning().noquote() << QStringLiteral("sales purge: %1 records older than 30 days were never uploaded and are removed")
                                    .arg(out.neverUploaded);
    if (out.tickets > 0) m_db.tickets().reloadTablePlan();
    co_return out;
}

void UpkeepStore::deleteOldLogs()
{
    QPointer<UpkeepStore> self(this);
    spawn([](QPointer<UpkeepStore> db) -> QCoro::Task<void> {
        co_await Timing::sleep(std::chrono::milliseconds(0));
        if (!db) co_return;
        LoggerModel::purgeOld(*db->loggerModel, Clock::nowMs());
    }(self),
        QStringLiteral("audit log purge"));
}

void UpkeepStore::deleteOldData()
{
    bool ok = false;
    const qint64 days = Pref::getPref(QStringLiteral("dataKeepDuration"), QStringLiteral("7")).trimmed().toLongLong(&ok);
    if (ok && days != 0) deleteOldDataInDb(days);
    deleteOldLogs();
    spawn(m_db.tickets().dropStaleDoneFlags(), QStringLiteral("kitchen done flags"));
}

void UpkeepStore::startHousekeeping()
{
    if (m_purgeSchedule) return;
    m_purgeSchedule = new DailyScheduler(
        kDailyPurgeAt, [this] { deleteOldData(); }, this);
    m_purgeSchedule->start();
    deleteOldData();
}

QCoro::Task<void> UpkeepStore::deleteTrainingData()
{
    tickets->query(TicketsObject_::trainingMode.equals(true)).build().remove();
    orders->query(OrderObject_::trainingMode.equals(true)).build().remove();
    paymentRecord->query(PaymentRecordObject_::trainingMode.equals(true)).build().remove();
    orderModifier->query(OrderModifierObject_::trainingMode.equals(true)).build().remove();
    m_db.tickets().reloadTablePlan();
    co_return;
}

QCoro::Task<std::vector<std::optional<TicketsObject>>> UpkeepStore::getUnPrintedOrders()
{
    const qint64 now = Clock::nowMs();
    const std::vector<OrderObject> lines =
        orders
            ->query(OrderObject_::kotPrint.equals(0)
                & OrderObject_::updateAt.between(now - kUnprintedOldestMs, now - kUnprintedNewestMs))
            .build()
            .find();
    QStringList ticketIds;
    for (const OrderObject &line : lines)
        if (!ticketIds.contains(line.ticketId)) ticketIds << line.ticketId;
    if (Pref::getPrefBool(QStringLiteral("AutoReTryForkitchenPrint"), false)) {
        if (auto *printer = Get::find<KitchenPrint>())
            for (const QString &id : ticketIds) spawn(printer->printToKitchen(id, false, true), QStringLiteral("kitchen retry"));
    }
    std::vector<std::optional<TicketsObject>> out;
    out.reserve(std::size_t(ticketIds.size()));
    for (const QString &id : ticketIds)
        out.push_back(tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst());
    co_return out;
}

QCoro::Task<void> UpkeepStore::withdrawCash(QString reason, double amount)
{
    const qint64 terminal = Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 0);
    const PaymentRecordObject r = buildPaymentRecord({.name = PaymentRecordKind::cashInOutName,
        .amount = amount,
        .terminalId = terminal,
        .userId = Pref::getPrefInt(QStringLiteral("USER_ID"), 0),
        .staffId = Pref::getPrefInt(QStringLiteral("STAFF_ID"), 0),
        .reason = reason,
        .recordId = PaymentRecordObject::makeCashInOutRecordId(terminal)});
    co_await m_db.tickets().insertPaymentRecord(r);
}

QCoro::AsyncGenerator<OrderObject> UpkeepStore::watchOrder(qint64 from, qint64 to)
{
    // Both ends excluded. Read at the first pull, so the stream sees the
    // store as it is when the caller starts reading.
    std::vector<OrderObject> lines =
        orders->query(OrderObject_::updateAt.greater(from) & OrderObject_::updateAt.less(to)).build().find();
    for (OrderObject &line : lines) co_yield line;
}

QCoro::AsyncGenerator<TicketsObject> UpkeepStore::getunpaidTicketWatchQuery()
{
    // The unpaid list re-reads its tickets for each item; order types are
    // never "UNPAID", so this ends at once and the list relies on its reloads.
    std::vector<TicketsObject> found =
        tickets->query(TicketsObject_::ticketType.equals(QStringLiteral("UNPAID"))).build().find();
    for (TicketsObject &t : found) co_yield t;
}
