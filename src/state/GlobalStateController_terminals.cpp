// The account's terminals and this terminal's ping.
#include "sales/TicketsObject.h"
#include "state/GlobalStateController.h"
#include "store/TerminalObject.h"

#include "platform/Spawn.h"
#include "shell/CheckUser.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "sync/NetworkUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

QCoro::Task<void> GlobalStateController::refreshTerminals()
{
    spawn(checkStatus(), QStringLiteral("GlobalStateController.checkStatus"));
    // Not kept: each call adds one more periodic ping for the life of the process.
    connect(startPeriodic(kTerminalPing), &QTimer::timeout, this, [this] {
        qDebug("Refresh Triggered");
        spawn(checkStatus(), QStringLiteral("GlobalStateController.checkStatus"));
    });
    co_return;
}

QCoro::Task<void> GlobalStateController::checkStatus()
{
    if (!CheckUser::checkUser()) co_return;
    if (!m_appVersionInfo) m_appVersionInfo = QCoreApplication::applicationVersion();
    const QString version = m_appVersionInfo->isEmpty() ? QStringLiteral("0") : *m_appVersionInfo;
    const QString url = NetworkUtil::apiUrl(Constants::PING_ME(),
        {{QStringLiteral("user_id"), Pref::getPref(QStringLiteral("USER_ID"), QStringLiteral("0"))},
            {QStringLiteral("terminal_id"), Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0"))},
            {QStringLiteral("os_type"), QStringLiteral("windows")}, {QStringLiteral("app_version"), version}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    // The ping's answer is not used; the next ping is the retry.
    if (!answer.ok() && answer.error().kind != ApiError::Kind::Transport)
        qInfo().noquote() << "terminal ping:" << answer.error().message;
}

namespace {
// The list of an answer whose "status" is the boolean true; none for anything else.
std::optional<TerminalList> listedTerminals(const ApiResult<Json> &answer)
{
    // The client hands over an error page's JSON too; only a success lists terminals.
    if (!answer.ok() || answer.status() < 200 || answer.status() > 299) return std::nullopt;
    const Json &body = answer.value();
    const auto status = body.is_object() ? body.find("status") : body.end();
    if (status == body.end() || !status->is_boolean() || !status->get<bool>()) return std::nullopt;
    try {
        return TerminalList::fromJson(body);
    } catch (const JsonConversionError &e) {
        qWarning().noquote() << "terminal list not read:" << e.what();
        return std::nullopt;
    }
}
}  // namespace

QCoro::Task<std::vector<TerminalObject>> GlobalStateController::loadTerminals()
{
    QPointer<GlobalStateController> self(this);
    Json body = Json::object();
    body["data"] = "";
    const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::ALL_TERMINAL(), std::move(body));
    std::optional<TerminalList> list = listedTerminals(answer);
    if (!list) co_return std::vector<TerminalObject>();
    if (self) self->m_terminals = list->data;
    co_return std::move(list->data);
}

QCoro::Task<QString> GlobalStateController::loadOpenedTerminal(qint64 terminalId)
{
    QPointer<GlobalStateController> self(this);
    const auto nameIn = [terminalId](const std::vector<TerminalObject> &list) -> std::optional<QString> {
        for (const TerminalObject &t : list)
            if (t.id == terminalId) return t.name;
        return std::nullopt;
    };
    if (auto known = nameIn(m_terminals)) co_return *known;
    const std::vector<TerminalObject> reloaded = co_await loadTerminals();
    if (auto found = nameIn(reloaded)) co_return *found;
    if (self) {
        if (auto kept = nameIn(self->m_terminals)) co_return *kept;
    }
    co_return QString();
}
