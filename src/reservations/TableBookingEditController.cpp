#include "reservations/TableBookingEditController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "reservations/ReservationTexts.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/SnackBarAsk.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QDateTime>
#include <QPointer>

TableBookingEditController::TableBookingEditController(TableBookingObject booking, QObject *parent)
    : ScreenController(parent), m_booking(std::move(booking))
{
}

bool TableBookingEditController::showsAnswers() const
{
    const QString status = m_booking.reservationStatus.value_or(QString());
    return status != ReservationTexts::statusAccept && status != ReservationTexts::statusReject;
}

bool TableBookingEditController::showsTable() const
{
    return m_booking.reservationStatus == ReservationTexts::statusAccept;
}

QString TableBookingEditController::timeText(std::optional<qint64> ms)
{
    return DatePattern::format(ms.value_or(0), u"hh:mm aa");
}

QTime TableBookingEditController::startTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_booking.reservationFrom.value_or(0)).time();
}

QTime TableBookingEditController::endTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_booking.reservationUpto.value_or(0)).time();
}

qint64 TableBookingEditController::atTime(std::optional<qint64> ms, QTime time)
{
    const QDateTime was = QDateTime::fromMSecsSinceEpoch(ms.value_or(0));
    const QTime kept = was.time();
    const QTime at(time.hour(), time.minute(), kept.second(), kept.msec());
    return QDateTime(was.date(), at).toMSecsSinceEpoch();
}

QCoro::Task<void> TableBookingEditController::store(TableBookingObject booking)
{
    if (QPointer<DatabaseController> db = Get::find<DatabaseController>()) co_await db->people().updateTableBooking(std::move(booking));
}

QCoro::Task<void> TableBookingEditController::answer(QString status)
{
    const auto alive = this->alive();
    // Kept by value: the store write must not depend on the dialog still being open.
    TableBookingObject booking = m_booking;
    const QString id = booking.reservationId.value_or(QString());
    // The cloud's word is not examined: the up-sync carries the status later.
    if (QPointer<SyncController> sync = Get::find<SyncController>()) (void)co_await sync->backOffice().acceptOrRejectTableBooking(id, status);
    booking.reservationStatus = status;
    co_await store(booking);
    if (alive) {
        m_booking = booking;
        notifyChanged();
    }
}

QCoro::Task<void> TableBookingEditController::accept()
{
    co_await answer(ReservationTexts::statusAccept);
    SnackBarAsk snack{.title = ReservationTexts::hurray, .message = ReservationTexts::acceptedBooking};
    ::spawn(DialogHost::current().ask(std::move(snack)), QStringLiteral("TableBookingEditController.accept"));
}

QCoro::Task<void> TableBookingEditController::reject()
{
    co_await answer(ReservationTexts::statusReject);
}

QCoro::Task<void> TableBookingEditController::moveToTable(qint64 tableId)
{
    m_booking.tableId = tableId;
    notifyChanged();
    co_await store(m_booking);
}

QCoro::Task<void> TableBookingEditController::changeTimes(std::optional<QTime> start, std::optional<QTime> end)
{
    if (start) m_booking.reservationFrom = atTime(m_booking.reservationFrom, *start);
    if (end) m_booking.reservationUpto = atTime(m_booking.reservationUpto, *end);
    notifyChanged();
    co_await store(m_booking);
}

TableBookingEditController::Dot TableBookingEditController::dotOf(const QString &status)
{
    if (status == ReservationTexts::statusAccept || status == QLatin1String("ACCEPTED")) return Dot::Accepted;
    if (status == ReservationTexts::statusPending) return Dot::Pending;
    return Dot::Other;
}

QString TableBookingEditController::dateBox(const std::optional<QString> &reservationDate)
{
    const QDate day = reservationDate ? QDate::fromString(*reservationDate, QStringLiteral("yyyy-MM-dd")) : QDate();
    if (!day.isValid()) return QStringLiteral("-");
    return DatePattern::format(QDateTime(day, QTime(12, 0)), u"MMM/dd");
}
