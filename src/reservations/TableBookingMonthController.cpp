#include "reservations/TableBookingMonthController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "reservations/ReservationTexts.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"

#include <QDateTime>
#include <algorithm>
#include <map>

namespace {
QDate todayDate() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date(); }
// The calendar pages freely; only the days it may show bound it.
constexpr int kYearsEitherSide = 5;
}  // namespace

TableBookingMonthController::TableBookingMonthController(QObject *parent)
    : ScreenController(parent),
      m_calendar(todayDate().addYears(-kYearsEitherSide), todayDate().addYears(kYearsEitherSide), todayDate())
{
}

TableBookingMonthController::Group TableBookingMonthController::groupOf(const std::optional<QString> &status)
{
    if (status == ReservationTexts::statusPending) return Group::Pending;
    if (status == ReservationTexts::statusAccept) return Group::Accepted;
    return Group::Rejected;
}

QString TableBookingMonthController::keyOf(Group group)
{
    switch (group) {
    case Group::Pending: return QStringLiteral("pending");
    case Group::Accepted: return QStringLiteral("accepted");
    case Group::Rejected: break;
    }
    return QStringLiteral("rejected");
}

QString TableBookingMonthController::titleOf(Group group, std::size_t count)
{
    QString word = QStringLiteral("Rejected");
    if (group == Group::Pending) word = QStringLiteral("Pending");
    if (group == Group::Accepted) word = QStringLiteral("Accepted");
    return word + QStringLiteral(" (") + QString::number(count) + u')';
}

QColor TableBookingMonthController::colourOf(Group group)
{
    switch (group) {
    case Group::Pending: return QColor(0xFF, 0xEB, 0x3B);
    case Group::Accepted: return QColor(0x4C, 0xAF, 0x50);
    case Group::Rejected: break;
    }
    return QColor(0xF4, 0x43, 0x36);
}

QCoro::Task<void> TableBookingMonthController::load()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog();
    m_bookings = db->people().getallTableBookingsAfterTodays();
    m_events.clear();
    for (Group group : kGroups) {
        std::vector<Event> days;
        for (const TableBookingObject &b : m_bookings) {
            if (groupOf(b.reservationStatus) != group || !b.reservationFrom) continue;
            const QDate day = QDateTime::fromMSecsSinceEpoch(*b.reservationFrom).date();
            auto it = std::find_if(days.begin(), days.end(), [&](const Event &e) { return e.day == day; });
            if (it == days.end()) days.push_back({day, group, {b}});
            else it->bookings.push_back(b);
        }
        for (Event &e : days) m_events.push_back(std::move(e));
    }
    std::map<QDate, std::vector<MonthCalendarModel::Tile>> tiles;
    for (const Event &e : m_events) {
        nlohmann::ordered_json payload = nlohmann::ordered_json::array();
        for (const TableBookingObject &b : e.bookings) payload.push_back(b.id);
        tiles[e.day].push_back({titleOf(e.group, e.bookings.size()), colourOf(e.group), std::move(payload), keyOf(e.group)});
    }
    m_calendar.setTiles(std::move(tiles));
    ++m_loads;
    waiting->close();
    notifyChanged();
}

const TableBookingMonthController::Event *TableBookingMonthController::event(QDate day, Group group) const
{
    const auto it = std::find_if(m_events.begin(), m_events.end(), [&](const Event &e) { return e.day == day && e.group == group; });
    return it == m_events.end() ? nullptr : &*it;
}

std::vector<TableBookingObject> TableBookingMonthController::timelineBookings(QDate day, Group group) const
{
    const Event *e = event(day, group);
    if (!e) return {};
    std::vector<TableBookingObject> out = e->bookings;
    std::stable_sort(out.begin(), out.end(), [](const TableBookingObject &a, const TableBookingObject &b) {
        return a.reservationUpto.value_or(0) < b.reservationUpto.value_or(0);
    });
    return out;
}

QString TableBookingMonthController::formDay() const { return todayDate().toString(QStringLiteral("dd/MM/yyyy")); }

QCoro::Task<void> TableBookingMonthController::added(bool result)
{
    if (!result) co_return;
    const auto alive = this->alive();
    emit closeForm();
    if (auto *sync = Get::find<SyncController>()) (void)co_await sync->downSyncs().tableBookingDownSync();
    if (!alive) co_return;
    co_await load();
}
