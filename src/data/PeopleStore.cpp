// The shop floor's records: staff attendance, customers, staff and roles,
// printers, reservations, tables and floors, and the kiosk images.
#include "data/PeopleStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DownloadStore.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "sales/CustomerObject.h"
#include "sales/TableBookingObject.h"
#include "store/AttendanceObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/SelfKioskImage.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"

#include <QPointer>
#include <QtDebug>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;
using objectstore::Case;

using gateway::kRelayReadBack;

QString dayText(const QDateTime &day) { return day.toLocalTime().date().toString(Qt::ISODate); }
}  // namespace

// --- attendance -----------------------------------------------------------------

template <class Mutate>
QCoro::Task<void> PeopleStore::changeAttendance(QString attendanceId, Mutate mutate)
{
    auto row = attendance->query(AttendanceObject_::attendanceId.equals(attendanceId)).build().findFirst();
    if (!row) co_return;
    if (!mutate(*row)) {
        qWarning().noquote() << "attendance" << attendanceId << "has a damaged break list; left unchanged";
        co_return;
    }
    co_await m_db.downloads().updateAttendance(*row);
    spawn(relayAttendenceToOtherPos(attendanceId), QStringLiteral("attendance relay"));
}

QCoro::Task<AttendanceObject> PeopleStore::checkinStaff(qint64 staffId, QDateTime day)
{
    AttendanceObject row = AttendanceObject::clockIn(staffId, dayText(day), Clock::nowMs(),
        Pref::getPrefInt(QStringLiteral("USER_ID"), 1),
        Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 0));
    co_await m_db.downloads().updateAttendance(row);
    // updateAttendance stored a copy: read the id the store gave it.
    if (auto stored = attendance->query(AttendanceObject_::attendanceId.equals(row.attendanceId)).build().findFirst())
        row = *stored;
    spawn(relayAttendenceToOtherPos(row.attendanceId), QStringLiteral("attendance relay"));
    co_return row;
}

QCoro::Task<void> PeopleStore::logBreakIn(QString attendanceId, QString breakType)
{
    try {
        co_await changeAttendance(attendanceId,
            [&](AttendanceObject &a) { return a.startBreak(Clock::nowMs(), breakType); });
    } catch (const std::exception &e) {
        qWarning().noquote() << "break start not stored:" << e.what();
    }
}

QCoro::Task<void> PeopleStore::logBreakOut(QString attendanceId)
{
    co_await changeAttendance(attendanceId, [](AttendanceObject &a) { return a.endBreaks(Clock::nowMs()); });
}

QCoro::Task<void> PeopleStore::checkout(QString attendanceId)
{
    co_await changeAttendance(attendanceId, [](AttendanceObject &a) {
        a.clockOut(Clock::nowMs());
        return true;
    });
}

QCoro::Task<void> PeopleStore::secondCheckin(QString attendanceId)
{
    try {
        co_await changeAttendance(attendanceId, [](AttendanceObject &a) { return a.clockInAgain(Clock::nowMs()); });
    } catch (const std::exception &e) {
        qWarning().noquote() << "second clock-in not stored:" << e.what();
    }
}

QCoro::Task<void> PeopleStore::forceCheckout(QString attendanceId, QDateTime checkOutAt)
{
    co_await changeAttendance(attendanceId, [&](AttendanceObject &a) {
        a.forceClockOut(checkOutAt);
        return true;
    });
}

QCoro::Task<void> PeopleStore::relayAttendenceToOtherPos(QString attendanceId)
{
    // Only the weak pointer is used after the pause: the gateway may be gone.
    QPointer<PeopleStore> self(this);
    co_await Timing::sleep(kRelayReadBack, self.data());
    if (!self) co_return;
    const auto row =
        self->attendance->query(AttendanceObject_::attendanceId.equals(attendanceId)).build().findFirst();
    if (!row) co_return;
    if (auto *queue = Get::find<SlaveRelay>()) queue->emitSocketDataForSlaves(QStringLiteral("ATTENDANCE"), row->toJson());
}

QCoro::Task<std::vector<AttendanceObject>> PeopleStore::getStaffAttendance(qint64 staffId)
{
    co_return getStaffAttendanceSync(staffId, QDateTime::fromMSecsSinceEpoch(Clock::nowMs()));
}

std::vector<AttendanceObject> PeopleStore::getStaffAttendanceSync(qint64 staffId, const QDateTime &day)
{
    return attendance
        ->query(AttendanceObject_::staffId.equals(staffId) & AttendanceObject_::currentDate.equals(dayText(day)))
        .build()
        .find();
}

std::vector<AttendanceObject> PeopleStore::getAllStaffAttendanceSync(const QDateTime &day)
{
    return attendance->query(AttendanceObject_::currentDate.equals(dayText(day))).build().find();
}

QCoro::Task<std::optional<AttendanceObject>> PeopleStore::getCurrentDayLastCheck(qint64 staffId, QDateTime day)
{
    co_return attendance
        ->query(AttendanceObject_::staffId.equals(staffId) & AttendanceObject_::currentDate.equals(dayText(day)))
        .build()
        .findFirst();
}

std::optional<AttendanceObject> PeopleStore::attendanceController(const QString &attendanceId,
    const QDateTime &day)
{
    return attendance
        ->query(AttendanceObject_::attendanceId.equals(attendanceId)
            & AttendanceObject_::currentDate.equals(dayText(day)))
        .build()
        .findFirst();
}

// --- customers ----------------------------------------------------------------

QCoro::Task<void> PeopleStore::addCustomer(CustomerObject c)
{
    customer->put(c);
    spawn(m_db.tickets().relayCustomerToOtherPos(c.customerId), QStringLiteral("customer relay"));
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::Customer, method("addCustomer"), c.toJson());
    co_return;
}

QCoro::Task<void> PeopleStore::updateCustomer(QString customerId, std::optional<CustomerObject> c)
{
    if (!c) co_return;
    CustomerObject copy = *c;
    copy.id = 0;  // the unique customerId replaces the stored row
    customer->put(copy);
    spawn(m_db.tickets().relayCustomerToOtherPos(customerId), QStringLiteral("customer relay"));
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Customer, method("updateCustomer"), copy.toJson());
}

QCoro::Task<void> PeopleStore::deleteCustomer(CustomerObject c)
{
    customer->put(c);
    spawn(m_db.tickets().relayCustomerToOtherPos(c.customerId), QStringLiteral("customer relay"));
    m_db.tickets().insertLog(loggerAction::Delete, loggerArea::Customer, method("deleteCustomer"), c.toJson());
    co_return;
}

QCoro::Task<void> PeopleStore::changeCustomerCredit(QString customerId, double amount, const char *methodName)
{
    const auto stored = co_await getCustomerById(customerId);
    if (!stored) co_return;
    CustomerObject copy = stored->copyWith({.credit = stored->credit + amount, .isSync = 0});
    customer->put(copy);
    spawn(m_db.tickets().relayCustomerToOtherPos(customerId), QStringLiteral("customer relay"));
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Customer, method(methodName), copy.toJson());
}

QCoro::Task<void> PeopleStore::addCreditToCustomer(QString customerId, double amount)
{
    return changeCustomerCredit(customerId, amount, "addCreditToCustomer");
}

QCoro::Task<void> PeopleStore::updateCustomerCredit(QString customerId, double amount)
{
    return changeCustomerCredit(customerId, amount, "updateCustomerCredit");
}

QCoro::Task<void> PeopleStore::syncACustomer(std::optional<CustomerObject> c)
{
    auto *download = Get::find<CustomerDownload>();
    if (!download) co_return;
    // A named argument: GCC 12 releases a conditional's temporary twice inside co_await.
    const QString customerId = c ? c->customerId : QString();
    co_await download->customerDownSyncOne(customerId);
}

QCoro::Task<std::optional<CustomerObject>> PeopleStore::getCustomerById(std::optional<QString> customerId)
{
    co_return getCustomerByIdSync(customerId);
}

std::optional<CustomerObject> PeopleStore::getCustomerByIdSync(const std::optional<QString> &customerId)
{
    if (!customerId) return std::nullopt;
    return customer->query(CustomerObject_::customerId.equals(*customerId)).build().findFirst();
}

std::optional<CustomerObject> PeopleStore::getCustomerByEmail(const std::optional<QString> &email)
{
    if (!email) return std::nullopt;
    return customer->query(CustomerObject_::email.equals(*email, Case::Insensitive)).build().findFirst();
}

QCoro::Task<std::optional<CustomerObject>> PeopleStore::findCustomerByEmail(QString email)
{
    co_return getCustomerByEmail(email);
}

std::optional<CustomerObject> PeopleStore::isCustomerAvailableInThisPhoneNumber(const QString &tel)
{
    return customer->query(CustomerObject_::tel.contains(tel, Case::Insensitive)).build().findFirst();
}

QCoro::Task<std::optional<CustomerObject>> PeopleStore::getCustomerByCustomerCode(QString code)
{
    co_return customer->query(CustomerObject_::customerCode.equals(code)).build().findFirst();
}

QCoro::Task<std::vector<CustomerObject>> PeopleStore::getAllCustomer() { co_return getAllCustomerasync(); }

std::vector<CustomerObject> PeopleStore::getAllCustomerasync()
{
    return customer->query(CustomerObject_::isDelete.equals(0)).build().find();
}

QCoro::Task<std::vector<CustomerObject>> PeopleStore::filterCustomer(QString text)
{
    co_return customer
        ->query(CustomerObject_::isDelete.equals(0)
            & (CustomerObject_::name.contains(text, Case::Insensitive)
                | CustomerObject_::email.contains(text, Case::Insensitive)
                | CustomerObject_::tel.contains(text, Case::Insensitive)))
        .build()
        .find();
}

std::vector<CustomerObject> PeopleStore::getCustomersForVoucher(const QString &field)
{
    return customer
        ->query(CustomerObject_::name.contains(field, Case::Insensitive)
            & CustomerObject_::tel.contains(field, Case::Insensitive)
            & CustomerObject_::addressLine1.contains(field, Case::Insensitive))
        .build()
        .find();
}

// --- staff and roles -------------------------------------------------------------

QCoro::Task<std::optional<StaffObject>> PeopleStore::getCurrentUser(qint64 pin)
{
    // PINs are stored hashed: the typed one is hashed the same way.
    if (!pinHasher) co_return std::nullopt;
    co_return StaffObject::findByPin(*staff, *pinHasher, pin);
}

QCoro::Task<std::optional<RolesObject>> PeopleStore::getCurrentUserRole(qint64 roleId)
{
    co_return role->get(roleId);
}

QCoro::Task<std::vector<StaffObject>> PeopleStore::getAllStaffs()
{
    co_return staff->query(StaffObject_::isDelete.equals(0)).build().find();
}

QCoro::Task<std::optional<StaffObject>> PeopleStore::getStaffByIdAsync(qint64 staffId)
{
    co_return staff->get(staffId);
}

// --- printers ------------------------------------------------------------------

QCoro::Task<std::vector<PrinterObject>> PeopleStore::loadAllPrinter()
{
    co_return printerObjects->query(PrinterObject_::isDelete.equals(false)).build().find();
}

QCoro::Task<std::vector<PrinterObject>> PeopleStore::getAllPrinter()
{
    co_return printerObjects
        ->query(PrinterObject_::isDelete.equals(false) & PrinterObject_::printerType.equals(QStringLiteral("PRINTER_LABEL")))
        .build()
        .find();
}

QCoro::Task<std::optional<PrinterObject>> PeopleStore::getPrinterByType()
{
    co_return printerObjects
        ->query(PrinterObject_::isDelete.equals(false) & PrinterObject_::printerType.equals(QStringLiteral("PRINTER_ORDER")))
        .build()
        .findFirst();
}

QCoro::Task<std::optional<PrinterObject>> PeopleStore::getPrinterById(std::optional<qint64> printerId)
{
    if (!printerId) co_return std::nullopt;
    co_return printerObjects->query(PrinterObject_::printerId.equals(*printerId)).build().findFirst();
}

QCoro::Task<void> PeopleStore::deletePrinter(qint64 printerId)
{
    const auto stored = printerObjects->query(PrinterObject_::printerId.equals(printerId)).build().findFirst();
    if (!stored) co_return;
    m_db.downloads().updatePrinter(stored->copyWith({.isDelete = true, .isSync = 0}));
}

// --- reservations, tables and floors ------------------------------------------------

std::vector<TableModelObject> PeopleStore::getAllTablesForBookinh(const TableGroupObject &floor)
{
    std::vector<TableModelObject> found =
        table->query(TableModelObject_::tablesgroupId.equals(floor.id)).build().find();
    utils::sortTable(found);
    found.insert(found.begin(), TableModelObject::noTablePlaceholder());
    return found;
}

std::vector<TableBookingObject> PeopleStore::getallTableBookingsAfterTodays()
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    const qint64 since = QDateTime(today.addDays(-20), QTime(0, 0)).toMSecsSinceEpoch();
    return tableBookingObjects->query(TableBookingObject_::reservationFrom.greater(since)).build().find();
}

std::vector<TableBookingObject> PeopleStore::getTableBookingsByDate(const QString &date)
{
    return tableBookingObjects->query(TableBookingObject_::reservationDate.equals(date)).build().find();
}

std::vector<TableBookingObject> PeopleStore::getTableBookingsByDateAndTableId(const QString &date, qint64 tableId,
    qint64 from, qint64 to)
{
    return tableBookingObjects
        ->query(TableBookingObject_::reservationDate.equals(date) & TableBookingObject_::tableId.equals(tableId)
            & TableBookingObject_::reservationFrom.between(from, to)
            & TableBookingObject_::reservationStatus.equals(QStringLiteral("ACCEPT")))
        .build()
        .find();
}

QCoro::Task<void> PeopleStore::updateBookingStatus(QString reservationId, QString status)
{
    auto stored =
        tableBookingObjects->query(TableBookingObject_::reservationId.equals(reservationId)).build().findFirst();
    if (!stored) co_return;
    stored->reservationStatus = status;
    // The answer given here goes up with the next up-sync and outlives a
    // download that does not know it yet.
    stored->isSync = 0;
    stored->changedHere = 1;
    tableBookingObjects->put(*stored);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::TableBooking, method("updateTableBookingStatus"), stored->toJson());
}

QCoro::Task<void> PeopleStore::updateTableBooking(TableBookingObject booking)
{
    booking.isSync = 0;
    booking.changedHere = 1;  // kept through downloads until uploaded
    tableBookingObjects->put(booking);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::TableBooking, method("updateTableBooking"), booking.toJson());
    co_return;
}

QCoro::Task<std::vector<TableModelObject>> PeopleStore::getAllTables()
{
    co_return table->query(TableModelObject_::isDelete.equals(0)).build().find();
}

std::vector<TableGroupObject> PeopleStore::getAllTableGroups()
{
    return tableGroup->query(TableGroupObject_::isDelete.equals(0)).build().find();
}

std::optional<TableModelObject> PeopleStore::getTableByIdSync(std::optional<qint64> tableId)
{
    if (!tableId) return std::nullopt;
    return table->get(*tableId);
}

// --- kiosk images ------------------------------------------------------------------

QCoro::Task<std::vector<SelfKioskImage>> PeopleStore::getSelfKioskImages() { co_return selfKioskImages->getAll(); }

QCoro::Task<void> PeopleStore::insertSelfkioskImage(SelfKioskImage image)
{
    selfKioskImages->put(image);
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::SelfKioskImage, method("insertSelfKioskImage"), image.toJson());
    co_return;
}

qint64 PeopleStore::updateSelfKiosk(SelfKioskImage image)
{
    const qint64 id = selfKioskImages->put(image, objectstore::PutMode::Update);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::SelfKioskImage, method("updateSelfKiosk"), image.toJson());
    return id;
}

QCoro::Task<void> PeopleStore::deleteSelfKioskImage(qint64 id)
{
    selfKioskImages->remove(id);
    co_return;
}

std::optional<StaffObject> PeopleStore::getStaffByIdSync(qint64 staffId) { return staff->get(staffId); }
