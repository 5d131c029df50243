#pragma once
// The reservation edit dialog's state and actions ("Accept/Reject
// Reservation"): accept or reject a pending reservation, give an accepted one
// its table, change its start and end. Every change is stored at once, marked
// for the up-sync; the dialog closes after each and tells its caller.
#include "sales/TableBookingObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QTime>
#include <optional>

class TableBookingEditController : public ScreenController {
    Q_OBJECT
public:
    explicit TableBookingEditController(TableBookingObject booking, QObject *parent = nullptr);

    // The reservation with every change made here.
    const TableBookingObject &booking() const { return m_booking; }

    // "Accept" and "Reject": while the status is neither "ACCEPT" nor "REJECT".
    bool showsAnswers() const;
    // The table box: only while the status is "ACCEPT".
    bool showsTable() const;

    // "hh:mm aa"; an absent time reads as the start of the epoch.
    static QString timeText(std::optional<qint64> ms);
    QTime startTime() const;
    QTime endTime() const;

    // The answer goes to the cloud (which also sets the stored status,
    // whatever it answered), then the reservation is stored with the status.
    // "Accept" then says "Hurray". Both store even when the dialog closed
    // meanwhile; the caller reloads after either.
    QCoro::Task<void> accept();
    QCoro::Task<void> reject();
    // The picked table becomes the reservation's; stored.
    QCoro::Task<void> moveToTable(qint64 tableId);
    // Each picked time moves that end on its stored day, seconds kept; a
    // time not picked stays. Stored in every case; nothing goes to the cloud.
    QCoro::Task<void> changeTimes(std::optional<QTime> start, std::optional<QTime> end);

    // `ms` on its own local day at `time`, its seconds and milliseconds kept.
    static qint64 atTime(std::optional<qint64> ms, QTime time);
    // Stores `booking` marked as changed here (DatabaseController.updateTableBooking).
    static QCoro::Task<void> store(TableBookingObject booking);

    // The reservation tile's status dot and date box.
    enum class Dot { Accepted, Pending, Other };
    // "ACCEPT" and "ACCEPTED" are accepted, "PENDING" pending, anything else (empty too) other.
    static Dot dotOf(const QString &status);
    // `reservationDate` ("yyyy-MM-dd") as "MMM/dd"; "-" without a readable date.
    static QString dateBox(const std::optional<QString> &reservationDate);

private:
    QCoro::Task<void> answer(QString status);

    TableBookingObject m_booking;
};
