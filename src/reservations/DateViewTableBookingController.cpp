#include "reservations/DateViewTableBookingController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "reservations/ReservationTexts.h"
#include "reservations/ReservationsAsks.h"
#include "shell/DialogHost.h"
#include "store/TableGroupObject.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <algorithm>

DateViewTableBookingController::DateViewTableBookingController(std::vector<TableBookingObject> bookings, QDateTime date, QObject *parent)
    : ScreenController(parent), m_bookings(std::move(bookings)), m_date(std::move(date))
{
    auto *db = Get::find<DatabaseController>();
    if (!db) return;
    const std::vector<TableGroupObject> floors = db->people().getAllTableGroups();
    if (floors.empty()) return;
    m_hasFloor = true;
    m_tables = db->people().getAllTablesForBookinh(floors.front());
}

QCoro::Task<void> DateViewTableBookingController::fetchHours()
{
    auto *sync = Get::find<SyncController>();
    if (!m_hasFloor || !sync) co_return;
    const auto alive = this->alive();
    ApiResult<OpeningHours> answer = co_await sync->backOffice().getOpeningHours();
    if (!alive || !answer.ok()) co_return;
    m_hours = std::move(answer).value();
    notifyChanged();
}

TimelineLayout DateViewTableBookingController::layout() const
{
    return TimelineLayout(m_bookings, m_tables, m_hours, m_date, Clock::nowMs(), m_hourWidth, m_nameWidth);
}

void DateViewTableBookingController::plus()
{
    m_hourWidth += TimelineLayout::kStep;
    m_nameWidth += TimelineLayout::kStep;
    notifyChanged();
}

void DateViewTableBookingController::minus()
{
    if (m_hourWidth <= 100) return;
    m_hourWidth -= TimelineLayout::kStep;
    m_nameWidth -= TimelineLayout::kStep;
    notifyChanged();
}

std::optional<QDate> DateViewTableBookingController::dayListDate() const
{
    if (m_bookings.empty()) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(m_bookings.front().reservationFrom.value_or(0)).date();
}

bool DateViewTableBookingController::opensDayListAtOnce() const
{
    return !m_bookings.empty() && m_bookings.front().reservationStatus == ReservationTexts::statusPending;
}

const TableBookingObject *DateViewTableBookingController::booking(qint64 objectId) const
{
    const auto it = std::find_if(m_bookings.begin(), m_bookings.end(), [&](const TableBookingObject &b) { return b.id == objectId; });
    return it == m_bookings.end() ? nullptr : &*it;
}

QCoro::Task<void> DateViewTableBookingController::edit(qint64 objectId, QPointer<QObject> context)
{
    const TableBookingObject *shown = booking(objectId);
    if (!shown || m_editing) co_return;
    const auto alive = this->alive();
    m_editing = true;
    const TableBookingEditAsk ask{.booking = *shown};
    const std::optional<TableBookingEditAnswer> answer = co_await DialogHost::current().ask(ask, DialogPlace(std::move(context)));
    if (!alive) co_return;
    m_editing = false;
    if (!answer) co_return;
    for (TableBookingObject &b : m_bookings)
        if (b.id == objectId) b = answer->booking;
    notifyChanged();
}
