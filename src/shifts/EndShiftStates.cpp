#include "shifts/EndShiftStates.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "shell/AlertBox.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/dialogs.h"
#include "shifts/ShiftTexts.h"
#include "store/StaffObject.h"

#include <QLocale>

StaffForceClockoutState::StaffForceClockoutState(std::vector<AttendanceObject> open, QDateTime day, QObject *parent)
    : ScreenController(parent), m_open(std::move(open)), m_day(std::move(day))
{
}

QString StaffForceClockoutState::timeText(qint64 ms)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(), QStringLiteral("dd-MM-yyyy hh:mm AP"));
}

std::vector<StaffForceClockoutState::Row> StaffForceClockoutState::rows() const
{
    auto *db = Get::find<DatabaseController>();
    std::vector<Row> out;
    for (const AttendanceObject &a : m_open) {
        Row r;
        r.attendanceId = a.attendanceId;
        if (db)
            if (const auto staff = db->people().getStaffByIdSync(a.staffId)) r.name = staff->name;
        r.clockIn = timeText(a.checkInTime);
        const auto now = db ? db->people().attendanceController(a.attendanceId, m_day) : std::nullopt;
        if (now && now->checkOutTime) r.clockOut = timeText(*now->checkOutTime);
        out.push_back(std::move(r));
    }
    return out;
}

QCoro::Task<QVariant> StaffForceClockoutState::proceed()
{
    for (const Row &r : rows()) {
        if (r.clockOut) continue;
        const std::optional<bool> sure = co_await AlertBox::confirmAlert(nullptr, ShiftTexts::endWithoutClockingOut);
        co_return sure.value_or(false) ? QVariant(ShiftTexts::skipClockout) : QVariant(true);
    }
    co_return QVariant(true);
}

QCoro::Task<bool> StaffForceClockoutState::clockOut(int row, QDateTime chosen)
{
    const auto alive = this->alive();
    if (row < 0 || row >= int(m_open.size())) co_return false;
    const AttendanceObject &record = m_open[std::size_t(row)];
    const QString attendanceId = record.attendanceId;
    // A clock-out before the clock-in would leave a negative day.
    if (chosen.toMSecsSinceEpoch() < record.checkInTime) {
        co_await utils::alertAlert(ShiftTexts::clockOutBeforeIn);
        co_return false;
    }
    const QString name = rows()[std::size_t(row)].name;
    const ChoiceAsk ask{.message = ShiftTexts::performClockOut + name + QStringLiteral(" @ ")
            + QLocale::c().toString(chosen.toLocalTime(), QStringLiteral("dd-MM-yyyy hh:mm:AP")) + QStringLiteral(" "),
        .buttons = {ShiftTexts::confirm, ShiftTexts::cancel}};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask);
    if (!alive || answer != 0) co_return false;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return false;
    co_await db->people().forceCheckout(attendanceId, chosen);
    if (!alive) co_return true;
    notifyChanged();
    co_return true;
}

void VoidUnpaidOnEndShiftState::setEndWithUnpaid(bool on)
{
    if (m_switch == on) return;
    m_switch = on;
    notifyChanged();
}

QStringList VoidUnpaidOnEndShiftState::buttons() const
{
    return m_switch ? QStringList{ShiftTexts::proceedWithUnpaid, ShiftTexts::cancel}
                    : QStringList{ShiftTexts::yes, ShiftTexts::no};
}

QCoro::Task<bool> VoidUnpaidOnEndShiftState::press(int index)
{
    if (m_switch) co_return index != 0;
    if (index == 0)
        if (auto *db = Get::find<DatabaseController>()) (void)co_await TicketGate::voidAllUnpaidTickets(*db);
    co_return true;
}
