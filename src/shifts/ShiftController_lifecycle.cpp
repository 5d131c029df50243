// Reading, starting and ending the account's shift against the back-end.
#include "shifts/ShiftController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/ReportStore.h"
#include "data/PeopleStore.h"
#include "events/EventController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "reports/Report.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBox.h"
#include "shell/ChoiceAsks.h"
#include "shell/Constants.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/TerminalHelpers.h"
#include "shifts/ShiftSeams.h"
#include "shifts/ShiftTexts.h"
#include "sync/NetworkUtil.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcShift, "kovra.shifts.lifecycle")

namespace {

bool shiftOption() { return Pref::getPrefBool(QStringLiteral("SHIFT_OPTION"), false); }

// The screens, or nullptr after saying once that there are none.
ShiftScreens *screens()
{
    auto *s = Get::find<ShiftScreens>();
    static bool logged = false;
    if (!s && !logged) {
        logged = true;
        qCWarning(lcShift) << "no shift screens on this terminal";
    }
    return s;
}

void emitShiftChange()
{
    if (auto *events = Get::find<EventController>())
        events->emitShiftChange();
    else
        qCWarning(lcShift) << "no event client: the other terminals are not told of the shift change";
}

QCoro::Task<void> openDrawer()
{
    if (auto *print = Get::find<PrintService>())
        co_await print->openDrawer(true);
    else
        qCWarning(lcShift) << "no print service: the drawer stays shut";
}

}  // namespace

QDateTime ShiftController::shiftDay(std::optional<qint64> us)
{
    const qint64 ms = us ? *us / 1000 : 0;
    return QDateTime(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().date(), QTime(0, 0));
}

std::optional<std::optional<ShiftRecord>> ShiftController::readShift(const Json &answer)
{
    if (!answer.is_object()) return std::nullopt;
    const auto data = answer.find("data");
    if (data == answer.end() || data->is_null()) return std::optional<ShiftRecord>();
    if (!data->is_object()) return std::nullopt;
    const auto id = data->find("id");
    const auto start = data->find("start_shift");
    const auto end = data->find("end_shift");
    if (id == data->end() || !id->is_number_integer()) return std::nullopt;
    if (start == data->end() || !start->is_number_integer()) return std::nullopt;
    if (end == data->end() || !(end->is_null() || end->is_number_integer())) return std::nullopt;
    ShiftRecord r;
    r.id = id->get<qint64>();
    r.startShift = start->get<qint64>();
    if (!end->is_null()) r.endShift = end->get<qint64>();
    return std::optional<ShiftRecord>(r);
}

void ShiftController::refreshTimer()
{
    if (m_refresh.isActive()) return;
    connect(&m_refresh, &QTimer::timeout, this, &ShiftController::changed, Qt::UniqueConnection);
    m_refresh.start(Timing::scaled(kRefreshPeriod));
}

QCoro::Task<void> ShiftController::checkShiftStatus(bool eventEmission, bool ignore)
{
    if (!shiftOption()) co_return;
    QPointer<ShiftController> self(this);
    setLoading(true);
    const ApiResult<Json> answer = co_await NetworkUtil::get(Constants::GET_SHIFT_STATUS());
    if (!self) co_return;
    const auto read = answer.ok() ? readShift(answer.value()) : std::nullopt;
    if (!read) {
        // The body may carry account data: only the fact is logged.
        if (answer.ok()) qCWarning(lcShift) << "the shift answer did not read as a shift; state kept";
        setLoading(false);
        co_return;
    }
    if (const auto &shift = *read) {
        setShiftStart(shift->startShift);
        if (!shift->endShift) {
            setShiftId(shift->id);
            setShiftRunning(true);
        } else {
            setShiftEnd(shift->endShift);
            setShiftRunning(false);
        }
    }
    if (m_shiftRunning && eventEmission)
        if (auto *s = screens()) s->releasePanel();
    setLoading(false);
    if (!m_shiftRunning && !ignore)
        if (auto *s = screens()) s->openPanel();
}

QCoro::Task<void> ShiftController::startShift(std::function<void()> closePanel)
{
    QPointer<ShiftController> self(this);
    const std::optional<qint64> before = m_shiftStart;
    setLoading(true);
    setShiftStart(Clock::nowUs());
    Json body = Json::object();
    body["date"] = Clock::nowUs();
    body["start_shift"] = *m_shiftStart;
    const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::POST_SHIFT_STATUS(), body);
    if (!self) co_return;
    if (!answer.ok()) {
        // Without an answer no shift exists: nothing else may act as if one did.
        setShiftStart(before);
        setLoading(false);
        co_await AlertBox::showAlert(ShiftTexts::startFailed, ShiftTexts::startFailedTitle);
        co_return;
    }
    const Json &reply = answer.value();
    if (reply.is_object()) {
        const auto data = reply.find("data");
        if (data != reply.end() && data->is_object()) {
            const auto id = data->find("id");
            if (id == data->end() || id->is_null())
                setShiftId(0);
            else if (id->is_number_integer())
                setShiftId(id->get<qint64>());
        }
    }
    setLoading(false);
    emitShiftChange();
    co_await openDrawer();
    if (!self) co_return;
    if (auto *s = screens()) (void)co_await s->terminalCashUp(ShiftType::START, *m_shiftStart, 0);
    if (!self) co_return;
    if (closePanel) closePanel();
    co_await checkShiftStatus();
}

QCoro::Task<bool> ShiftController::validateUnpaidTickets()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return false;
    co_return db->tickets().countOpenTickets() > 0;
}

QCoro::Task<void> ShiftController::checkCheckIn()
{
    QPointer<ShiftController> self(this);
    try {
        auto *db = Get::find<DatabaseController>();
        const QDateTime day = shiftDay(m_shiftStart);
        for (;;) {
            std::vector<AttendanceObject> open;
            if (db)
                for (AttendanceObject &a : db->people().getAllStaffAttendanceSync(day))
                    if (!a.checkOutTime) open.push_back(std::move(a));
            if (open.empty()) break;
            auto *s = screens();
            if (!s) break;
            const QVariant answer = co_await s->forceClockout(std::move(open), day);
            if (!self) co_return;
            if (answer.typeId() == QMetaType::QString && answer.toString() == ShiftTexts::skipClockout) break;
            if (answer.typeId() == QMetaType::Bool) {
                if (answer.toBool()) continue;
                co_return;  // Cancel: the shift stays open
            }
            break;  // no answer: as a failed check, the open-ticket check follows
        }
    } catch (const std::exception &e) {
        qCWarning(lcShift) << "the clocked-in check failed:" << e.what();
    }
    if (!self) co_return;
    co_await endShift();
}

QCoro::Task<void> ShiftController::endShift()
{
    QPointer<ShiftController> self(this);
    if (co_await validateUnpaidTickets()) {
        if (!self) co_return;
        auto *s = screens();
        std::optional<bool> stop = true;
        if (s) stop = co_await s->voidUnpaid();
        if (!self) co_return;
        if (stop.value_or(false)) co_return;
    }
    if (!self) co_return;
    setLoading(true);
    setShiftEnd(Clock::nowUs());
    co_await openDrawer();
    if (!self) co_return;
    const qint64 startUs = m_shiftStart.value_or(0);
    const qint64 endUs = m_shiftEnd.value_or(0);
    auto *s = screens();
    const bool counted = s && co_await s->terminalCashUp(ShiftType::END, startUs, endUs);
    if (!self) co_return;
    if (!counted) {
        // A cash-up left unfinished is no end: the shift stays open.
        qCInfo(lcShift) << "the cash-up pager closed before its last terminal; the shift stays open";
        setLoading(false);
        co_return;
    }
    Json body = Json::object();
    body["date"] = Clock::nowUs();
    body["start_shift"] = startUs;
    body["id"] = m_shiftId.value_or(0);
    body["end_shift"] = endUs;
    co_await postShiftEnd(std::move(body));
    if (!self) co_return;
    setLoading(false);
    spawn(_printShiftEnd(startUs, endUs), QStringLiteral("ShiftController._printShiftEnd"));
    Q_EMIT changed();
    emitShiftChange();
    co_await checkShiftStatus();
}

QCoro::Task<void> ShiftController::postShiftEnd(Json body)
{
    QPointer<ShiftController> self(this);
    for (;;) {
        const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::POST_SHIFT_STATUS(), body);
        if (!self || answer.ok()) co_return;
        const ChoiceAsk ask{.title = ShiftTexts::endFailedTitle,
            .message = ShiftTexts::endFailed,
            .buttons = {ShiftTexts::retry, ShiftTexts::continueAnyway}};
        const std::optional<int> choice = co_await DialogHost::current().ask(ask);
        if (!self || choice != 0) co_return;
    }
}

QCoro::Task<void> ShiftController::_printShiftEnd(qint64 startUs, qint64 endUs)
{
    if (!Pref::getPrefBool(QStringLiteral("Auto_Report_Print_On_Shift_End"), false)) co_return;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(startUs / 1000).toLocalTime();
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(endUs / 1000).toLocalTime();
    auto summary = db->reports().salesSummary(from, to);
    ReportResult figures = co_await Report(db).getRecords(from, to, utils::getCurrentTerminal());
    if (!figures.ok()) {
        qCWarning(lcShift) << "the shift report has no figures:" << figures.error;
        co_return;
    }
    auto *printer = Get::find<TerminalReportPrinter>();
    static bool logged = false;
    if (!printer) {
        if (!logged) qCInfo(lcShift) << "the terminal report print is not on this terminal";
        logged = true;
        co_return;
    }
    printer->printTerminalReport(from, to, std::move(summary), std::move(*figures.figures));
}
