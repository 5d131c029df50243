#include "reservations/TableBookingDayController.h"

#include "reservations/ReservationAnswer.h"
#include "reservations/ReservationSlip.h"
#include "reservations/ReservationTexts.h"
#include "shell/DialogHost.h"
#include "shell/SnackBarAsk.h"

namespace {
const QString kHurray = QStringLiteral("Hurray");
const QString kAccepted = QStringLiteral("We have accepted table booking successfully");
const QString kAdded = QStringLiteral("We have added and accepted table booking successfully");
}  // namespace

TableBookingDayController::TableBookingDayController(std::vector<Json> bookings, QString status, QString dayText, QObject *parent)
    : ScreenController(parent), m_bookings(std::move(bookings)), m_status(std::move(status)), m_dayText(std::move(dayText))
{
}

QString TableBookingDayController::formatToAmPmFormat(int hour)
{
    if (hour <= 12) return QString::number(hour) + QStringLiteral(" AM");
    return QString::number(hour - 12) + QStringLiteral(" PM");
}

std::optional<int> TableBookingDayController::hourOf(const Json &booking)
{
    const auto it = booking.find("reservation_time");
    if (it == booking.end() || !it->is_string()) return std::nullopt;
    const QString time = QString::fromStdString(it->get<std::string>());
    bool ok = false;
    const int hour = time.section(u':', 0, 0).toInt(&ok);
    if (!ok || hour < 0 || hour > 23) return std::nullopt;
    return hour;
}

std::vector<TableBookingDayController::Group> TableBookingDayController::groups() const
{
    std::vector<Group> out;
    for (const Json &booking : m_bookings) {
        const std::optional<int> hour = hourOf(booking);
        auto group = std::find_if(out.begin(), out.end(), [&](const Group &g) { return g.hour == hour; });
        if (group == out.end()) {
            out.push_back({hour, hour ? formatToAmPmFormat(*hour) : ReservationTexts::null, {}});
            group = std::prev(out.end());
        }
        group->bookings.push_back(booking);
    }
    return out;
}

QString TableBookingDayController::text(const Json &booking, const char *key)
{
    return ReservationSlip::value(booking, key, key);
}

QString TableBookingDayController::notes(const Json &booking)
{
    const QString value = text(booking, "notes");
    return value.isEmpty() ? QStringLiteral("No Notes") : value;
}

bool TableBookingDayController::showsAccept() const { return m_status != ReservationTexts::statusAccept; }
bool TableBookingDayController::showsGap() const { return m_status == ReservationTexts::statusPending; }
bool TableBookingDayController::showsReject() const { return m_status != ReservationTexts::statusReject; }

QCoro::Task<void> TableBookingDayController::accept(Json booking)
{
    if (m_busy || isAccepted(booking)) co_return;
    const auto alive = this->alive();
    m_busy = true;
    const QString id = text(booking, "reservation_id");
    const bool taken = co_await ReservationAnswer::send(id, ReservationTexts::statusAccept);
    if (!alive) co_return;
    m_busy = false;
    emit answered();
    if (!taken) co_return;
    ReservationSlip::printToPrinterTableBooking(booking);
    m_accepted.insert(id);
    notifyChanged();
    SnackBarAsk snack{.title = kHurray, .message = kAccepted};
    spawn(DialogHost::current().ask(std::move(snack)), QStringLiteral("accepted"));
}

QCoro::Task<void> TableBookingDayController::reject(Json booking)
{
    if (m_busy || isAccepted(booking)) co_return;
    const auto alive = this->alive();
    m_busy = true;
    const QString id = text(booking, "reservation_id");
    (void)co_await ReservationAnswer::send(id, ReservationTexts::statusReject);
    if (!alive) co_return;
    m_busy = false;
    emit answered();
    notifyChanged();
}

void TableBookingDayController::print(const Json &booking) const
{
    if (isAccepted(booking)) return;
    ReservationSlip::printToPrinterTableBooking(booking);
}

void TableBookingDayController::added(bool result)
{
    if (!result) return;
    emit closeForm();
    SnackBarAsk snack{.title = kHurray, .message = kAdded};
    spawn(DialogHost::current().ask(std::move(snack)), QStringLiteral("added"));
}
