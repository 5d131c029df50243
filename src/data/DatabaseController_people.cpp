// Attendance, housekeeping (purges, training data, kitchen retries, cash in
// and out, watch streams), customers, staff, printers, bookings, tables and
// kiosk images.
#include "data/DatabaseController.h"

#include "data/AuditMeta.h"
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
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;
using objectstore::Case;

constexpr std::chrono::milliseconds kRelayReadBack{100};
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
// Kitchen retry window: lines changed between 5 h and 120 s ago.
constexpr qint64 kUnprintedOldestMs = 18000LL * 1000;
constexpr qint64 kUnprintedNewestMs = 120LL * 1000;
// Keys per IN (...) list: well below SQLite's bound-parameter limit.
constexpr qsizetype kKeyChunk = 500;
const QTime kDailyPurgeAt(6, 0);

QString dayText(const QDateTime &day) { return day.toLocalTime().date().toString(Qt::ISODate); }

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

}  // namespace

// --- attendance -----------------------------------------------------------------

template <class Mutate>
QCoro::Task<void> DatabaseController::changeAttendance(QString attendanceId, Mutate mutate)
{
    auto row = attendance->query(AttendanceObject_::attendanceId.equals(attendanceId)).build().findFirst();
    if (!row) co_return;
    if (!mutate(*row)) {
        qWarning().noquote() << "attendance" << attendanceId << "has a damaged break list; left unchanged";
        co_return;
    }
    co_await updateAttendance(*row);
    spawn(relayAttendenceToOtherPos(attendanceId), QStringLiteral("attendance relay"));
}

QCoro::Task<AttendanceObject> DatabaseController::checkinStaff(qint64 staffId, QDateTime day)
{
    AttendanceObject row = AttendanceObject::clockIn(staffId, dayText(day), Clock::nowMs(),
                                                     Pref::getPrefInt(QStringLiteral("USER_ID"), 1),
                                                     Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 0));
    co_await updateAttendance(row);
    // updateAttendance stored a copy: read the id the store gave it.
    if (auto stored = attendance->query(AttendanceObject_::attendanceId.equals(row.attendanceId)).build().findFirst())
        row = *stored;
    spawn(relayAttendenceToOtherPos(row.attendanceId), QStringLiteral("attendance relay"));
    co_return row;
}

QCoro::Task<void> DatabaseController::logBreakIn(QString attendanceId, QString breakType)
{
    try {
        co_await changeAttendance(attendanceId,
                                  [&](AttendanceObject &a) { return a.startBreak(Clock::nowMs(), breakType); });
    } catch (const std::exception &e) {
        qWarning().noquote() << "break start not stored:" << e.what();
    }
}

QCoro::Task<void> DatabaseController::logBreakOut(QString attendanceId)
{
    co_await changeAttendance(attendanceId, [](AttendanceObject &a) { return a.endBreaks(Clock::nowMs()); });
}

QCoro::Task<void> DatabaseController::checkout(QString attendanceId)
{
    co_await changeAttendance(attendanceId, [](AttendanceObject &a) {
        a.clockOut(Clock::nowMs());
        return true;
    });
}

QCoro::Task<void> DatabaseController::secondCheckin(QString attendanceId)
{
    try {
        co_await changeAttendance(attendanceId, [](AttendanceObject &a) { return a.clockInAgain(Clock::nowMs()); });
    } catch (const std::exception &e) {
        qWarning().noquote() << "second clock-in not stored:" << e.what();
    }
}

QCoro::Task<void> DatabaseController::forceCheckout(QString attendanceId, QDateTime checkOutAt)
{
    co_await changeAttendance(attendanceId, [&](AttendanceObject &a) {
        a.forceClockOut(checkOutAt);
        return true;
    });
}

QCoro::Task<void> DatabaseController::relayAttendenceToOtherPos(QString attendanceId)
{
    // Only the weak pointer is used after the pause: the gateway may be gone.
    QPointer<DatabaseController> self(this);
    co_await Timing::sleep(kRelayReadBack);
    if (!self) co_return;
    const auto row =
        self->attendance->query(AttendanceObject_::attendanceId.equals(attendanceId)).build().findFirst();
    if (!row) co_return;
    if (auto *queue = Get::find<SlaveRelay>()) queue->emitSocketDataForSlaves(QStringLiteral("ATTENDANCE"), row->toJson());
}

QCoro::Task<std::vector<AttendanceObject>> DatabaseController::getStaffAttendance(qint64 staffId)
{
    co_return getStaffAttendanceSync(staffId, QDateTime::fromMSecsSinceEpoch(Clock::nowMs()));
}

std::vector<AttendanceObject> DatabaseController::getStaffAttendanceSync(qint64 staffId, const QDateTime &day)
{
    return attendance
        ->query(AttendanceObject_::staffId.equals(staffId) & AttendanceObject_::currentDate.equals(dayText(day)))
        .build()
        .find();
}

std::vector<AttendanceObject> DatabaseController::getAllStaffAttendanceSync(const QDateTime &day)
{
    return attendance->query(AttendanceObject_::currentDate.equals(dayText(day))).build().find();
}

QCoro::Task<std::optional<AttendanceObject>> DatabaseController::getCurrentDayLastCheck(qint64 staffId, QDateTime day)
{
    co_return attendance
        ->query(AttendanceObject_::staffId.equals(staffId) & AttendanceObject_::currentDate.equals(dayText(day)))
        .build()
        .findFirst();
}

std::optional<AttendanceObject> DatabaseController::attendanceController(const QString &attendanceId,
                                                                         const QDateTime &day)
{
    return attendance
        ->query(AttendanceObject_::attendanceId.equals(attendanceId)
                & AttendanceObject_::currentDate.equals(dayText(day)))
        .build()
        .findFirst();
}

// --- housekeeping -------------------------------------------------------------

void DatabaseController::deleteOldDataInDb(qint64 days)
{
    if (days <= 0) return;
    spawn(purgeOldSales(days), QStringLiteral("sales purge"));
}

QCoro::Task<DatabaseController::SalesPurge> DatabaseController::purgeOldSales(qint64 days)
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
        const std::vector<TicketsObject> old = tickets->query(TicketsObject_::updateAt.less(rules.cutoff)).build().find();
        QSet<QString> withUnsentParts;
        if (rules.keepUnsent) {
            QStringList guarded;  // old tickets that the unsent rule could keep
            for (const TicketsObject &t : old)
                if (!t.trainingMode && t.updateAt >= rules.unsentCutoff) guarded << t.ticketId;
            forChunks(guarded, [&](const QStringList &ids) {
                std::unordered_map<QString, QString> ticketOfLine;
                for (const OrderObject &line : orders->query(OrderObject_::ticketId.oneOf(ids)).build().find()) {
                    ticketOfLine.emplace(line.orderId, line.ticketId);
                    if (line.isSync == 0 && !line.trainingMode) withUnsentParts.insert(line.ticketId);
                }
                for (const PaymentRecordObject &p :
                     paymentRecord->query(PaymentRecordObject_::ticketId.oneOf(ids) & PaymentRecordObject_::isSync.equals(0)).build().find())
                    if (!p.trainingMode && p.ticketId) withUnsentParts.insert(*p.ticketId);
                QStringList lineIds;
                for (const auto &entry : ticketOfLine) lineIds << entry.first;
                forChunks(lineIds, [&](const QStringList &lines) {
                    for (const OrderModifierObject &m :
                         orderModifier->query(OrderModifierObject_::orderId.oneOf(lines) & OrderModifierObject_::isSync.equals(0)).build().find())
                        if (!m.trainingMode) withUnsentParts.insert(ticketOfLine[m.orderId]);
                });
            });
        }
        QStringList gone;
        for (const TicketsObject &t : old) {
            const bool unsent = t.isSync.value_or(0) == 0 || withUnsentParts.contains(t.ticketId);
            if (!rules.removable(t.updateAt, unsent, t.trainingMode)) continue;
            gone << t.ticketId;
            if (rules.neverUploaded(t.isSync.value_or(0) == 0, t.trainingMode)) ++out.neverUploaded;
        }
        // 2. Their lines, the lines' modifiers and their payments go with them.
        forChunks(gone, [&](const QStringList &ids) {
            const std::vector<OrderObject> lines = orders->query(OrderObject_::ticketId.oneOf(ids)).build().find();
            QStringList lineIds;
            std::vector<qint64> rowIds;
            for (const OrderObject &line : lines) {
                lineIds << line.orderId;
                rowIds.push_back(line.id);
                if (rules.neverUploaded(line.isSync == 0, line.trainingMode)) ++out.neverUploaded;
            }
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
                for (const TicketsObject &t : tickets->query(TicketsObject_::ticketId.oneOf(chunk)).build().find())
                    found.insert(t.ticketId);
            });
            return found;
        };
        {
            const std::vector<OrderObject> lines = orders->query(OrderObject_::updateAt.less(rules.cutoff)).build().find();
            QSet<QString> ticketIds;
            for (const OrderObject &line : lines) ticketIds.insert(line.ticketId);
            const QSet<QString> present = storedTickets(QStringList(ticketIds.begin(), ticketIds.end()));
            std::vector<qint64> rowIds;
            for (const OrderObject &line : lines) {
                if (present.contains(line.ticketId)) continue;
                const bool unsent = line.isSync == 0;
                if (!rules.removable(line.updateAt, unsent, line.trainingMode)) continue;
                rowIds.push_back(line.id);
                if (rules.neverUploaded(unsent, line.trainingMode)) ++out.neverUploaded;
            }
            out.orders += orders->removeMany(rowIds);
        }
        {
            const std::vector<OrderModifierObject> mods =
                orderModifier->query(OrderModifierObject_::createAt.less(rules.cutoff)).build().find();
            QSet<QString> lineIds;
            for (const OrderModifierObject &m : mods) lineIds.insert(m.orderId);
            QSet<QString> present;
            forChunks(QStringList(lineIds.begin(), lineIds.end()), [&](const QStringList &chunk) {
                for (const OrderObject &line : orders->query(OrderObject_::orderId.oneOf(chunk)).build().find())
                    present.insert(line.orderId);
            });
            std::vector<qint64> rowIds;
            for (const OrderModifierObject &m : mods) {
                if (present.contains(m.orderId)) continue;
                const bool unsent = m.isSync == 0;
                if (!rules.removable(m.createAt, unsent, m.trainingMode)) continue;
                rowIds.push_back(m.id);
                if (rules.neverUploaded(unsent, m.trainingMode)) ++out.neverUploaded;
            }
            out.modifiers += orderModifier->removeMany(rowIds);
        }
        {
            // Cash in and out, voucher sales, account entries: no ticket.
            const std::vector<PaymentRecordObject> records =
                paymentRecord->query(PaymentRecordObject_::date.less(rules.cutoff)).build().find();
            QSet<QString> ticketIds;
            for (const PaymentRecordObject &p : records)
                if (p.ticketId && !p.ticketId->isEmpty()) ticketIds.insert(*p.ticketId);
            const QSet<QString> present = storedTickets(QStringList(ticketIds.begin(), ticketIds.end()));
            std::vector<qint64> rowIds;
            for (const PaymentRecordObject &p : records) {
                if (p.ticketId && present.contains(*p.ticketId)) continue;
                const bool unsent = p.isSync == 0;
                if (!rules.removable(p.date.value_or(0), unsent, p.trainingMode)) continue;
                rowIds.push_back(p.id);
                if (rules.neverUploaded(unsent, p.trainingMode)) ++out.neverUploaded;
            }
            out.payments += paymentRecord->removeMany(rowIds);
        }
    });
    if (out.neverUploaded > 0)
        qWarning().noquote() << QStringLiteral("sales purge: %1 records older than 30 days were never uploaded and are removed")
                                    .arg(out.neverUploaded);
    if (out.tickets > 0 && tableController) tableController->reloadTables();
    co_return out;
}

void DatabaseController::deleteOldLogs()
{
    QPointer<DatabaseController> self(this);
    spawn([](QPointer<DatabaseController> db) -> QCoro::Task<void> {
        co_await Timing::sleep(std::chrono::milliseconds(0));
        if (!db) co_return;
        LoggerModel::purgeOld(*db->loggerModel, Clock::nowMs());
    }(self), QStringLiteral("audit log purge"));
}

void DatabaseController::deleteOldData()
{
    bool ok = false;
    const qint64 days = Pref::getPref(QStringLiteral("dataKeepDuration"), QStringLiteral("7")).trimmed().toLongLong(&ok);
    if (ok && days != 0) deleteOldDataInDb(days);
    deleteOldLogs();
}

void DatabaseController::startHousekeeping()
{
    if (m_purgeSchedule) return;
    m_purgeSchedule = new DailyScheduler(kDailyPurgeAt, [this] { deleteOldData(); }, this);
    m_purgeSchedule->start();
    deleteOldData();
}

QCoro::Task<void> DatabaseController::deleteTrainingData()
{
    tickets->query(TicketsObject_::trainingMode.equals(true)).build().remove();
    orders->query(OrderObject_::trainingMode.equals(true)).build().remove();
    paymentRecord->query(PaymentRecordObject_::trainingMode.equals(true)).build().remove();
    orderModifier->query(OrderModifierObject_::trainingMode.equals(true)).build().remove();
    if (tableController) tableController->reloadTables();
    co_return;
}

QCoro::Task<std::vector<std::optional<TicketsObject>>> DatabaseController::getUnPrintedOrders()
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

QCoro::Task<void> DatabaseController::withdrawCash(QString reason, double amount)
{
    PaymentRecordObject r;
    r.terminalId = Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 0);
    r.recordId = PaymentRecordObject::makeCashInOutRecordId(r.terminalId);
    r.name = PaymentRecordKind::cashInOutName;
    r.amount = amount;
    r.userId = Pref::getPrefInt(QStringLiteral("USER_ID"), 0);
    r.staffId = Pref::getPrefInt(QStringLiteral("STAFF_ID"), 0);
    r.date = Clock::nowMs();
    r.credit = 0;
    r.refund = 0;
    r.isSync = 0;
    r.reason = reason;
    r.trainingMode = UiUtil::trainingMode();
    co_await insertPaymentRecord(r);
}

QCoro::AsyncGenerator<OrderObject> DatabaseController::watchOrder(qint64 from, qint64 to)
{
    // Both ends excluded. Read at the first pull, so the stream sees the
    // store as it is when the caller starts reading.
    std::vector<OrderObject> lines =
        orders->query(OrderObject_::updateAt.greater(from) & OrderObject_::updateAt.less(to)).build().find();
    for (OrderObject &line : lines) co_yield line;
}

QCoro::AsyncGenerator<TicketsObject> DatabaseController::getunpaidTicketWatchQuery()
{
    // The unpaid list re-reads its tickets for each item; order types are
    // never "UNPAID", so this ends at once and the list relies on its reloads.
    std::vector<TicketsObject> found =
        tickets->query(TicketsObject_::ticketType.equals(QStringLiteral("UNPAID"))).build().find();
    for (TicketsObject &t : found) co_yield t;
}

// --- customers ----------------------------------------------------------------

QCoro::Task<void> DatabaseController::addCustomer(CustomerObject c)
{
    customer->put(c);
    spawn(relayCustomerToOtherPos(c.customerId), QStringLiteral("customer relay"));
    insertLog(loggerAction::Insert, loggerArea::Customer, method("addCustomer"), c.toJson());
    co_return;
}

QCoro::Task<void> DatabaseController::updateCustomer(QString customerId, std::optional<CustomerObject> c)
{
    if (!c) co_return;
    CustomerObject copy = *c;
    copy.id = 0;  // the unique customerId replaces the stored row
    customer->put(copy);
    spawn(relayCustomerToOtherPos(customerId), QStringLiteral("customer relay"));
    insertLog(loggerAction::Update, loggerArea::Customer, method("updateCustomer"), copy.toJson());
}

QCoro::Task<void> DatabaseController::deleteCustomer(CustomerObject c)
{
    customer->put(c);
    spawn(relayCustomerToOtherPos(c.customerId), QStringLiteral("customer relay"));
    insertLog(loggerAction::Delete, loggerArea::Customer, method("deleteCustomer"), c.toJson());
    co_return;
}

QCoro::Task<void> DatabaseController::changeCustomerCredit(QString customerId, double amount, const char *methodName)
{
    const auto stored = co_await getCustomerById(customerId);
    if (!stored) co_return;
    CustomerObject copy = stored->copyWith({.credit = stored->credit + amount, .isSync = 0});
    customer->put(copy);
    spawn(relayCustomerToOtherPos(customerId), QStringLiteral("customer relay"));
    insertLog(loggerAction::Update, loggerArea::Customer, method(methodName), copy.toJson());
}

QCoro::Task<void> DatabaseController::addCreditToCustomer(QString customerId, double amount)
{
    return changeCustomerCredit(customerId, amount, "addCreditToCustomer");
}

QCoro::Task<void> DatabaseController::updateCustomerCredit(QString customerId, double amount)
{
    return changeCustomerCredit(customerId, amount, "updateCustomerCredit");
}

QCoro::Task<void> DatabaseController::syncACustomer(std::optional<CustomerObject> c)
{
    auto *download = Get::find<CustomerDownload>();
    if (!download) co_return;
    // A named argument: GCC 12 releases a conditional's temporary twice inside co_await.
    const QString customerId = c ? c->customerId : QString();
    co_await download->customerDownSyncOne(customerId);
}

QCoro::Task<std::optional<CustomerObject>> DatabaseController::getCustomerById(std::optional<QString> customerId)
{
    co_return getCustomerByIdSync(customerId);
}

std::optional<CustomerObject> DatabaseController::getCustomerByIdSync(const std::optional<QString> &customerId)
{
    if (!customerId) return std::nullopt;
    return customer->query(CustomerObject_::customerId.equals(*customerId)).build().findFirst();
}

std::optional<CustomerObject> DatabaseController::getCustomerByEmail(const std::optional<QString> &email)
{
    if (!email) return std::nullopt;
    return customer->query(CustomerObject_::email.equals(*email, Case::Insensitive)).build().findFirst();
}

QCoro::Task<std::optional<CustomerObject>> DatabaseController::findCustomerByEmail(QString email)
{
    co_return getCustomerByEmail(email);
}

std::optional<CustomerObject> DatabaseController::isCustomerAvailableInThisPhoneNumber(const QString &tel)
{
    return customer->query(CustomerObject_::tel.contains(tel, Case::Insensitive)).build().findFirst();
}

QCoro::Task<std::optional<CustomerObject>> DatabaseController::getCustomerByCustomerCode(QString code)
{
    co_return customer->query(CustomerObject_::customerCode.equals(code)).build().findFirst();
}

QCoro::Task<std::vector<CustomerObject>> DatabaseController::getAllCustomer() { co_return getAllCustomerasync(); }

std::vector<CustomerObject> DatabaseController::getAllCustomerasync()
{
    return customer->query(CustomerObject_::isDelete.equals(0)).build().find();
}

QCoro::Task<std::vector<CustomerObject>> DatabaseController::filterCustomer(QString text)
{
    co_return customer
        ->query(CustomerObject_::isDelete.equals(0)
                & (CustomerObject_::name.contains(text, Case::Insensitive)
                   | CustomerObject_::email.contains(text, Case::Insensitive)
                   | CustomerObject_::tel.contains(text, Case::Insensitive)))
        .build()
        .find();
}

std::vector<CustomerObject> DatabaseController::getCustomersForVoucher(const QString &field)
{
    return customer
        ->query(CustomerObject_::name.contains(field, Case::Insensitive)
                & CustomerObject_::tel.contains(field, Case::Insensitive)
                & CustomerObject_::addressLine1.contains(field, Case::Insensitive))
        .build()
        .find();
}

// --- staff and roles -------------------------------------------------------------

QCoro::Task<std::optional<StaffObject>> DatabaseController::getCurrentUser(qint64 pin)
{
    // PINs are stored hashed: the typed one is hashed the same way.
    if (!pinHasher) co_return std::nullopt;
    co_return StaffObject::findByPin(*staff, *pinHasher, pin);
}

QCoro::Task<std::optional<RolesObject>> DatabaseController::getCurrentUserRole(qint64 roleId)
{
    co_return role->get(roleId);
}

QCoro::Task<std::vector<StaffObject>> DatabaseController::getAllStaffs()
{
    co_return staff->query(StaffObject_::isDelete.equals(0)).build().find();
}

QCoro::Task<std::optional<StaffObject>> DatabaseController::getStaffByIdAsync(qint64 staffId)
{
    co_return staff->get(staffId);
}

// --- printers ------------------------------------------------------------------

QCoro::Task<std::vector<PrinterObject>> DatabaseController::loadAllPrinter()
{
    co_return printerObjects->query(PrinterObject_::isDelete.equals(false)).build().find();
}

QCoro::Task<std::vector<PrinterObject>> DatabaseController::getAllPrinter()
{
    co_return printerObjects
        ->query(PrinterObject_::isDelete.equals(false) & PrinterObject_::printerType.equals(QStringLiteral("PRINTER_LABEL")))
        .build()
        .find();
}

QCoro::Task<std::optional<PrinterObject>> DatabaseController::getPrinterByType()
{
    co_return printerObjects
        ->query(PrinterObject_::isDelete.equals(false) & PrinterObject_::printerType.equals(QStringLiteral("PRINTER_ORDER")))
        .build()
        .findFirst();
}

QCoro::Task<std::optional<PrinterObject>> DatabaseController::getPrinterById(std::optional<qint64> printerId)
{
    if (!printerId) co_return std::nullopt;
    co_return printerObjects->query(PrinterObject_::printerId.equals(*printerId)).build().findFirst();
}

QCoro::Task<void> DatabaseController::deletePrinter(qint64 printerId)
{
    const auto stored = printerObjects->query(PrinterObject_::printerId.equals(printerId)).build().findFirst();
    if (!stored) co_return;
    updatePrinter(stored->copyWith({.isDelete = true, .isSync = 0}));
}

// --- reservations, tables and floors ------------------------------------------------

std::vector<TableModelObject> DatabaseController::getAllTablesForBookinh(const TableGroupObject &floor)
{
    std::vector<TableModelObject> found =
        table->query(TableModelObject_::tablesgroupId.equals(floor.id)).build().find();
    utils::sortTable(found);
    found.insert(found.begin(), TableModelObject::noTablePlaceholder());
    return found;
}

std::vector<TableBookingObject> DatabaseController::getallTableBookingsAfterTodays()
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    const qint64 since = QDateTime(today.addDays(-20), QTime(0, 0)).toMSecsSinceEpoch();
    return tableBookingObjects->query(TableBookingObject_::reservationFrom.greater(since)).build().find();
}

std::vector<TableBookingObject> DatabaseController::getTableBookingsByDate(const QString &date)
{
    return tableBookingObjects->query(TableBookingObject_::reservationDate.equals(date)).build().find();
}

std::vector<TableBookingObject> DatabaseController::getTableBookingsByDateAndTableId(const QString &date, qint64 tableId,
                                                                                     qint64 from, qint64 to)
{
    return tableBookingObjects
        ->query(TableBookingObject_::reservationDate.equals(date) & TableBookingObject_::tableId.equals(tableId)
                & TableBookingObject_::reservationFrom.between(from, to)
                & TableBookingObject_::reservationStatus.equals(QStringLiteral("ACCEPT")))
        .build()
        .find();
}

QCoro::Task<void> DatabaseController::updateBookingStatus(QString reservationId, QString status)
{
    auto stored =
        tableBookingObjects->query(TableBookingObject_::reservationId.equals(reservationId)).build().findFirst();
    if (!stored) co_return;
    stored->reservationStatus = status;
    tableBookingObjects->put(*stored);
    insertLog(loggerAction::Update, loggerArea::TableBooking, method("updateTableBookingStatus"), stored->toJson());
}

QCoro::Task<void> DatabaseController::updateTableBooking(TableBookingObject booking)
{
    booking.isSync = 0;
    tableBookingObjects->put(booking);
    insertLog(loggerAction::Update, loggerArea::TableBooking, method("updateTableBooking"), booking.toJson());
    co_return;
}

QCoro::Task<std::vector<TableModelObject>> DatabaseController::getAllTables()
{
    co_return table->query(TableModelObject_::isDelete.equals(0)).build().find();
}

std::vector<TableGroupObject> DatabaseController::getAllTableGroups()
{
    return tableGroup->query(TableGroupObject_::isDelete.equals(0)).build().find();
}

std::optional<TableModelObject> DatabaseController::getTableByIdSync(std::optional<qint64> tableId)
{
    if (!tableId) return std::nullopt;
    return table->get(*tableId);
}

// --- kiosk images ------------------------------------------------------------------

QCoro::Task<std::vector<SelfKioskImage>> DatabaseController::getSelfKioskImages() { co_return selfKioskImages->getAll(); }

qint64 DatabaseController::updateSelfKiosk(SelfKioskImage image)
{
    const qint64 id = selfKioskImages->put(image, objectstore::PutMode::Update);
    insertLog(loggerAction::Update, loggerArea::SelfKioskImage, method("updateSelfKiosk"), image.toJson());
    return id;
}

QCoro::Task<void> DatabaseController::deleteSelfKioskImage(qint64 id)
{
    selfKioskImages->remove(id);
    co_return;
}
