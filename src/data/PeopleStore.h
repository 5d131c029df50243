#pragma once
// The people and places of the venue: attendance, customers, staff and roles,
// printers, bookings, tables and floors, kiosk images.
// Defined in data/PeopleStore.cpp.
#include "data/StoreKind.h"

class PeopleStore : public StoreKind {
public:
    using StoreKind::StoreKind;

    // --- attendance, housekeeping, customers, staff, printers, bookings, tables -------
    // Attendance: one record per staff member and day, "yyyy-MM-dd" of the
    // given local date. Each write is stored through updateAttendance and then
    // relayed without waiting. An id that is not stored changes nothing.
    QCoro::Task<AttendanceObject> checkinStaff(qint64 staffId, QDateTime day);
    // Errors are logged and swallowed (a break must never block the time clock).
    QCoro::Task<void> logBreakIn(QString attendanceId, QString breakType);
    QCoro::Task<void> logBreakOut(QString attendanceId);
    QCoro::Task<void> checkout(QString attendanceId);
    // Errors are logged and swallowed.
    QCoro::Task<void> secondCheckin(QString attendanceId);
    QCoro::Task<void> forceCheckout(QString attendanceId, QDateTime checkOutAt);
    // Also in training mode.
    QCoro::Task<void> relayAttendenceToOtherPos(QString attendanceId);
    QCoro::Task<std::vector<AttendanceObject>> getStaffAttendance(qint64 staffId);
    std::vector<AttendanceObject> getStaffAttendanceSync(qint64 staffId, const QDateTime &day);
    std::vector<AttendanceObject> getAllStaffAttendanceSync(const QDateTime &day);
    QCoro::Task<std::optional<AttendanceObject>> getCurrentDayLastCheck(qint64 staffId, QDateTime day);
    std::optional<AttendanceObject> attendanceController(const QString &attendanceId, const QDateTime &day);

    // Customers. Writes relay the customer without waiting; they change
    // isSync only where said.
    QCoro::Task<void> addCustomer(CustomerObject customer);
    QCoro::Task<void> updateCustomer(QString customerId, std::optional<CustomerObject> customer);
    QCoro::Task<void> deleteCustomer(CustomerObject customer);
    // Adds the amount (negative lowers it) and marks the customer unsent.
    QCoro::Task<void> addCreditToCustomer(QString customerId, double amount);
    QCoro::Task<void> updateCustomerCredit(QString customerId, double amount);
    QCoro::Task<void> syncACustomer(std::optional<CustomerObject> customer);
    QCoro::Task<std::optional<CustomerObject>> getCustomerById(std::optional<QString> customerId);
    std::optional<CustomerObject> getCustomerByIdSync(const std::optional<QString> &customerId);
    std::optional<CustomerObject> getCustomerByEmail(const std::optional<QString> &email);
    QCoro::Task<std::optional<CustomerObject>> findCustomerByEmail(QString email);
    std::optional<CustomerObject> isCustomerAvailableInThisPhoneNumber(const QString &tel);
    QCoro::Task<std::optional<CustomerObject>> getCustomerByCustomerCode(QString code);
    QCoro::Task<std::vector<CustomerObject>> getAllCustomer();
    std::vector<CustomerObject> getAllCustomerasync();
    QCoro::Task<std::vector<CustomerObject>> filterCustomer(QString text);
    std::vector<CustomerObject> getCustomersForVoucher(const QString &field);

    // Staff and roles.
    QCoro::Task<std::optional<StaffObject>> getCurrentUser(qint64 pin);
    QCoro::Task<std::optional<RolesObject>> getCurrentUserRole(qint64 roleId);
    QCoro::Task<std::vector<StaffObject>> getAllStaffs();
    QCoro::Task<std::optional<StaffObject>> getStaffByIdAsync(qint64 staffId);
    std::optional<StaffObject> getStaffByIdSync(qint64 staffId);

    // Printers.
    QCoro::Task<std::vector<PrinterObject>> loadAllPrinter();
    QCoro::Task<std::vector<PrinterObject>> getAllPrinter();
    QCoro::Task<std::optional<PrinterObject>> getPrinterByType();
    QCoro::Task<std::optional<PrinterObject>> getPrinterById(std::optional<qint64> printerId);
    QCoro::Task<void> deletePrinter(qint64 printerId);

    // Reservations, tables and floors.
    std::vector<TableModelObject> getAllTablesForBookinh(const TableGroupObject &floor);
    std::vector<TableBookingObject> getallTableBookingsAfterTodays();
    std::vector<TableBookingObject> getTableBookingsByDate(const QString &date);
    std::vector<TableBookingObject> getTableBookingsByDateAndTableId(const QString &date, qint64 tableId,
        qint64 from, qint64 to);
    QCoro::Task<void> updateBookingStatus(QString reservationId, QString status);
    QCoro::Task<void> updateTableBooking(TableBookingObject booking);
    QCoro::Task<std::vector<TableModelObject>> getAllTables();
    std::vector<TableGroupObject> getAllTableGroups();
    std::optional<TableModelObject> getTableByIdSync(std::optional<qint64> tableId);

    // Kiosk images.
    QCoro::Task<std::vector<SelfKioskImage>> getSelfKioskImages();
    // A new record (the store assigns its id), then its audit row: a refused
    // write reaches the caller and leaves no audit row.
    QCoro::Task<void> insertSelfkioskImage(SelfKioskImage image);
    // Update mode: fails when no image has that object id; the audit row is
    // written only once the change is stored.
    qint64 updateSelfKiosk(SelfKioskImage image);
    QCoro::Task<void> deleteSelfKioskImage(qint64 id);

private:
    // people, housekeeping
    template <class Mutate>
    QCoro::Task<void> changeAttendance(QString attendanceId, Mutate mutate);
    QCoro::Task<void> changeCustomerCredit(QString customerId, double amount, const char *methodName);
};
