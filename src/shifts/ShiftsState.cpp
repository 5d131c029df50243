#include "shifts/ShiftsState.h"

#include "events/EventSeams.h"
#include "events/SyncService.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/RelativeTime.h"
#include "shell/TerminalHelpers.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftTexts.h"
#include "state/KovraController.h"
#include "state/ModulePermission.h"

#include <QJsonObject>

namespace {
const QString kTerminalReport = QStringLiteral("/TerminalReport");
const QString kCashUpListing = QStringLiteral("/CashUpListing");
const QString kAttendance = QStringLiteral("/AttendanceUI");
const QString kLogin = QStringLiteral("/login");

QCoro::Task<void> push(QString route, QJsonObject arguments = {})
{
    if (auto *nav = Get::find<RootNavigation>()) (void)co_await nav->push(std::move(route), std::move(arguments));
}
}  // namespace

ShiftsState::ShiftsState(ShiftController *shift, QObject *parent)
    : ScreenController(parent), m_shift(shift ? shift : Get::find<ShiftController>())
{
    if (m_shift) connect(m_shift, &ShiftController::changed, this, &ShiftsState::notifyChanged);
}

ShiftsState::Face ShiftsState::face() const
{
    Face f;
    if (!m_shift) return f;
    f.loading = m_shift->loading();
    const bool running = m_shift->shiftRunning();
    const bool main = utils::isThisMainTerminal();
    f.back = running;
    if (running && m_shift->shiftStart())
        f.timeLine = ShiftTexts::shiftStartedAt + RelativeTime::fromNow(*m_shift->shiftStart() / 1000);
    else if (!running && m_shift->shiftEnd())
        f.timeLine = ShiftTexts::shiftEndedAt + RelativeTime::fromNow(*m_shift->shiftEnd() / 1000);
    if (!main) f.waitLine = ShiftTexts::pleaseFromMain.arg(running ? ShiftTexts::end : ShiftTexts::start);
    f.startButton = main && !running;
    f.endButton = main && running;
    f.clockButton = utils::modulePermission(QStringLiteral("ENABLE_TIMESHEET"))
        || Pref::getPrefBool(QStringLiteral("TIME_SHEET_VISIBILITY"), false);
    return f;
}

QCoro::Task<void> ShiftsState::refresh()
{
    if (m_shift) co_await m_shift->checkShiftStatus();
}

QCoro::Task<void> ShiftsState::startShift(std::function<void()> closePanel)
{
    const auto alive = this->alive();
    if (!co_await PinGate::validate(std::nullopt, true, true) || !alive || !m_shift) co_return;
    co_await m_shift->startShift(std::move(closePanel));
}

QCoro::Task<void> ShiftsState::endShift()
{
    const auto alive = this->alive();
    if (!co_await PinGate::validate(std::nullopt, true, true) || !alive || !m_shift) co_return;
    co_await m_shift->checkCheckIn();
}

QCoro::Task<void> ShiftsState::terminalReport()
{
    const auto alive = this->alive();
    const bool force = Pref::getPrefBool(QStringLiteral("AUTO_LOGOUT"), true);
    if (!co_await PinGate::validate(ShiftTexts::terminalReportPermission, force) || !alive) co_return;
    QJsonObject span;
    // Without a known start the report takes its own default span.
    if (m_shift && m_shift->shiftStart()) {
        span.insert(QStringLiteral("from"), double(*m_shift->shiftStart()));
        span.insert(QStringLiteral("to"), double(Clock::nowUs()));
    }
    co_await push(kTerminalReport, span);
}

QCoro::Task<void> ShiftsState::openDrawer()
{
    const auto alive = this->alive();
    if (!co_await PinGate::validate(ShiftTexts::openDrawerPermission, true, true) || !alive) co_return;
    if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(true);
}

QCoro::Task<void> ShiftsState::cashUpHistory() { co_await push(kCashUpListing); }

QCoro::Task<void> ShiftsState::clockInOut()
{
    QJsonObject fromPanel;
    fromPanel.insert(QStringLiteral("shiftPanel"), true);
    co_await push(kAttendance, fromPanel);
}

QCoro::Task<void> ShiftsState::signOut()
{
    const auto alive = this->alive();
    const ChoiceAsk ask{.title = ShiftTexts::signOut,
        .message = ShiftTexts::signOutQuestion,
        .buttons = {ShiftTexts::confirm, ShiftTexts::cancel}};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask);
    if (!alive || answer != 0) co_return;
    auto *sync = EventSeams::find<SyncService>("Sign out");
    if (!sync || !co_await sync->logout(true)) co_return;
    if (auto *nav = Get::find<RootNavigation>()) nav->replace(kLogin);
}
