#include "settings/TerminalScreenController.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "settings/DeviceId.h"
#include "settings/Terminal.h"
#include "settings/TerminalTexts.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/DialogHost.h"
#include "shell/FirstScreen.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "state/GlobalStateController.h"
#include "state/HomeController.h"
#include "state/KovraController.h"
#include "sync/NetworkUtil.h"
#include "sync/Sync.h"

#include <QCoro/QCoroSignal>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcTerminal, "kovra.settings.terminal")

std::vector<TerminalObject> shownTerminals(const std::vector<TerminalObject> &terminals, bool manualMode,
    const std::optional<QString> &deviceId)
{
    std::vector<TerminalObject> shown;
    for (const TerminalObject &t : terminals) {
        const bool show = manualMode ? t.device_id.has_value() : (!t.device_id || t.device_id == deviceId);
        if (show) shown.push_back(t);
    }
    return shown;
}

TerminalScreenController::TerminalScreenController(QJsonObject arguments, QObject *parent)
    : ScreenController(parent), openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); }), m_arguments(std::move(arguments))
{
    m_countdown.setSingleShot(true);
    // A coarse timer may answer up to 5 % early: the operator gets the whole 5 s.
    m_countdown.setTimerType(Qt::PreciseTimer);
    connect(&m_countdown, &QTimer::timeout, this, [this] { answerCountdown(true); });
}

QCoro::Task<void> TerminalScreenController::start()
{
    const auto alive = this->alive();
    m_deviceId = DeviceId::current();
    const QJsonValue terminal = m_arguments.value(QStringLiteral("terminal"));
    if (terminal.isString()) {
        // The empty text too: the back-end decides what it means.
        co_await registerTerminal(terminal.toString());
        co_return;
    }
    // Only a text names a terminal; a login that carried a list or a number
    // leaves the choice to the operator.
    if (!terminal.isNull() && !terminal.isUndefined()) qCInfo(lcTerminal) << "the login's terminal is not a name; listing the terminals";
    co_await loadData();
    if (!alive || !m_list) co_return;
    for (const TerminalObject &t : m_list->data) {
        // No id on either side counts as the same computer.
        if (t.device_id == m_deviceId) {
            const QString name = t.name;
            co_await registerTerminal(name);
            co_return;
        }
    }
}

QCoro::Task<void> TerminalScreenController::loadData()
{
    const auto alive = this->alive();
    m_loading = true;
    notifyChanged();
    std::vector<TerminalObject> terminals;
    bool listed = false;
    if (auto *state = Get::find<GlobalStateController>()) {
        terminals = co_await state->loadTerminals();
        if (!alive) co_return;
        listed = true;
    } else {
        qCWarning(lcTerminal) << "no central state to list the terminals with";
    }
    // A failed list empties the one held; none held stays none.
    if (listed && (m_list || !terminals.empty())) {
        if (!m_list) m_list = TerminalList{true, {}};
        m_list->data = std::move(terminals);
    }
    m_loading = false;
    notifyChanged();
}

std::vector<TerminalObject> TerminalScreenController::shown() const
{
    return m_list ? shownTerminals(m_list->data, m_manualMode, m_deviceId) : std::vector<TerminalObject>();
}

std::vector<TerminalObject> TerminalScreenController::filterData(const QString &text) const
{
    std::vector<TerminalObject> found;
    if (text.isEmpty() || !m_list) return found;
    for (const TerminalObject &t : m_list->data)
        if (t.name.contains(text, Qt::CaseSensitive)) found.push_back(t);
    return found;
}

void TerminalScreenController::showToast(const QString &text)
{
    const SnackBarAsk ask{.title = QString(), .message = text};
    ::spawn(DialogHost::current().ask(ask), QStringLiteral("TerminalScreenController.showToast"));
}

void TerminalScreenController::toggleManualMode()
{
    m_manualMode = !m_manualMode;
    notifyChanged();
}

void TerminalScreenController::selectName(const QString &name)
{
    m_name = name;
    notifyChanged();
}

void TerminalScreenController::pressRegister()
{
    if (m_name.isEmpty()) {
        showToast(TerminalTexts::enterName);
        return;
    }
    spawn(registerTerminal(m_name), QStringLiteral("register"));
}

QString TerminalScreenController::webAdminText() const
{
    const QUrl url = Config::webAdminUrl();
    return url.isEmpty() ? QString() : url.host() + QLatin1Char('.');
}

void TerminalScreenController::openWebAdmin()
{
    const QUrl url = Config::webAdminUrl();
    if (url.isEmpty() || !openUrl) return;
    if (!openUrl(url)) qCWarning(lcTerminal) << "the browser did not open the web administration";
}

void TerminalScreenController::answerCountdown(bool yes)
{
    if (!m_countdownName) return;  // answered already
    m_countdown.stop();
    m_countdownName.reset();
    notifyChanged();
    Q_EMIT countdownAnswered(yes);
}

QCoro::Task<bool> TerminalScreenController::askCountdown(QString name)
{
    m_countdownName = std::move(name);
    notifyChanged();
    m_countdown.start(Timing::scaled(kCountdown));
    const bool yes = co_await qCoro(this, &TerminalScreenController::countdownAnswered);
    co_return yes;
}

QCoro::Task<void> TerminalScreenController::registerTerminal(QString name)
{
    if (m_registering || m_countdownName) co_return;
    const auto alive = this->alive();
    const bool yes = co_await askCountdown(name);
    if (!alive || !yes) co_return;
    m_registering = true;
    notifyChanged();
    const bool bound = co_await bind(std::move(name));
    if (!alive) co_return;
    if (!bound) {
        m_registering = false;
        notifyChanged();
    }
}

QCoro::Task<bool> TerminalScreenController::bind(QString name)
{
    const auto alive = this->alive();
    bool stored = false;
    try {
        bool isNumber = false;
        const qint64 userId = Pref::getPref(QStringLiteral("USER_ID"), QStringLiteral("0")).toLongLong(&isNumber);
        if (!isNumber) throw std::runtime_error("USER_ID is not a whole number");
        Json body = Json::object();
        body["name"] = name.toStdString();
        body["user_id"] = userId;
        body["device_id"] = m_deviceId ? Json(m_deviceId->toStdString()) : Json(nullptr);
        const ApiResult<Json> reply = co_await NetworkUtil::post(Constants::TERMINAL_API(), std::move(body));
        if (!alive) co_return false;
        if (!reply.ok()) throw std::runtime_error(reply.error().message.toStdString());
        const Terminal terminal = Terminal::fromJson(reply.value());
        if (!terminal.status)
            spawn(AlertBox::showAlert(terminal.message.value_or(QString()), TerminalTexts::alertTitle), QStringLiteral("alert"));
        if (!terminal.status || !terminal.data) {
            showToast(TerminalTexts::somethingWentWrong);
            co_return false;
        }
        const TerminalData &data = *terminal.data;
        co_await Pref::setPref(QStringLiteral("TERMINAL_ID"), QString::number(data.id));
        co_await Pref::setPref(QStringLiteral("TERMINAL_DATA"), QString::fromStdString(data.toJson().dump()));
        co_await Pref::setPref(QStringLiteral("termoinal_name"), data.name);
        co_await Pref::setPrefBool(QStringLiteral("TERMINAL_LOGGED"), true);
        stored = true;
        qCInfo(lcTerminal) << "registered as terminal" << data.id;
        if (!alive) co_return true;
        if (showSyncUI) {
            co_await showSyncUI();
        } else if (QPointer<Sync> sync = Get::find<Sync>()) {
            const bool ran = co_await sync->sync(false, false);
            // Without the dialog the message still names what is missing.
            if (ran && sync) (void)co_await sync->offerRetry();
        }
        if (!alive) co_return true;
        spawn(requestPermission(), QStringLiteral("requestPermission"));
        if (auto *state = Get::find<GlobalStateController>()) co_await state->responsiveListner();
        co_return true;
    } catch (const std::exception &e) {
        qCWarning(lcTerminal).noquote() << "registration failed:" << e.what();
    }
    showToast(TerminalTexts::somethingWentWrong);
    // Once stored the terminal stays registered: the screen takes no second one.
    co_return stored;
}

QCoro::Task<void> TerminalScreenController::requestPermission()
{
    const auto alive = this->alive();
    const QJsonObject lockArguments = lockScreenArguments();
    for (;;) {
        auto *nav = Get::find<RootNavigation>();
        if (!nav) co_return;
        const std::optional<QVariant> result = co_await nav->push(KovraTexts::lockRoute, lockArguments, true);
        if (!alive) co_return;
        // No lock screen on this terminal: the road ends at the root's marked line.
        if (!result) co_return;
        if (result->typeId() == QMetaType::Bool && result->toBool()) break;
    }
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    // Every flavour listens from its registration on: the retail till does
    // not start the listener itself, and until its next start it would drop
    // every announcement and online order. A second start is harmless.
    if (auto *events = Get::find<EventController>()) events->startListing();
    // The same first screen as every later start opens: a kitchen display its
    // board, a kiosk by setting its landing. The full sync has just run, so
    // no down-sync of its own.
    HomeController::openFirstScreen(*nav);
}
