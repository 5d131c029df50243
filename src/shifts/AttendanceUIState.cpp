#include "shifts/AttendanceUIState.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/LockScreenSeam.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftTexts.h"
#include "store/PrinterObject.h"

#include <QLoggingCategory>
#include <map>

Q_LOGGING_CATEGORY(lcTimeClock, "kovra.shifts.timeclock")

namespace {
QDateTime today() { return QDateTime(QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toLocalTime().date(), QTime(0, 0)); }
QDateTime dayOf(const QString &isoDate) { return QDateTime(QDate::fromString(isoDate, Qt::ISODate), QTime(0, 0)); }

DisplayText big(const QString &text)
{
    DisplayText t(text);
    t.fontSize = 25;
    return t;
}
}  // namespace

AttendanceUIState::AttendanceUIState(bool fromShiftPanel, QObject *parent)
    : ScreenController(parent), m_fromShiftPanel(fromShiftPanel), m_sheetDate(today())
{
    connect(&m_tick, &QTimer::timeout, this, &AttendanceUIState::notifyChanged);
    connect(&m_lock, &QTimer::timeout, this, &AttendanceUIState::lock);
    m_close.setSingleShot(true);
    connect(&m_close, &QTimer::timeout, this, [this] {
        if (Config::flavor() == Flavor::TIME_CLOCK || !m_closeSelf) return;
        stopTimers();
        m_closeSelf();
    });
}

void AttendanceUIState::lock()
{
    m_locked = true;
    notifyChanged();
}

void AttendanceUIState::setSheetDate(const QDateTime &day)
{
    m_sheetDate = QDateTime(day.date(), QTime(0, 0));
    notifyChanged();
}

void AttendanceUIState::opened(std::function<void()> closeSelf)
{
    m_closeSelf = std::move(closeSelf);
    spawn(loadData(), QStringLiteral("loadData"));
    m_tick.start(Timing::scaled(kTick));
    m_lock.start(Timing::scaled(kLockAfter));
    m_close.start(Timing::scaled(kCloseAfter));
}

void AttendanceUIState::stopTimers()
{
    m_tick.stop();
    m_lock.stop();
    m_close.stop();
}

QCoro::Task<void> AttendanceUIState::loadData()
{
    const auto alive = this->alive();
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    auto *shift = Get::find<ShiftController>();
    if (shift) co_await shift->checkShiftStatus(false, true);
    if (!alive) {
        loading->close();
        co_return;
    }
    // While a shift is open the sheet is its day, even past midnight.
    if (shift && shift->shiftStart() && (shift->shiftRunning() || m_fromShiftPanel))
        m_sheetDate = ShiftController::shiftDay(shift->shiftStart());
    else
        m_sheetDate = today();
    if (auto *db = Get::find<DatabaseController>()) {
        std::vector<StaffObject> staff = co_await db->people().getAllStaffs();
        if (!alive) {
            loading->close();
            co_return;
        }
        m_staff = std::move(staff);
    }
    loading->close();
    notifyChanged();
}

QCoro::Task<void> AttendanceUIState::unlock()
{
    m_locked = false;
    m_lock.start(Timing::scaled(kLockAfter));
    notifyChanged();
    co_await loadData();
}

std::vector<AttendanceUIState::Tile> AttendanceUIState::tiles() const
{
    std::map<qint64, std::vector<AttendanceObject>> byStaff;
    if (auto *db = Get::find<DatabaseController>())
        for (AttendanceObject &a : db->people().getAllStaffAttendanceSync(m_sheetDate)) byStaff[a.staffId].push_back(std::move(a));
    const qint64 now = Clock::nowMs();
    std::vector<Tile> out;
    out.reserve(m_staff.size());
    for (const StaffObject &s : m_staff) {
        const auto it = byStaff.find(s.id);
        out.push_back({s.id, s.name,
            TimeSheetFigures::getAttendance(it == byStaff.end() ? std::vector<AttendanceObject>{} : it->second, now)});
    }
    return out;
}

QCoro::Task<void> AttendanceUIState::tap(qint64 staffId)
{
    const auto alive = this->alive();
    auto *opener = Get::find<LockScreenOpener>();
    auto *db = Get::find<DatabaseController>();
    if (!opener || !db) co_return;
    LockScreenRequest request;
    request.returnStaff = true;
    const QVariant who = co_await opener->open(request);
    if (!alive || !who.canConvert<StaffObject>()) co_return;
    const StaffObject member = who.value<StaffObject>();
    if (member.id != staffId) {
        co_await utils::alertAlert(ShiftTexts::authoriseWithPin);
        co_return;
    }
    try {
        const QDateTime day = m_sheetDate;
        std::optional<AttendanceObject> record = co_await db->people().getCurrentDayLastCheck(staffId, day);
        if (!record) {
            // Clocked in before midnight and still in: that record goes on.
            const auto before = co_await db->people().getCurrentDayLastCheck(staffId, day.addDays(-1));
            if (before && !before->checkOutTime) record = before;
        }
        if (!alive) co_return;
        if (!record) {
            if ((co_await AlertBox::confirmAlert(nullptr, big(ShiftTexts::wouldClockIn))).value_or(false))
                (void)co_await db->people().checkinStaff(staffId, day);
        } else if (record->checkOutTime) {
            if ((co_await AlertBox::confirmAlert(nullptr, big(ShiftTexts::wouldClockInAgain))).value_or(false))
                co_await db->people().secondCheckin(record->attendanceId);
        } else if (record->hasRunningBreak()) {
            if (co_await AlertBox::breakEndAlert(nullptr, ShiftTexts::wouldEndBreak) == std::optional<QString>(QStringLiteral("break")))
                co_await db->people().logBreakOut(record->attendanceId);
        } else {
            const auto choice = co_await AlertBox::breakAlert(nullptr, ShiftTexts::chooseOption);
            if (choice == std::optional<QString>(QStringLiteral("break"))) {
                const auto kind = co_await AlertBox::breakOptions(nullptr, ShiftTexts::paidOrUnpaid);
                if (!kind || (*kind != QLatin1String("paid") && *kind != QLatin1String("unpaid"))) co_return;
                co_await db->people().logBreakIn(record->attendanceId, *kind);
            } else if (choice == std::optional<QString>(QStringLiteral("clockout"))) {
                if ((co_await AlertBox::confirmAlert(nullptr, ShiftTexts::wantClockOut)).value_or(false)) {
                    co_await db->people().checkout(record->attendanceId);
                    if (alive) co_await printSingle(member, dayOf(record->currentDate));
                }
            }
        }
    } catch (const std::exception &e) {
        qCWarning(lcTimeClock) << "the clock decision stopped:" << e.what();
    }
    if (alive) notifyChanged();
}

QCoro::Task<void> AttendanceUIState::printSingle(StaffObject member, QDateTime day)
{
    if (!Pref::getPrefBool(QStringLiteral("ClockInAndCloutOutPrint"), false)) co_return;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    std::vector<TimeSheetPrint::StaffTime> blocks;
    blocks.push_back(TimeSheetFigures::getPerStaff(member.name, db->people().getStaffAttendanceSync(member.id, day), Clock::nowMs()));
    co_await print(std::move(blocks));
}

QCoro::Task<void> AttendanceUIState::printl()
{
    const auto alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    std::vector<StaffObject> staff = co_await db->people().getAllStaffs();
    if (!alive) co_return;
    m_staff = std::move(staff);
    const qint64 now = Clock::nowMs();
    std::vector<TimeSheetPrint::StaffTime> blocks;
    for (const StaffObject &s : m_staff)
        blocks.push_back(TimeSheetFigures::getPerStaff(s.name, db->people().getStaffAttendanceSync(s.id, m_sheetDate), now));
    notifyChanged();
    co_await print(std::move(blocks));
}

QCoro::Task<void> AttendanceUIState::print(std::vector<TimeSheetPrint::StaffTime> blocks)
{
    auto *db = Get::find<DatabaseController>();
    auto *printer = Get::find<PrintService>();
    if (!db || !printer) co_return;
    for (const PrinterObject &p : co_await db->menu().loadPrinterByType(QStringLiteral("PRINTER_RECEIPT")))
        spawn(printer->reportPrint(TimeSheetPrint::getTimePrint(p, blocks), true), QStringLiteral("timeSheet"));
}
