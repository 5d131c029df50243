#include "events/RemoteCommands.h"

#include "events/CentralState.h"
#include "events/DataGateway.h"
#include "events/DeviceTools.h"
#include "events/EventChannels.h"
#include "events/EventScreens.h"
#include "events/EventSeams.h"
#include "events/EventTexts.h"
#include "events/SyncService.h"
#include "platform/AppExit.h"
#include "platform/JsonDepth.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/Pref.h"

#include <QCoreApplication>
#include <QCoroNetwork>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcRemote, "kovra.events.remote")

using namespace EventTexts;
using json = nlohmann::ordered_json;

namespace {
// Deployment settings that only the terminal's installer sets.
const QStringList &deploymentKeys()
{
    static const QStringList keys = Config::deploymentSettingKeys();
    return keys;
}

const char *typeName(const json &v)
{
    return v.type_name();
}

// Runs a seam's task without waiting; its errors end in the crash report, not here.
void startCommand(QCoro::Task<void> task, const char *place) { spawn(std::move(task), QString::fromLatin1(place)); }
}  // namespace

RemoteCommands::RemoteCommands(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

RemoteCommands::~RemoteCommands()
{
    if (m_reload) m_reload->abort();
}

// --- channel A: announcements ------------------------------------------------

void RemoteCommands::onAnnouncement(const json &data)
{
    if (!data.is_string()) {
        qCWarning(lcRemote, "ignored a sync announcement that is %s, not a text", typeName(data));
        return;
    }
    const QString text = QString::fromStdString(data.get<std::string>());
    qCDebug(lcRemote).noquote() << "sync announcement" << text;
    startCommand(fireSync(text), "EventController.fireSync");
}

QCoro::Task<void> RemoteCommands::fireSync(QString text)
{
    if (text.contains(ticketUpdate)) {
        co_await reloadTicket(QString(text).remove(ticketUpdate));
        co_return;
    }
    struct Kind {
        const QString &keyword;
        QCoro::Task<void> (SyncService::*run)();
    };
    if (text.contains(forcePush)) {
        if (auto *sync = EventSeams::find<SyncService>("Cloud sync")) (void)co_await sync->sync(false, false, true);
        co_return;
    }
    if (text.contains(tickets)) {
        if (auto *sync = EventSeams::find<SyncService>("Cloud sync")) {
            co_await sync->ticketDownSync();
            co_await sync->ticketDownSyncLater();
        }
        co_return;
    }
    const Kind kinds[] = {
        {orders, &SyncService::orderDownSync},
        {modifiers, &SyncService::orderModifierDownSync},
        {customers, &SyncService::customerDownSync},
        {payments, &SyncService::paymentRecordDownSync},
        {attendance, &SyncService::attendanceDownSync},
    };
    for (const Kind &kind : kinds) {
        if (!text.contains(kind.keyword)) continue;
        if (auto *sync = EventSeams::find<SyncService>("Cloud sync")) co_await (sync->*kind.run)();
        co_return;
    }

    // Another terminal uploaded: "<its terminal id>PREFIX<time>".
    const qsizetype at = text.indexOf(prefix);
    if (at < 0) co_return;
    if (text.left(at) == Pref::getPref(terminalId, QString())) co_return;  // our own
    try {
        if (auto *sync = EventSeams::find<SyncService>("Cloud sync")) co_await sync->downSync();
    } catch (const std::exception &e) {
        qCWarning(lcRemote) << "the down-sync after an announcement failed:" << e.what();
    }
}

QCoro::Task<void> RemoteCommands::reloadTicket(QString ticketId)
{
    QPointer<RemoteCommands> self(this);
    const QString base = Constants::TICKETS_RELOAD();
    if (base.isEmpty()) {
        qCWarning(lcRemote) << "ticket reload skipped: the back-end address is not configured";
        co_return;
    }
    // The id is the back office's text: it goes in as one encoded query value.
    QUrl url(base);
    QUrlQuery query;
    query.addQueryItem(ticketIdQuery, QString::fromLatin1(QUrl::toPercentEncoding(ticketId)));
    url.setQuery(query);

    if (m_reload) m_reload->abort();  // a newer reload replaces the last one
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", "Bearer " + Pref::getPref(QStringLiteral("TOKEN"), QString()).toUtf8());
    request.setTransferTimeout(Timing::scaled(kReloadTimeout));
    QNetworkReply *reply = m_network->get(request);
    m_reload = reply;
    qCDebug(lcRemote).noquote() << "API CALL" << url.toString(QUrl::RemoveUserInfo);
    co_await qCoro(reply).waitForFinished();
    if (!self) co_return;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        if (reply->error() != QNetworkReply::OperationCanceledError)
            qCWarning(lcRemote) << "ticket reload failed:" << reply->error();
        co_return;
    }
    json answer = json::parse(reply->readAll().toStdString(), nullptr, false);
    if (!answer.is_object() || !answer.contains("status") || !answer["status"].is_boolean() || !answer.contains("orders") || !answer["orders"].is_array()) {
        qCWarning(lcRemote) << "ignored a ticket reload answer without a boolean \"status\" and a list \"orders\"";
        co_return;
    }
    if (auto *data = EventSeams::find<DataGateway>("The local data gateway"))
        co_await data->refreshTicket(std::move(answer));
}

// --- remote commands -----------------------------------------------------------

void RemoteCommands::onTotalRefresh(const json &data)
{
    if (!data.is_string()) {
        qCWarning(lcRemote, "ignored a remote command that is %s, not a text", typeName(data));
        return;
    }
    QString command = QString::fromStdString(data.get<std::string>());
    const bool prompt = !command.contains(noPrompt);
    command.remove(noPrompt);
    if (command != totalRefresh && command != killApp && command != logOut) {
        qCWarning(lcRemote, "ignored an unknown remote command (%lld characters)", static_cast<qint64>(command.size()));
        return;
    }
    startCommand(runCommand(command, prompt), "EventController.remoteCommand");
}

QCoro::Task<void> RemoteCommands::runCommand(QString command, bool prompt)
{
    QPointer<RemoteCommands> self(this);
    ++m_pending;
    auto cancelled = std::make_shared<bool>(false);
    auto link = std::make_shared<DialogLink>();
    if (prompt) {
        const QString &message = command == totalRefresh ? refreshPrompt : command == killApp ? closePrompt
                                                                                              : logoutPrompt;
        startCommand([](QString message, std::shared_ptr<DialogLink> link, std::shared_ptr<bool> cancelled) -> QCoro::Task<void> {
            if (co_await EventScreens::current().commandPrompt(message, link)) *cancelled = true;
        }(message, link, cancelled),
            "EventController.remoteCommandPrompt");
    }
    co_await Timing::sleep(kCommandDelay, self.data());
    if (!self) co_return;
    --m_pending;
    if (*cancelled) {
        qCInfo(lcRemote).noquote() << "remote command" << command << "cancelled";
        co_return;
    }
    if (link->isOpen()) link->close();
    qCInfo(lcRemote).noquote() << "remote command" << command;
    emit commandRun(command);

    if (command == killApp) {
        AppExit::current().exit(0);
        co_return;
    }
    auto *sync = EventSeams::find<SyncService>("Cloud sync");
    if (!sync) co_return;
    // Without a prompt nobody may be at the terminal to confirm that unsent
    // sales would be lost: the sync refuses then, and the command is not run.
    bool ran = false;
    if (command == totalRefresh) {
        sync->openSyncProgress();
        ran = co_await sync->sync(true, true, prompt);
    } else {
        ran = co_await sync->logout(prompt);
        if (ran) EventScreens::current().openLogin();
    }
    if (!ran)
        qCWarning(lcRemote).noquote() << "remote command" << command
                                      << "not run: nobody is logged in, or records not yet uploaded would be lost";
}

// --- settings push -------------------------------------------------------------

bool RemoteCommands::isProtectedKey(const QString &key)
{
    if (protectedKeys.contains(key) || deploymentKeys().contains(key)) return true;
    for (const QString &p : protectedPrefixes)
        if (key.startsWith(p)) return true;
    return false;
}

QCoro::Task<void> RemoteCommands::onPreferenceChange(json data)
{
    if (!data.is_string()) {
        qCWarning(lcRemote, "ignored a settings push that is %s, not a text", typeName(data));
        co_return;
    }
    // Text inside the event, so the client's own depth check never saw it.
    if (nestsTooDeep(data.get_ref<const std::string &>())) {
        qCWarning(lcRemote, "ignored a settings push nested deeper than %d levels", kMaxJsonDepth);
        co_return;
    }
    const json pushed = json::parse(data.get<std::string>(), nullptr, false);
    if (!pushed.is_object()) {
        qCWarning(lcRemote) << "ignored a settings push that is not a JSON object";
        co_return;
    }
    try {
        for (const auto &[name, value] : pushed.items()) {
            const QString key = QString::fromStdString(name);
            if (isProtectedKey(key)) {
                qCInfo(lcRemote).noquote() << "settings push: kept" << key;
                continue;
            }
            co_await Pref::setPrefJson(key, value);
            qCInfo(lcRemote).noquote() << "settings push: wrote" << key;  // never the value
        }
    } catch (const std::exception &e) {
        qCWarning(lcRemote) << "settings push stopped: a write failed:" << e.what();
        co_return;
    }
    if (auto *state = Get::find<CentralState>()) co_await state->getTheme();
}

// --- the rest ------------------------------------------------------------------

void RemoteCommands::onUpdateApp()
{
    if (auto *state = EventSeams::find<CentralState>("The update check")) startCommand(state->checkUpdate(), "EventController.checkUpdate");
}

void RemoteCommands::onPermissionChanged()
{
    if (auto *state = EventSeams::find<CentralState>("The permission re-read"))
        startCommand(state->responsiveListner(), "EventController.responsiveListner");
}

void RemoteCommands::onFileExport()
{
    if (auto *data = EventSeams::find<DataGateway>("The store upload")) startCommand(data->exportStore(), "EventController.export");
}

std::optional<QUrl> RemoteCommands::relayEndpoint(const json &ip)
{
    if (!ip.is_string()) return std::nullopt;
    static const QRegularExpression kDotted(QRegularExpression::anchoredPattern(QStringLiteral(
        "(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})")));
    const QRegularExpressionMatch m = kDotted.match(QString::fromStdString(ip.get<std::string>()));
    if (!m.hasMatch()) return std::nullopt;
    int b[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = m.captured(i + 1).toInt();
        if (b[i] > 255) return std::nullopt;
    }
    const bool isPrivate = b[0] == 10 || (b[0] == 172 && b[1] >= 16 && b[1] <= 31) || (b[0] == 192 && b[1] == 168);
    const bool isLinkLocal = b[0] == 169 && b[1] == 254;
    if (!isPrivate && !isLinkLocal) return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(m.captured(0));
    url.setPort(relayPort);
    return url;
}

void RemoteCommands::onClusterHead(const json &data)
{
    if (!data.is_object() || !data.contains("cluster_head") || !data["cluster_head"].is_number_integer()) {
        qCWarning(lcRemote) << "ignored a cluster-head announcement without an integer \"cluster_head\"";
        return;
    }
    const std::optional<QUrl> endpoint = relayEndpoint(data.contains("ip") ? data["ip"] : json());
    if (!endpoint) {
        qCWarning(lcRemote) << "ignored a cluster-head announcement whose \"ip\" is not a private IPv4 address";
        return;
    }
    const std::optional<qint64> me = EventChannels::integerOf(Pref::getPref(terminalId, QStringLiteral("0")));
    if (!me) {
        qCWarning(lcRemote) << "ignored a cluster-head announcement: this terminal's id is not a number";
        return;
    }
    if (*me != data["cluster_head"].get<qint64>() && Pref::getPrefBool(clusterHead, false))
        startCommand(Pref::setPrefBool(clusterHead, false), "EventController.clusterHead");
    startCommand(Pref::setPref(localSyncEndpoint, endpoint->toString()), "EventController.clusterHead");
    startCommand(Pref::setPrefBool(localSync, true), "EventController.clusterHead");
    if (auto *tools = EventSeams::find<DeviceTools>("The restart dialog")) tools->openRestartDialog();
}
