// Storing records downloaded from the cloud, with the conflict rules that keep
// a local change the cloud has not seen yet.
#include "data/DatabaseController.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "platform/Get.h"

#include <QtDebug>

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

QCoro::Task<void> DatabaseController::insetAllTickets(std::vector<TicketsObject> downloaded)
{
    insertLog(loggerAction::Insert, loggerArea::Tickets, method("insetTickets"), Json::object());
    store().write([&] {
        for (TicketsObject &ticket : downloaded) {
            const auto stored = tickets->query(TicketsObject_::ticketId.equals(ticket.ticketId)).build().findFirst();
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
            ticket.isSync = 1;
            // The kitchen displays that completed the ticket are known only here.
            ticket.writeKds = stored->writeKds;
            tickets->put(ticket);  // the unique ticketId replaces the stored row
        }
    });
    if (tableController) tableController->reloadTables();
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllOrders(std::vector<OrderObject> downloaded)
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
                orders->put(line, objectstore::PutMode::Update);
                updated.push_back(line.toJson());
            }
        }
    });
    for (int i = 0; i < inserted; ++i)
        insertLog(loggerAction::Insert, loggerArea::OrderObject, method("insetAllOrders"), Json::object());
    for (const Json &raw : updated)
        insertLog(loggerAction::Update, loggerArea::OrderObject, method("insetAllOrders"), raw);
    if (auto *kds = Get::find<KitchenDisplayReload>()) kds->loadData();
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdatePaymentRecord(std::vector<PaymentRecordObject> records)
{
    store().write([&] {
        resolveLocalIds(*paymentRecord, records, &PaymentRecordObject::recordId,
                                                      PaymentRecordObject_::recordId);
        paymentRecord->putMany(records);
    });
    insertLog(loggerAction::Insert, loggerArea::PaymentRecord, method("insertOrUpdatePaymentRecords"), Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllOrderModifiers(std::vector<OrderModifierObject> modifiers)
{
    store().write([&] {
        resolveLocalIds(*orderModifier, modifiers, &OrderModifierObject::ordermodifierId,
                                                      OrderModifierObject_::ordermodifierId);
        orderModifier->putMany(modifiers);
    });
    insertLog(loggerAction::Insert, loggerArea::OrderModifier, method("insertAllOrderModifiers"), Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insertTableBookings(std::vector<TableBookingObject> bookings)
{
    tableBookingObjects->putMany(bookings);
    insertLog(loggerAction::Insert, loggerArea::TableBooking, method("insertTableBookings", "Down Sync"),
              Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllCustomers(std::vector<CustomerObject> list)
{
    qDebug() << "customers received:" << list.size();
    insertLog(loggerAction::Update, loggerArea::Customer, method("insetAllCustomers"), Json::object());
    // One write for the list; waited for so that a failure reaches the caller.
    store().write([&] {
        resolveLocalIds(*customer, list, &CustomerObject::customerId,
                                                 CustomerObject_::customerId);
        customer->putMany(list);
    });
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllPrinter(std::vector<PrinterObject> printers)
{
    store().write([&] {
        for (PrinterObject &printer : printers) {
            printer.isSync = 1;
            printerObjects->put(printer);
        }
    });
    insertLog(loggerAction::Insert, loggerArea::Printers, method("insertAllPrinters", "Down Sync"), Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdateAttendance(std::vector<AttendanceObject> rows)
{
    for (AttendanceObject &row : rows) {
        const auto stored =
            attendance->query(AttendanceObject_::attendanceId.equals(row.attendanceId)).build().findFirst();
        // The cloud's id is not ours: a row we do not have gets a new local id.
        row.id = stored ? stored->id : 0;
        co_await updateAttendance(row);
    }
}

QCoro::Task<void> DatabaseController::updateAttendance(AttendanceObject row)
{
    attendance->put(row);
    insertLog(loggerAction::Update, loggerArea::Attendance, method("updateAttendance"), row.toJson());
    co_return;
}
