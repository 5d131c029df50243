// Up-sync bookkeeping: which records go up, and marking them once the
// back-end has taken them.
#include "data/DownloadStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/StoreBoxes.h"
#include "sales/CustomerObject.h"
#include "sales/DrawerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "store/AttendanceObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "data/GatewayHelpers.h"
#include "platform/Timing.h"
#include "platform/objectstore/Codec.h"

#include <stdexcept>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;

template <class T>
QCoro::Task<std::vector<T>> unsentInBackground(objectstore::Box<T> &box, const objectstore::IntegerProperty<T> &isSync)
{
    co_return co_await box.query(isSync.equals(0)).build().findAsync();
}

// A trans id of the back-end's answer as text; numbers are taken in their
// decimal form, anything else is not a trans id.
QString transIdText(const Json &value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float())
        return QString::fromStdString(value.dump());
    throw std::invalid_argument("trans id is neither a text nor a number");
}

const Json &transIdList(const Json &ids)
{
    if (!ids.is_array()) throw std::invalid_argument("trans ids are not a list");
    return ids;
}

using gateway::unchangedSinceSent;

template <class T>
bool unchangedSinceSent(const T &stored, const T &sent)
{
    return unchangedSinceSent(stored, sent, [](T &r) { r.isSync = decltype(r.isSync){}; });
}
}  // namespace

QCoro::Task<std::vector<TicketsObject>> DownloadStore::getUnSyncTickets()
{
    return unsentInBackground(*tickets, TicketsObject_::isSync);
}
QCoro::Task<std::vector<OrderObject>> DownloadStore::getUnSyncOrders()
{
    return unsentInBackground(*orders, OrderObject_::isSync);
}
QCoro::Task<std::vector<OrderModifierObject>> DownloadStore::getUnSyncOrderModifiers()
{
    return unsentInBackground(*orderModifier, OrderModifierObject_::isSync);
}
QCoro::Task<std::vector<PaymentRecordObject>> DownloadStore::getUnSyncPaymentRecords()
{
    return unsentInBackground(*paymentRecord, PaymentRecordObject_::isSync);
}
QCoro::Task<std::vector<CustomerObject>> DownloadStore::getUnSyncCustomers()
{
    return unsentInBackground(*customer, CustomerObject_::isSync);
}
QCoro::Task<std::vector<TableBookingObject>> DownloadStore::getUnSyncTableBookings()
{
    return unsentInBackground(*tableBookingObjects, TableBookingObject_::isSync);
}
QCoro::Task<std::vector<PrinterObject>> DownloadStore::getUnSyncPrinters()
{
    return unsentInBackground(*printerObjects, PrinterObject_::isSync);
}
QCoro::Task<std::vector<DrawerObject>> DownloadStore::getUnSyncDrawers()
{
    co_return drawer->query(DrawerObject_::isSync.equals(0)).build().find();
}
QCoro::Task<std::vector<AttendanceObject>> DownloadStore::getUnSyncAttendance()
{
    co_return attendance->query(AttendanceObject_::isSync.equals(0)).build().find();
}

QCoro::Task<void> DownloadStore::completeTicketSync(Json transIds)
{
    // Matching the trans id and marking happen in one transaction, so a change
    // made after the upload read the ticket (a new trans id) stays unsent.
    for (const Json &value : transIdList(transIds)) {
        const QString id = transIdText(value);
        store().write([&] {
            for (TicketsObject &t : tickets->query(TicketsObject_::transId.equals(id)).build().find()) {
                t.isSync = 1;
                tickets->put(t);
            }
        });
    }
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Table, method("completeTableSync", "Complete Up Sync"),
        Json::object());
    m_db.tickets().reloadTablePlan();
    co_return;
}

QCoro::Task<void> DownloadStore::completeOrderSync(Json transIds)
{
    for (const Json &value : transIdList(transIds)) {
        const QString id = transIdText(value);
        store().write([&] {
            for (OrderObject &line : orders->query(OrderObject_::transId.equals(id)).build().find()) {
                line.isSync = 1;
                orders->put(line);
            }
        });
    }
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::OrderObject, method("completeOrderSync", "Complete Up Sync"),
        Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::completeOrderModifierSync(std::vector<OrderModifierObject> sent)
{
    for (const OrderModifierObject &s : sent) {
        auto stored = orderModifier->get(s.id);
        if (!stored || !unchangedSinceSent(*stored, s)) continue;
        stored->isSync = 1;
        co_await updateOrderModifierS(*stored);
    }
}

QCoro::Task<void> DownloadStore::completePaymentRecordSync(std::vector<PaymentRecordObject> sent)
{
    store().write([&] {
        for (const PaymentRecordObject &s : sent) {
            auto stored = paymentRecord->get(s.id);
            if (!stored || !unchangedSinceSent(*stored, s)) continue;
            stored->isSync = 1;
            paymentRecord->put(*stored);
        }
    });
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::PaymentRecord,
        method("completePaymentRecordSync", "Complete Up Sync"), Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::completeCustomerSync(std::vector<CustomerObject> sent)
{
    store().write([&] {
        for (const CustomerObject &s : sent) {
            auto stored = customer->query(CustomerObject_::customerId.equals(s.customerId)).build().findFirst();
            const bool same = stored && unchangedSinceSent(*stored, s, [](CustomerObject &c) {
                c.isSync = 0;
                c.selected = false;
            });
            if (!same) continue;
            stored->isSync = 1;
            stored->selected = false;
            customer->put(*stored);
        }
    });
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Customer, method("completeCustomerSync", "Complete Up Sync"),
        Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::completePrinterSync(std::vector<PrinterObject> sent)
{
    for (const PrinterObject &s : sent) {
        auto stored = printerObjects->get(s.id);
        if (stored && unchangedSinceSent(*stored, s)) {
            stored->isSync = 1;
            updatePrinter(*stored);
        }
        co_await Timing::sleep(std::chrono::milliseconds(0));
    }
}

QCoro::Task<void> DownloadStore::completeDrawerSync(std::vector<DrawerObject> sent)
{
    store().write([&] {
        for (const DrawerObject &s : sent) {
            auto stored = drawer->query(DrawerObject_::drawerId.equals(s.drawerId)).build().findFirst();
            if (!stored || !unchangedSinceSent(*stored, s)) continue;
            stored->isSync = 1;
            drawer->put(*stored);
        }
    });
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Drawer, method("completeDrawerSync", "Complete Up Sync"),
        Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::completeTableBookingSync(std::vector<TableBookingObject> sent)
{
    store().write([&] {
        for (const TableBookingObject &s : sent) {
            auto stored = tableBookingObjects->get(s.id);
            if (!stored || !unchangedSinceSent(*stored, s)) continue;
            stored->isSync = 1;
            stored->changedHere = 0;  // downloads may replace it again
            tableBookingObjects->put(*stored);
        }
    });
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::TableBooking,
        method("completeTableBookingSync", "Complete Up Sync"), Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::completeAttendanceSync(std::vector<AttendanceObject> sent)
{
    for (const AttendanceObject &s : sent) {
        auto stored =
            attendance->query(AttendanceObject_::attendanceId.equals(s.attendanceId)).build().findFirst();
        if (!stored || !unchangedSinceSent(*stored, s)) continue;
        stored->isSync = 1;
        co_await updateAttendance(*stored);
    }
}

void DownloadStore::updatePrinter(PrinterObject printer)
{
    printerObjects->put(printer);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Printers, method("updatePrinter"), printer.toJson());
}

QCoro::Task<void> DownloadStore::updateOrderModifierS(OrderModifierObject modifier)
{
    orderModifier->put(modifier);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::OrderModifier, method("updateOrderModifierS"), modifier.toJson());
    co_return;
}
