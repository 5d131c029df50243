#include "reservations/TableBookingListingController.h"

#include "platform/Clock.h"
#include "platform/Get.h"
#include "reservations/ReservationTexts.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcListing, "kovra.reservations.listing")

namespace {
QDate today() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date(); }

std::optional<QDate> dayOf(const nlohmann::ordered_json &booking)
{
    const auto it = booking.find("reservation_date");
    if (it == booking.end() || !it->is_string()) return std::nullopt;
    const QDate day = QDate::fromString(QString::fromStdString(it->get<std::string>()), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return std::nullopt;
    return day;
}
}  // namespace

TableBookingListingController::TableBookingListingController(QObject *parent)
    : ScreenController(parent),
      m_calendar(QDate(today().year(), 1, 1), QDate(today().year() + 1, 12, 1), today())
{
}

QString TableBookingListingController::statusOf(int tab)
{
    switch (tab) {
    case 1: return ReservationTexts::statusAccept;
    case 2: return ReservationTexts::statusReject;
    default: return ReservationTexts::statusPending;
    }
}

void TableBookingListingController::selectTab(int tab)
{
    if (tab < 0 || tab >= kTabs) return;
    m_tab = tab;
    spawn(fetch(), QStringLiteral("selectTab"));
}

QCoro::Task<void> TableBookingListingController::fetch()
{
    const auto alive = this->alive();
    const int fetch = ++m_fetches;
    m_loading = true;
    m_selectedBookings.clear();
    notifyChanged();
    QPointer<SyncController> sync = Get::find<SyncController>();
    ApiResult<Json> answer;
    if (sync) {
        const QString status = this->status();
        answer = co_await sync->backOffice().getTableBookings(status);
    }
    // A later tab's fetch wins over an earlier one still under way.
    if (!alive || fetch != m_fetches) co_return;
    m_loading = false;
    m_bookings.clear();
    std::map<QDate, int> markers;
    m_hasList = answer.ok() && answer.status() >= 200 && answer.status() < 300;
    if (!m_hasList) {
        qCWarning(lcListing).noquote() << "reservation list" << status() << "not fetched:"
                                       << (answer.ok() ? QStringLiteral("status %1").arg(answer.status()) : answer.error().message);
    } else {
        const Json &body = answer.value();
        const Json *data = body.is_object() && body.contains("data") ? &body["data"] : nullptr;
        if (!data || !data->is_array()) {
            qCWarning(lcListing).noquote() << "reservation list" << status() << "without a \"data\" list: no markers";
        } else {
            for (const Json &row : *data) {
                if (!row.is_object()) continue;
                m_bookings.push_back(row);
                if (const auto day = dayOf(row)) ++markers[*day];
            }
        }
    }
    m_calendar.setMarkers(std::move(markers));
    notifyChanged();
}

std::vector<TableBookingListingController::Json> TableBookingListingController::selectDay(QDate day)
{
    m_calendar.select(day);
    m_selectedBookings.clear();
    for (const Json &row : m_bookings)
        if (dayOf(row) == day) m_selectedBookings.push_back(row);
    notifyChanged();
    return m_selectedBookings;
}
