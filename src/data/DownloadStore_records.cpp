// Storing records downloaded from the cloud: the sales and people records,
// with the conflict rules that keep a local change the cloud has not seen yet;
// what the per-kind down-syncs bring for the sales settings and the venue; and
// the unsent-state bookkeeping of the audit log.
#include "data/DownloadStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/StoreBoxes.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "data/StoreDownloaded.h"
#include "platform/Get.h"
#include "platform/Spawn.h"

#include <QPointer>
#include <QtDebug>
#include <stdexcept>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;

bool isOpen(const std::optional<QString> &status) { return status == u"UNPAID" || status == u"HOLD"; }

// Whether a downloaded ticket takes the place of the stored one.
bool downloadedTicketWins(const TicketsObject &stored, const TicketsObject &downloaded)
{
    // A paid ticket is never reopened by a download.
    if (isOpen(downloaded.ticketStatus) && stored.ticketStatus == u"PAID") return false;
    const bool newer = stored.updateAt < downloaded.updateAt;
    if (downloaded.ticketStatus != u"PAID") return newer;
    // A download "PAID" wins whatever the times, except over a void or refund
    // made here later and not yet sent: that change would be lost.
    const bool unsent = stored.isSync.value_or(0) == 0;
    const bool closedHere = stored.ticketStatus == u"VOID" || stored.ticketStatus == u"REFUND";
    if (unsent && closedHere && stored.updateAt > downloaded.updateAt) return false;
    return true;
}

// Records from outside carry the sender's object id, which names an unrelated
// row here: take the local id of the row with the same business key, or none.
template <class T>
void resolveLocalIds(objectstore::Box<T> &box, std::vector<T> &records, QString T::*key,
    const objectstore::StringProperty<T> &property)
{
    for (T &record : records) {
        const std::vector<qint64> ids = box.query(property.equals(record.*key)).build().findIds();
        record.id = ids.empty() ? 0 : ids.front();
    }
}
}  // namespace

QCoro::Task<void> DownloadStore::insetAllTickets(std::vector<TicketsObject> downloaded)
{
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::Tickets, method("insetTickets"), Json::object());
    store().write([&] {
        for (TicketsObject &ticket : downloaded) {
            const auto stored = tickets->query(TicketsObject_::ticketId.equals(ticket.ticketId)).build().findFirst();
            // What came from the cloud is there already: stored as synced,
            // whatever the sender's mark, or this terminal would upload it again.
            ticket.isSync = 1;
            if (!stored) {
                ticket.id = 0;
                tickets->put(ticket);
                continue;
            }
            if (!downloadedTicketWins(*stored, ticket)) {
                qDebug() << "no result";
                continue;
            }
            ticket.id = 0;
            // The kitchen displays that completed the ticket are known only here.
            ticket.writeKds = stored->writeKds;
            tickets->put(ticket);  // the unique ticketId replaces the stored row
        }
    });
    m_db.tickets().reloadTablePlan();
    co_return;
}

QCoro::Task<void> DownloadStore::insetAllOrders(std::vector<OrderObject> downloaded)
{
    std::vector<Json> updated;
    int inserted = 0;
    store().write([&] {
        for (OrderObject &line : downloaded) {
            const auto stored = orders->query(OrderObject_::orderId.equals(line.orderId)).build().findFirst();
            if (!stored) {
                OrderObject copy = line;
                copy.id = 0;
                copy.isSync = 1;
                orders->put(copy, objectstore::PutMode::Insert);
                ++inserted;
            } else if (stored->updateAt < line.updateAt) {
                // Strictly newer only: an unsent local change is as new or newer.
                line.id = stored->id;
                line.isSync = 1;
                orders->put(line, objectstore::PutMode::Update);
                updated.push_back(line.toJson());
            }
        }
    });
    for (int i = 0; i < inserted; ++i)
        m_db.tickets().insertLog(loggerAction::Insert, loggerArea::OrderObject, method("insetAllOrders"), Json::object());
    for (const Json &raw : updated)
        m_db.tickets().insertLog(loggerAction::Update, loggerArea::OrderObject, method("insetAllOrders"), raw);
    if (auto *kds = Get::find<KitchenDisplayReload>()) kds->loadData();
    co_return;
}

QCoro::Task<void> DownloadStore::insertOrUpdatePaymentRecord(std::vector<PaymentRecordObject> records)
{
    store().write([&] {
        resolveLocalIds(*paymentRecord, records, &PaymentRecordObject::recordId,
            PaymentRecordObject_::recordId);
        for (PaymentRecordObject &record : records) record.isSync = 1;
        paymentRecord->putMany(records);
    });
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::PaymentRecord, method("insertOrUpdatePaymentRecords"), Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::insetAllOrderModifiers(std::vector<OrderModifierObject> modifiers)
{
    store().write([&] {
        resolveLocalIds(*orderModifier, modifiers, &OrderModifierObject::ordermodifierId,
            OrderModifierObject_::ordermodifierId);
        for (OrderModifierObject &modifier : modifiers) modifier.isSync = 1;
        orderModifier->putMany(modifiers);
    });
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::OrderModifier, method("insertAllOrderModifiers"), Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::insertTableBookings(std::vector<TableBookingObject> bookings)
{
    // A reservation changed here (a table move, new times, an answer) and not
    // yet uploaded stays as it is: the download would silently undo it. Its
    // up-sync clears the mark, and the next download then replaces it.
    const auto changedHere = [](const std::optional<TableBookingObject> &stored) {
        return stored && stored->changedHere.value_or(0) == 1 && stored->isSync.value_or(0) == 0;
    };
    store().write([&] {
        std::vector<TableBookingObject> taken;
        taken.reserve(bookings.size());
        for (TableBookingObject &booking : bookings) {
            const std::optional<TableBookingObject> sameKey = booking.reservationId
                ? tableBookingObjects->query(TableBookingObject_::reservationId.equals(*booking.reservationId)).build().findFirst()
                : std::nullopt;
            const std::optional<TableBookingObject> sameId = booking.id ? tableBookingObjects->get(booking.id) : std::nullopt;
            if (changedHere(sameKey) || changedHere(sameId)) {
                qInfo().noquote() << "reservation" << booking.reservationId.value_or(QString::number(booking.id))
                                  << "keeps its change made here until it is uploaded; the download is left out";
                continue;
            }
            // Synced as it came: uploading it again would only echo it back.
            booking.isSync = 1;
            booking.changedHere = 0;
            taken.push_back(std::move(booking));
        }
        tableBookingObjects->putMany(taken);
    });
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::TableBooking, method("insertTableBookings", "Down Sync"),
        Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::insetAllCustomers(std::vector<CustomerObject> list)
{
    qDebug() << "customers received:" << list.size();
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Customer, method("insetAllCustomers"), Json::object());
    // One write for the list; waited for so that a failure reaches the caller.
    store().write([&] {
        resolveLocalIds(*customer, list, &CustomerObject::customerId,
            CustomerObject_::customerId);
        for (CustomerObject &c : list) c.isSync = 1;
        customer->putMany(list);
    });
    co_return;
}

QCoro::Task<void> DownloadStore::insetAllPrinter(std::vector<PrinterObject> printers)
{
    store().write([&] {
        for (PrinterObject &printer : printers) {
            printer.isSync = 1;
            printerObjects->put(printer);
        }
    });
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::Printers, method("insertAllPrinters", "Down Sync"), Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::insertOrUpdateAttendance(std::vector<AttendanceObject> rows)
{
    for (AttendanceObject &row : rows) {
        const auto stored =
            attendance->query(AttendanceObject_::attendanceId.equals(row.attendanceId)).build().findFirst();
        // The cloud's id is not ours: a row we do not have gets a new local id.
        row.id = stored ? stored->id : 0;
        row.isSync = 1;
        co_await updateAttendance(row);
    }
}

QCoro::Task<void> DownloadStore::updateAttendance(AttendanceObject row)
{
    attendance->put(row);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Attendance, method("updateAttendance"), row.toJson());
    co_return;
}

// --- sales settings, loyalty and the venue ---------------------------------------------

QCoro::Task<void> DownloadStore::insertOrUpdateVoidReason(std::vector<VoidReasonObject> rows)
{
    storeDownloaded(voidReasons, rows, loggerArea::VoidReason, "insertOrUpdateVoidReason");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdatePaymentType(std::vector<PaymentTypeObject> rows)
{
    storeDownloaded(paymentTypes, rows, loggerArea::PaymentType, "insertOrUpdatePaymentType");
    co_return;
}
QCoro::Task<void> DownloadStore::insertCustomerPromotions(std::optional<std::vector<CustomerPromotions>> rows)
{
    std::vector<CustomerPromotions> list = rows.value_or(std::vector<CustomerPromotions>{});
    storeDownloaded(customerPromotionBox, list, loggerArea::CustomerPromotion, "insertCustomerPromotions");
    co_return;
}
QCoro::Task<void> DownloadStore::insertAllMembership(std::vector<MembershipModel> rows)
{
    storeDownloaded(membership, rows, loggerArea::MemberShip, "insertAllMemberShip");
    co_return;
}
QCoro::Task<void> DownloadStore::insertWalletPoints(std::vector<WalletPoint> rows)
{
    storeDownloaded(walletPoints, rows, loggerArea::WalletPoint, "insertWalletPoint");
    co_return;
}

QCoro::Task<void> DownloadStore::insertOrUpdateStaff(Json downloaded)
{
    if (!pinHasher) throw StoreNotInitialised("pinHasher");
    if (!downloaded.is_array()) throw JsonConversionError("staff", "is not a list");
    // Every row is read (and its PIN hashed) before anything is stored.
    std::vector<StaffObject> rows;
    rows.reserve(downloaded.size());
    for (const Json &row : downloaded) rows.push_back(StaffObject::fromJson(row, *pinHasher));
    storeDownloaded(staff, rows, loggerArea::Staff, "insertOrUpdateStaff");
    co_return;
}

QCoro::Task<void> DownloadStore::insertOrUpdateRole(std::vector<RolesObject> rows)
{
    storeDownloaded(role, rows, loggerArea::Roles, "insertOrUpdateRole");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateTable(std::vector<TableModelObject> rows)
{
    storeDownloaded(table, rows, loggerArea::Table, "insertOrUpdateTable");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateTableGroup(std::vector<TableGroupObject> rows)
{
    storeDownloaded(tableGroup, rows, loggerArea::TableGroup, "insertOrUpdateTableGroup");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateFiles(std::vector<FilesObject> rows)
{
    storeDownloaded(files, rows, loggerArea::Files, "insertOrUpdateFiles");
    co_return;
}

QCoro::Task<void> DownloadStore::insertPrinter(PrinterObject printer)
{
    printer.id = 0;  // the unique printerId replaces the stored printer
    printerObjects->put(printer);
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::Printers, method("insertPrinter"), printer.toJson());
    co_return;
}

// --- audit log ------------------------------------------------------------------------

QCoro::Task<std::vector<LoggerModel>> DownloadStore::unsyncLogger()
{
    co_return LoggerModel::pendingUpload(*loggerModel);
}

bool DownloadStore::markAsSynced(std::vector<LoggerModel> rows, int httpStatus, const QByteArray &body)
{
    if (rows.empty() || !LoggerModel::uploadAccepted(httpStatus, body)) return false;
    QPointer<DownloadStore> self(this);
    spawn([](QPointer<DownloadStore> db, std::vector<LoggerModel> sent) -> QCoro::Task<void> {
        // Every row is queued before the first wait, so the batch is one
        // commit, each row in its own savepoint (not one commit a row).
        if (!db) co_return;
        std::vector<QCoro::Task<qint64>> marks;
        marks.reserve(sent.size());
        for (LoggerModel &row : sent) {
            row.isSync = 1;
            try {
                // Update mode: a row purged meanwhile is not brought back.
                marks.push_back(db->loggerModel->putAsync(row, objectstore::PutMode::Update));
            } catch (const std::exception &) {
            }
        }
        for (QCoro::Task<qint64> &mark : marks) {
            try {
                co_await std::move(mark);
            } catch (const std::exception &) {
            }
        }
    }(self, std::move(rows)),
        QStringLiteral("audit log marks"));
    return true;
}
