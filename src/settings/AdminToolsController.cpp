#include "settings/AdminToolsController.h"

#include "data/DatabaseController.h"
#include "data/ReportStore.h"
#include "events/EventController.h"
#include "platform/FilePicker.h"
#include "platform/Get.h"
#include "platform/SubnetScanner.h"
#include "settings/AdminToolsTexts.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/GlobalStateControllerSeams.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "shell/dialogs.h"
#include "state/GlobalStateController.h"
#include "state/relay/RelayClient.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncTexts.h"
#include "sync/TokenCalls.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

Q_LOGGING_CATEGORY(lcAdminTools, "kovra.settings.admin")

namespace {
using AdminControl = AdminToolsRow::Control;

SettingsRow adminKeyed(int number, const QString &label, SettingsRow::Kind kind, const char *key, const char *defaultText = "")
{
    SettingsRow r;
    r.number = number;
    r.label = label;
    r.kind = kind;
    r.key = QString::fromUtf8(key);
    r.defaultText = QString::fromUtf8(defaultText);
    return r;
}

QList<SettingsRow> adminKeyedRows()
{
    const auto &t = AdminToolsController::table();
    auto label = [&t](int n) { return t.at(n - 1).label; };
    using K = SettingsRow::Kind;
    QList<SettingsRow> rows;
    // Unwritten, the ticket-closing rule takes it as on: the switch shows what it does.
    rows << SettingsRow::switchRow(2, "Auto Close Paid tickets", "AutoClosePaid", true)
         << SettingsRow::switchRow(3, "Override Default Tax", "VARIABLE_TAX")
         << SettingsRow::switchRow(4, "Old Booking", "OldTableBooking", true)
         << SettingsRow::switchRow(5, "Enable Local Server POS Sync", "LOCAL_SYNC")
         << SettingsRow::switchRow(6, "Make Cluster Head", "CLUSTER_HEAD");
    SettingsRow url = adminKeyed(8, label(8), K::Text, "local_sync_endpoint");
    url.check = &AdminToolsController::urlCheck;
    rows << url;
    // The steppers step themselves (stepRow): no upper bound.
    rows << adminKeyed(9, label(9), K::Stepper, "SYNC_DURATION", "5") << adminKeyed(10, label(10), K::Stepper, "dataKeepDuration", "7");
    SettingsRow flavour = adminKeyed(16, label(16), K::List, "SELECTED_FLAVOR", "KOVRA");
    flavour.choices = AdminToolsController::flavourChoices();
    rows << flavour;
    rows << SettingsRow::switchRow(20, "Serial Scale", "SerialPortAvailable") << SettingsRow::switchRow(21, "A1 Serial Scale", "a1SerialScale")
         << SettingsRow::switchRow(22, "Cas Scale", "cas_Scale");
    return rows;
}

void adminSnack(const QString &message)
{
    const SnackBarAsk ask{.title = DisplayText(AdminToolsTexts::title), .message = DisplayText(message)};
    spawn(DialogHost::current().ask(ask), QStringLiteral("AdminTools.adminSnack"));
}
}  // namespace

AdminToolsController::AdminToolsController(QObject *parent)
    : SettingsRowsController(adminKeyedRows(), parent), localAddress([] { return Utils::printIps(); })
{
}

const QList<AdminToolsRow> &AdminToolsController::table()
{
    static const QList<AdminToolsRow> rows{
        {1, QStringLiteral("Force Logout from Kovra App"), AdminControl::Tap},
        {2, QStringLiteral("Auto Close Paid tickets"), AdminControl::Switch},
        {3, QStringLiteral("Override Default Tax"), AdminControl::Switch},
        {4, QStringLiteral("Old Booking"), AdminControl::Switch},
        {5, QStringLiteral("Enable Local Server POS Sync"), AdminControl::Switch},
        {6, QStringLiteral("Make Cluster Head"), AdminControl::Switch},
        {7, QStringLiteral("Mark All Data As Unsynced"), AdminControl::Button},
        {8, QStringLiteral("Local Sync Url"), AdminControl::Field},
        {9, QStringLiteral("Cloud Sync Interval When Local POS Server Enabled"), AdminControl::Stepper},
        {10, QStringLiteral("Data Keep Duration"), AdminControl::Stepper},
        {11, QStringLiteral("Export Raw Data"), AdminControl::Tap},
        {12, QStringLiteral("Check Sync Status"), AdminControl::Tap},
        {13, QStringLiteral("Force Sync Data from Cloud"), AdminControl::Tap},
        {14, QStringLiteral("Clear POS Data"), AdminControl::Tap},
        {15, QStringLiteral("Reinitiate Token with Server"), AdminControl::Tap},
        {16, QStringLiteral("Terminal Flavor"), AdminControl::Choice},
        {17, QStringLiteral("Force Clear KDS Orders"), AdminControl::Button},
        {18, QStringLiteral("Void All Unpaid Tickets"), AdminControl::Tap},
        {19, QStringLiteral("Sync Table Mapping Through Local Sync"), AdminControl::Tap},
        {20, QStringLiteral("Serial Scale"), AdminControl::Switch},
        {21, QStringLiteral("A1 Serial Scale"), AdminControl::Switch},
        {22, QStringLiteral("Cas Scale"), AdminControl::Switch},
    };
    return rows;
}

QStringList AdminToolsController::flavourChoices()
{
    QStringList names;
    for (Flavor f : allFlavors())
        if (f != Flavor::FENDO) names << flavorName(f);
    return names;
}

QString AdminToolsController::flavourLabel(const QString &name) { return QString(name).replace(u'_', u' '); }

QString AdminToolsController::urlCheck(const QString &text)
{
    if (text.isEmpty() || RelayClient::isEndpoint(text)) return QString();
    return AdminToolsTexts::notAUrl;
}

bool AdminToolsController::localSyncShown() const { return Pref::getPrefBool(QStringLiteral("LOCAL_SYNC"), false); }

QString AdminToolsController::stepText(int number) const
{
    const SettingsRow *r = row(number);
    return r ? Pref::getPref(r->key, r->defaultText) : QString();
}

QCoro::Task<void> AdminToolsController::stepRow(int number, int delta)
{
    const SettingsRow *found = row(number);
    if (!found || found->kind != SettingsRow::Kind::Stepper) co_return;
    bool whole = false;
    const qlonglong value = Pref::getPref(found->key, found->defaultText).toLongLong(&whole);
    if (!whole) co_return;  // the shown text stays as stored
    const qlonglong next = value + delta;
    const qlonglong lowest = number == SyncInterval ? 1 : 0;
    if (next < lowest) co_return;
    const auto alive = this->alive();
    const QString key = found->key;
    const QString text = QString::number(next);
    co_await Pref::setPref(key, text);
    if (alive) notifyChanged();
}

QCoro::Task<bool> AdminToolsController::toggle(int number, bool position)
{
    const auto alive = this->alive();
    const bool stored = co_await SettingsRowsController::toggle(number, position);
    if (!stored) co_return false;
    switch (number) {
    case OldBooking:
        co_await AlertBox::showAlert(DisplayText(AdminToolsTexts::restartNeeded), DisplayText(AdminToolsTexts::alert));
        break;
    case LocalSync:
        if (position)
            if (auto *state = Get::find<GlobalStateController>()) co_await state->loacSyncInit();
        co_await AlertBox::showAlert(DisplayText(AdminToolsTexts::restartNeeded), DisplayText(AdminToolsTexts::alert));
        break;
    case MakeClusterHead:
        // Off only stores: running servers stay up until the process ends.
        if (position) co_await announceHead();
        break;
    default: break;
    }
    if (alive) notifyChanged();
    co_return true;
}

QCoro::Task<void> AdminToolsController::announceHead()
{
    // IPv4: the members' check of the announcement takes no other form.
    const QString address = co_await Utils::printIps();
    bool ok = false;
    const qlonglong terminal = Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")).toLongLong(&ok);
    const nlohmann::ordered_json announcement{{"cluster_head", ok ? terminal : 0}, {"ip", address.toStdString()}};
    if (auto *events = Get::find<EventController>())
        events->emitLocalSyncChange(announcement);
    else
        qCWarning(lcAdminTools) << "the cluster-head announcement is not sent: no event client on this terminal";
    if (auto *head = Get::find<ClusterHeadStart>())
        co_await head->initServer();
    else
        qCWarning(lcAdminTools) << "the cluster head's servers are not on this terminal";
}

QCoro::Task<bool> AdminToolsController::forceLogout()
{
    auto *sync = Get::find<Sync>();
    if (!sync) co_return false;
    const auto alive = this->alive();
    const bool done = co_await sync->logout(true);
    co_return done && alive;
}

QCoro::Task<bool> AdminToolsController::clearData()
{
    const auto alive = this->alive();
    const WipeAsk ask;
    const std::optional<QString> typed = co_await DialogHost::current().ask(ask);
    if (!alive || !typed || !typed->contains(AdminToolsTexts::wipeWord)) co_return false;
    // Sales the cloud has not taken would be gone for good: upload first, then ask.
    auto *sync = Get::find<Sync>();
    if (!sync) {
        qCWarning(lcAdminTools) << "Clear POS Data refused: no sync on this terminal to upload first";
        co_return false;
    }
    const bool mayDrop = co_await sync->mayDropUnsent(true, QStringLiteral("Clear POS Data"), SyncTexts::unsentDrop);
    if (!mayDrop || !alive) co_return false;
    spawn(AlertBox::loadingAlert(nullptr), QStringLiteral("AdminTools.clearData"));
    if (auto *db = Get::find<DatabaseController>()) {
        try {
            co_await db->deleteDb();
        } catch (const std::exception &e) {
            qCCritical(lcAdminTools).noquote() << "Clear POS Data: the store could not be emptied:" << e.what();
        }
    }
    co_return true;
}

QString AdminToolsController::writeExport(const QString &folder, const QString &stamp)
{
    auto *db = Get::find<DatabaseController>();
    const QDir dir(folder);
    if (!db || folder.isEmpty() || !dir.exists()) return QString();
    const QString target = dir.filePath(QStringLiteral("kovra-export-%1.db").arg(stamp));
    if (QFile::exists(target)) return QString();
    // Written in a folder only the owner can enter, made owner-only there and
    // then moved in whole: no moment in which others could read it.
    QTemporaryDir staging(dir.filePath(QStringLiteral(".kovra-export-XXXXXX")));
    if (!staging.isValid()) return QString();
    const QString staged = staging.filePath(QStringLiteral("export.db"));
    try {
        db->reports().backupStore(staged);
    } catch (const std::exception &e) {
        qCWarning(lcAdminTools).noquote() << "Export Raw Data failed:" << e.what();
        return QString();
    }
    if (!QFile::setPermissions(staged, QFile::ReadOwner | QFile::WriteOwner) || !QFile::rename(staged, target)) {
        qCWarning(lcAdminTools).noquote() << "Export Raw Data failed: the copy could not be put at" << target;
        return QString();
    }
    return target;
}

QCoro::Task<std::optional<QString>> AdminToolsController::exportRawData()
{
    const std::optional<QString> folder = co_await FilePicker::current().openFolder(AdminToolsTexts::exportChoose);
    if (!folder) co_return std::nullopt;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString path = writeExport(*folder, stamp);
    adminSnack(path.isEmpty() ? AdminToolsTexts::exportFailed : AdminToolsTexts::exportedTo(path));
    if (path.isEmpty()) co_return std::nullopt;
    co_return path;
}

QCoro::Task<bool> AdminToolsController::headScan()
{
    const auto alive = this->alive();
    // Its own handle: a dialog that came on top meanwhile stays open.
    const std::shared_ptr<DialogLink> spinner = utils::showLoadingDialog();
    const QString address = co_await localAddress();
    const QString prefix = SubnetScanner::prefixOf(address);
    if (address.isEmpty() || !SubnetScanner::allowedPrefix(prefix)) {
        spinner->close();
        adminSnack(AdminToolsTexts::noAddress);
        co_return false;
    }
    SubnetScanner scanner;
    SubnetScanner::Options options;
    options.prefix = prefix;
    options.port = scanPort;
    const QStringList found = co_await scanner.scan(options);
    spinner->close();
    if (!alive || found.isEmpty()) co_return false;
    const QString endpoint = QStringLiteral("ws://%1:%2").arg(found.first()).arg(scanPort);
    co_await Pref::setPref(QStringLiteral("local_sync_endpoint"), endpoint);
    if (alive) notifyChanged();
    co_return true;
}

QCoro::Task<void> AdminToolsController::reinitToken()
{
    // The page shows nothing of the outcome.
    if (auto *controller = Get::find<SyncController>()) (void)co_await controller->tokens().reInintToken();
}

QCoro::Task<bool> AdminToolsController::clearKds()
{
    const auto alive = this->alive();
    const KitchenClearAsk ask;
    const std::optional<bool> answer = co_await DialogHost::current().ask(ask);
    if (!alive || !answer.value_or(false)) co_return false;
    if (kitchenClear) co_await kitchenClear();
    co_return true;
}

void AdminToolsController::syncTableMapping()
{
    if (auto *state = Get::find<GlobalStateController>()) state->upSyncTableMapping();
}
