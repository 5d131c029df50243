#include "reservations/TableBookingDayWiseController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "reservations/ReservationTexts.h"
#include "reservations/TableBookingController.h"
#include "shell/DatePattern.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"

#include <QDateTime>
#include <QPointer>

TableBookingDayWiseController::TableBookingDayWiseController(QDate day, QObject *parent)
    : ScreenController(parent), m_argument(day)
{
}

void TableBookingDayWiseController::start()
{
    m_shown = m_argument;
    notifyChanged();
    load();
}

QString TableBookingDayWiseController::dateText() const
{
    return m_shown ? m_shown->toString(QStringLiteral("yyyy-MM-dd")) : ReservationTexts::selectDate;
}

QDate TableBookingDayWiseController::firstDay() const
{
    return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
}

void TableBookingDayWiseController::pickDate(std::optional<QDate> day)
{
    m_shown = day;
    notifyChanged();
    if (day) load();
}

void TableBookingDayWiseController::setAccepted(bool on)
{
    m_accepted = on;
    filter(true);
}

void TableBookingDayWiseController::load()
{
    const QDate day = m_shown.value_or(m_argument);
    auto *db = Get::find<DatabaseController>();
    m_all = db ? db->people().getTableBookingsByDate(day.toString(QStringLiteral("yyyy-MM-dd"))) : std::vector<TableBookingObject>();
    filter(false);
}

void TableBookingDayWiseController::filter(bool forced)
{
    const auto pick = [this](const QString &status) {
        m_onScreen.clear();
        for (const TableBookingObject &b : m_all)
            if (b.reservationStatus == status) m_onScreen.push_back(b);
    };
    if (m_accepted) {
        pick(ReservationTexts::statusAccept);
    } else {
        pick(ReservationTexts::statusPending);
        // A day without pending reservations opens on its accepted ones.
        if (m_onScreen.empty() && !forced) {
            m_accepted = true;
            pick(ReservationTexts::statusAccept);
        }
    }
    notifyChanged();
}

QString TableBookingDayWiseController::tileTime(std::optional<qint64> ms)
{
    return DatePattern::format(ms.value_or(0), u"hh:mm");
}

std::vector<TableBookingDayWiseController::Tile> TableBookingDayWiseController::tiles() const
{
    std::vector<Tile> out;
    out.reserve(m_onScreen.size());
    for (const TableBookingObject &b : m_onScreen)
        out.push_back({b.reservationStatus.value_or(QString()), b.customerName.value_or(QString()), tileTime(b.reservationFrom),
            tileTime(b.reservationUpto), b.notes.value_or(QString()), b});
    return out;
}

void TableBookingDayWiseController::printAll() const
{
    if (auto *bookings = Get::find<TableBookingController>()) bookings->printTableBooking(m_all);
}

QString TableBookingDayWiseController::formDayText() const
{
    return m_shown.value_or(firstDay()).toString(QStringLiteral("dd/MM/yyyy"));
}

QCoro::Task<void> TableBookingDayWiseController::booked()
{
    const auto alive = this->alive();
    if (QPointer<SyncController> sync = Get::find<SyncController>()) (void)co_await sync->downSyncs().tableBookingDownSync();
    if (alive) load();
}
