// The Admin Tools page: its rows as stored, the confirmed switches and their
// follow-ups, the relay address check, the steppers' bounds, the wipe guard,
// logout, the export, the head announcement and scan, and the tap paths
// through the admin code. PNGs of the page and the wipe dialog in both themes.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "events/EventController.h"
#include "platform/FilePicker.h"
#include "shell/AlertBoxAsks.h"
#include "shell/SnackBarAsk.h"
#include "shell/UtilDialogAsks.h"
#include "support/ScriptedFilePicker.h"
#include "platform/Get.h"
#include "platform/NetworkInfo.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "sales/TicketsObject.h"
#include "settings/AdminToolsController.h"
#include "settings/AdminToolsTexts.h"
#include "shell/GlobalStateControllerSeams.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"
#include "shell/ui/SearchWrapper.h"
#include "state/relay/RelayClient.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "support/FakeNetworkInfo.h"
#include "support/LoopbackPorts.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedDialogHost.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QTest>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}

struct RecordingHeadStart : ClusterHeadStart {
    QCoro::Task<void> initServer() override
    {
        ++started;
        co_return;
    }
    int started = 0;
};
}  // namespace

class TestAdminTools : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SyncController> syncController;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;

    void unsentTicket(const QString &id)
    {
        TicketsObject t;
        t.ticketId = id;
        t.transId = "tr-" + id;
        t.isSync = 0;
        testBoxes(db).tickets->put(t);
    }
    // A logged-in terminal whose uploads the back-end refuses, with a scheduler.
    Sync *loggedIn()
    {
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->fail(FakeBackend::api("up-sync"), FakeBackend::Failure::Status500);
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        runTask(Pref::setPref("TOKEN", "secret-token"));
        syncController = std::make_unique<SyncController>();
        return Get::putReplaceable<Sync>(new Sync(syncController.get()));
    }
    // The terminal's window with its real dialogs and admin code 2468.
    std::unique_ptr<DialogWindow> window(bool dark = false)
    {
        Get::remove<DialogHost>();
        dialogs = nullptr;
        runTask(Pref::setPref("ADMIN_ACCESS_CODE", "2468"));
        auto w = std::make_unique<DialogWindow>();
        w->setDark(dark);
        return w;
    }
    // Hub, "Admin Tools", the code: the page.
    static void throughTheCode(DialogWindow &w)
    {
        spawn(w.nav()->pushNamed("/settings"), QStringLiteral("test"));
        QVERIFY(w.tap("settings.tile.10"));
        for (const QChar c : QString("2468")) QVERIFY(w.tap("admin.key." + QString(c)));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/AdminTools"));
        QTRY_VERIFY(visible(w, "adminTools.row.22"));
    }

private Q_SLOTS:
    void init()
    {
        Timing::setScale(0.01);
        env = std::make_unique<TestEnv>();
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
    }
    void cleanup()
    {
        Get::remove<Sync>();
        syncController.reset();
        backend.reset();
        Get::remove<DialogHost>();
        Get::remove<DatabaseController>();
        Utils::setNetworkInfo(nullptr);
        db = nullptr;
        env.reset();
        Timing::setScale(1.0);
    }

    void freshTerminal()
    {
        AdminToolsController c;
        QCOMPARE(AdminToolsController::table().size(), 22);
        for (const AdminToolsRow &row : AdminToolsController::table()) {
            QCOMPARE(row.number, int(&row - AdminToolsController::table().data()) + 1);
            if (const SettingsRow *keyed = c.row(row.number); keyed && keyed->kind == SettingsRow::Kind::Switch)
                QCOMPARE(c.isOn(*keyed), row.number == 2 || row.number == 4);  // "Auto Close Paid tickets", "Old Booking"
        }
        QCOMPARE(c.stepText(9), QString("5"));
        QCOMPARE(c.stepText(10), QString("7"));
        QCOMPARE(c.choice(*c.row(16)), QString("KOVRA"));
        QVERIFY(!AdminToolsController::flavourChoices().contains("FENDO"));
        QCOMPARE(AdminToolsController::flavourChoices().size(), 11);
        QCOMPARE(AdminToolsController::flavourLabel("KOVRA_RETAIL_DEV"), QString("KOVRA RETAIL DEV"));
        QVERIFY(!c.localSyncShown());
    }

    void switchesStoreUnderTheirKeyOnly_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("position");
        QTest::addColumn<int>("restartNotices");
        QTest::newRow("auto close off, confirmed") << 2 << true << "AutoClosePaid" << false << 0;
        QTest::newRow("auto close off, declined") << 2 << false << "AutoClosePaid" << false << 0;
        QTest::newRow("tax on") << 3 << true << "VARIABLE_TAX" << true << 0;
        QTest::newRow("old booking off: restart notice") << 4 << true << "OldTableBooking" << false << 1;
        QTest::newRow("local sync on: restart notice") << 5 << true << "LOCAL_SYNC" << true << 1;
        QTest::newRow("local sync declined") << 5 << false << "LOCAL_SYNC" << true << 0;
        QTest::newRow("serial scale") << 20 << true << "SerialPortAvailable" << true << 0;
        QTest::newRow("A1 serial scale") << 21 << true << "a1SerialScale" << true << 0;
        QTest::newRow("cas scale") << 22 << true << "cas_Scale" << true << 0;
    }
    void switchesStoreUnderTheirKeyOnly()
    {
        QFETCH(int, row);
        QFETCH(bool, confirm);
        QFETCH(QString, key);
        QFETCH(bool, position);
        QFETCH(int, restartNotices);
        const QStringList before = Pref::getPreferenceValues();
        AdminToolsController c;
        const bool was = c.isOn(*c.row(row));
        dialogs->answer<ValidateClickAsk>(confirm);
        QCOMPARE(runTask(c.toggle(row, position)), confirm);
        QCOMPARE(messageOf(dialogs->askedOf<ValidateClickAsk>().front()), "Are you sure to change " + c.row(row)->label + " ?");
        QCOMPARE(c.isOn(*c.row(row)), confirm ? position : was);
        QStringList after = Pref::getPreferenceValues();
        if (confirm) {
            QCOMPARE(Pref::getPrefJson(key), std::optional<Json>(position));
            after.removeIf([&](const QString &entry) { return entry.startsWith(key); });
        }
        QCOMPARE(after, before);
        const auto notices = dialogs->askedOf<ShowAlertAsk>();
        QCOMPARE(int(notices.size()), restartNotices);
        if (restartNotices) QCOMPARE(messageOf(notices.front()), AdminToolsTexts::restartNeeded);
    }

    void localSyncUrl_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("address and port") << "ws://192.168.1.20:3456" << true;
        QTest::newRow("secure, no port") << "wss://head.local" << true;
        QTest::newRow("empty clears it") << "" << true;
        QTest::newRow("http") << "http://192.168.1.20:3456" << false;
        QTest::newRow("no scheme") << "192.168.1.20:3456" << false;
        QTest::newRow("no host") << "ws://:3456" << false;
        QTest::newRow("port 0") << "ws://192.168.1.20:0" << false;
        QTest::newRow("port too big") << "ws://192.168.1.20:65536" << false;
        QTest::newRow("a path") << "ws://192.168.1.20:3456/relay" << false;
        QTest::newRow("a slash") << "ws://192.168.1.20:3456/" << false;
        QTest::newRow("user info") << "ws://me@192.168.1.20:3456" << false;
        QTest::newRow("half typed") << "ws://" << false;
    }
    void localSyncUrl()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        runTask(Pref::setPref("local_sync_endpoint", "ws://10.0.0.9:3456"));
        AdminToolsController c;
        QCOMPARE(runTask(c.setText(8, typed)), taken);
        QCOMPARE(Pref::getPref("local_sync_endpoint"), taken ? typed : QString("ws://10.0.0.9:3456"));
        QCOMPARE(c.message(8), taken ? QString() : AdminToolsTexts::notAUrl);
        // What is stored, the relay connects to.
        if (!typed.isEmpty()) QCOMPARE(RelayClient::isEndpoint(typed), taken);
    }

    void steppers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("stored");  // "-": never written
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");
        QTest::newRow("interval from its default up") << 9 << "-" << 1 << "6";
        QTest::newRow("interval down to 1") << 9 << "2" << -1 << "1";
        QTest::newRow("interval stops at 1") << 9 << "1" << -1 << "1";
        QTest::newRow("keep down to 0") << 10 << "1" << -1 << "0";
        QTest::newRow("keep stops at 0") << 10 << "0" << -1 << "0";
        QTest::newRow("keep has no upper bound") << 10 << "9999" << 1 << "10000";
        QTest::newRow("not a number: plus does nothing") << 9 << "abc" << 1 << "abc";
        QTest::newRow("a fraction: minus does nothing") << 10 << "2.5" << -1 << "2.5";
        QTest::newRow("below the bound as pushed: plus steps") << 9 << "0" << 1 << "1";
    }
    void steppers()
    {
        QFETCH(int, row);
        QFETCH(QString, stored);
        QFETCH(int, delta);
        QFETCH(QString, after);
        AdminToolsController c;
        if (stored != "-") runTask(Pref::setPref(c.row(row)->key, stored));
        runTask(c.stepRow(row, delta));
        QCOMPARE(c.stepText(row), after);
    }

    // The wipe asks for the word, then about sales not uploaded; declined or
    // mistyped, every record stays.
    void clearPosData_data()
    {
        QTest::addColumn<QString>("typed");  // "-": the dialog closed without an answer
        QTest::addColumn<bool>("unsent");
        QTest::addColumn<bool>("dropUnsent");
        QTest::addColumn<bool>("wiped");
        QTest::newRow("the word in a sentence, nothing unsent") << "oh yes please" << false << false << true;
        QTest::newRow("capitals") << "YES" << false << false << false;
        QTest::newRow("closed") << "-" << false << false << false;
        QTest::newRow("unsent, declined") << "yes" << true << false << false;
        QTest::newRow("unsent, confirmed") << "yes" << true << true << true;
    }
    void clearPosData()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unsent);
        QFETCH(bool, dropUnsent);
        QFETCH(bool, wiped);
        loggedIn();
        TicketsObject sent;
        sent.ticketId = "sent";
        sent.isSync = 1;
        testBoxes(db).tickets->put(sent);
        if (unsent) unsentTicket("unsent");
        if (typed == "-")
            dialogs->dismiss<WipeAsk>();
        else
            dialogs->answer<WipeAsk>(typed);
        dialogs->answer<ConfirmAlertAsk>(dropUnsent);
        AdminToolsController c;
        QCOMPARE(runTask(c.clearData()), wiped);
        QCOMPARE(testBoxes(db).tickets->count(), wiped ? 0 : (unsent ? 2 : 1));
        const bool asked = unsent && typed.contains("yes");
        QCOMPARE(dialogs->countOf<ConfirmAlertAsk>(), asked ? 1 : 0);
        if (asked) QVERIFY(messageOf(dialogs->askedOf<ConfirmAlertAsk>().front()).startsWith("Not uploaded yet: "));
        QCOMPARE(dialogs->countOf<LoadingAlertAsk>(), wiped ? 1 : 0);
        QCOMPARE(Pref::getPref("TOKEN"), QString("secret-token"));  // the settings stay
    }

    void forceLogoutKeepsTheDeploymentKeys()
    {
        loggedIn();
        runTask(Pref::setPref("ADMIN_ACCESS_CODE", "2468"));
        runTask(Pref::setPref("local_sync_key", "k-123"));
        runTask(Pref::setPref("SUPPORT_TOOLS_URL", "https://tools.example"));
        AdminToolsController c;
        QVERIFY(runTask(c.forceLogout()));
        QCOMPARE(Pref::getPref("TOKEN"), QString());
        QCOMPARE(Pref::getPref("ADMIN_ACCESS_CODE"), QString("2468"));
        QCOMPARE(Pref::getPref("local_sync_key"), QString("k-123"));
        QCOMPARE(Pref::getPref("SUPPORT_TOOLS_URL"), QString("https://tools.example"));
    }

    void exportIsAPrivateStoreCopy()
    {
        runTask(Pref::setPref("TOKEN", "secret-token-4711"));
        unsentTicket("T1");
        unsentTicket("T2");
        const QString folder = QDir(env->dir()).filePath("export");
        QVERIFY(QDir().mkpath(folder));
        auto *picker = new ScriptedFilePicker({folder});
        Get::putReplaceable<FilePicker>(picker);
        AdminToolsController c;
        const std::optional<QString> path = runTask(c.exportRawData());
        Get::remove<FilePicker>();
        QVERIFY(path);
        QVERIFY(QFileInfo(*path).fileName().contains(QRegularExpression("^kovra-export-\\d{8}-\\d{6}\\.db$")));
        QCOMPARE(QFileInfo(*path).absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(QFile::permissions(*path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QFileInfo(*path).fileName()});
        QCOMPARE(messageOf(*dialogs->lastOf<SnackBarAsk>()), AdminToolsTexts::exportedTo(*path));
        QFile file(*path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("secret-token-4711"));  // no setting rides along
        file.close();
        // It opens as a store of the tickets.
        Get::remove<DatabaseController>();
        db = nullptr;
        const QString copyDir = QDir(env->dir()).filePath("copy");
        QVERIFY(QDir().mkpath(copyDir));
        QVERIFY(QFile::copy(*path, copyDir + "/objects.db"));
        DatabaseController copy;
        runTask(copy.initialiseDbsIn(copyDir));
        QCOMPARE(testBoxes(copy).tickets->count(), 2);
    }

    void exportFailureSaysSo()
    {
        Get::putReplaceable<FilePicker>(new ScriptedFilePicker({QDir(env->dir()).filePath("missing")}));
        AdminToolsController c;
        QCOMPARE(runTask(c.exportRawData()), std::optional<QString>());
        Get::remove<FilePicker>();
        QCOMPARE(messageOf(*dialogs->lastOf<SnackBarAsk>()), AdminToolsTexts::exportFailed);
    }

    // The announcement reaches the event server as the members read it; then
    // the head's servers start.
    void clusterHeadIsAnnounced()
    {
        SocketIoPeer peer;
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
        runTask(Pref::setPref("HOST_EVENT_SERVER", peer.url().toString()));
        runTask(Pref::setPref("USER_ID", "12"));
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        auto network = std::make_shared<FakeNetworkInfo>();
        network->list = FakeNetworkInfo::parseInterfaces("lo=127.0.0.1;eth0=fe80::1,192.168.1.20");
        Utils::setNetworkInfo(network);
        auto *head = new RecordingHeadStart();
        Get::putReplaceable<ClusterHeadStart>(head);
        EventController *events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);
        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());
        QVERIFY(control.clearEvents());

        AdminToolsController c;
        dialogs->answer<ValidateClickAsk>(true);
        QVERIFY(runTask(c.toggle(AdminToolsController::MakeClusterHead, true)));
        QCOMPARE(head->started, 1);
        const Json expected = Json::parse(R"(["12CLUSTER_HEAD",{"cluster_head":7,"ip":"192.168.1.20"}])");
        auto announced = [&] {
            const Json sent = control.events();
            return std::find(sent.begin(), sent.end(), expected) != sent.end();
        };
        QTRY_VERIFY_WITH_TIMEOUT(announced(), 10000);
        // Off only stores: nothing is announced or stopped.
        QVERIFY(control.clearEvents());
        dialogs->answer<ValidateClickAsk>(true);
        QVERIFY(runTask(c.toggle(AdminToolsController::MakeClusterHead, false)));
        QCOMPARE(head->started, 1);
        QCOMPARE(Pref::getPrefBool("CLUSTER_HEAD"), false);
        Get::remove<EventController>();
        Get::remove<ClusterHeadStart>();
    }

    void headScanStoresTheLowestHost()
    {
        QTcpServer high, low;
        const quint16 port = listenOnOnePort({&high, &low}, {7, 3});
        QVERIFY(port != 0);
        AdminToolsController c;
        c.scanPort = port;
        c.localAddress = []() -> QCoro::Task<QString> { co_return QStringLiteral("127.0.0.9"); };
        QVERIFY(runTask(c.headScan()));
        QCOMPARE(Pref::getPref("local_sync_endpoint"), QString("ws://127.0.0.3:%1").arg(port));
        QCOMPARE(dialogs->countOf<LoadingDialogAsk>(), 1);
        QCOMPARE(dialogs->countOf<SnackBarAsk>(), 0);
    }

    void headScanWithoutAnAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("none") << "";
        QTest::newRow("a public network") << "8.8.8.8";
        QTest::newRow("IPv6") << "fd00::5";
    }
    void headScanWithoutAnAddress()
    {
        QFETCH(QString, address);
        runTask(Pref::setPref("local_sync_endpoint", "ws://10.0.0.9:3456"));
        AdminToolsController c;
        c.localAddress = [address]() -> QCoro::Task<QString> { co_return address; };
        QVERIFY(!runTask(c.headScan()));
        QCOMPARE(Pref::getPref("local_sync_endpoint"), QString("ws://10.0.0.9:3456"));
        QCOMPARE(messageOf(*dialogs->lastOf<SnackBarAsk>()), AdminToolsTexts::noAddress);
    }

    // Through the admin code, to the pages the rows open; back closes the
    // page and the code dialog.
    void tapPaths_data()
    {
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("route");
        QTest::newRow("Scale weight") << "adminTools.scaleWeight" << "/ScaleWidget";
        QTest::newRow("Mark All Data As Unsynced") << "adminTools.row.7.control" << "/ReuploadData";
        QTest::newRow("Check Sync Status") << "adminTools.row.12.control" << "/SyncInfo";
        QTest::newRow("long press on Make Cluster Head") << "adminTools.row.6.hold" << "/ClusterHead";
        QTest::newRow("back") << "adminTools.back" << "/settings";
    }
    void tapPaths()
    {
        QFETCH(QString, tap);
        QFETCH(QString, route);
        auto w = window();
        throughTheCode(*w);
        if (tap.endsWith(".hold")) {
            auto *hold = w->find<TouchButton>(tap);
            QVERIFY(hold);
            QTest::mousePress(hold, Qt::LeftButton, {}, QPoint(20, 20));
            QTRY_COMPARE(w->nav()->currentRouteName(), route);
            QTest::mouseRelease(hold, Qt::LeftButton, {}, QPoint(20, 20));
        } else {
            QVERIFY(w->tap(tap));
            QTRY_COMPARE(w->nav()->currentRouteName(), route);
        }
        QVERIFY(!w->nav()->isDialogOpen());
        QCOMPARE(w->nav()->lastMissingRoute().name, QString());
    }

    // A search entry of the page asks the code, then opens the page on its row.
    void fromTheSettingsSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("row");
        QTest::newRow("Make Cluster Head") << "cluster head" << 15 << 6;
        QTest::newRow("Local Sync Url") << "local sync url" << 155 << 8;
        QTest::newRow("Force Clear KDS Orders") << "kds orders" << 98 << 17;
    }
    void fromTheSettingsSearch()
    {
        QFETCH(QString, typed);
        QFETCH(int, entry);
        QFETCH(int, row);
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        auto w = window();
        spawn(w->nav()->pushNamed("/SearchScreen"), QStringLiteral("test"));
        auto *field = w->find<QLineEdit>("settingsSearch.field");
        QTRY_VERIFY(field && field->isVisible());
        QTest::keyClicks(field, typed);
        QVERIFY(w->tap(QString("settingsSearch.result.%1").arg(entry)));
        for (const QChar c : QString("2468")) QVERIFY(w->tap("admin.key." + QString(c)));
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/AdminTools"));
        QTRY_VERIFY(!w->find<QLineEdit>("adminTools.search")->text().isEmpty());
        QTRY_VERIFY(!visible(*w, "adminTools.row.1"));
        for (int n = 1; n <= 22; ++n) QCOMPARE(visible(*w, QString("adminTools.row.%1").arg(n)), n == row);
        QCOMPARE(w->nav()->lastMissingRoute().name, QString());
    }

    void exitApp()
    {
        auto *exit = new RecordingExit();
        Get::putReplaceable<AppExit>(exit);
        auto w = window();
        spawn(w->nav()->pushNamed("/AdminTools"), QStringLiteral("test"));
        QVERIFY(w->tap("adminTools.exitApp"));
        QCOMPARE(exit->codes, QList<int>{0});
        w.reset();
        Get::remove<AppExit>();
    }

    // The page's own search: the scale rows and the two buttons below.
    void search()
    {
        auto w = window();
        spawn(w->nav()->pushNamed("/AdminTools"), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "adminTools.row.1"));
        w->find<QLineEdit>("adminTools.search")->setText("scale");
        QTRY_VERIFY(!visible(*w, "adminTools.row.1"));
        for (int row = 1; row <= 22; ++row) QCOMPARE(visible(*w, QString("adminTools.row.%1").arg(row)), row >= 20);
        QVERIFY(visible(*w, "adminTools.scaleWeight"));
        QVERIFY(visible(*w, "adminTools.exitApp"));
    }

    void page_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("localSync");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("local sync, light") << false << true;
        QTest::newRow("local sync, dark") << true << true;
    }
    void page()
    {
        QFETCH(bool, dark);
        QFETCH(bool, localSync);
        runTask(Pref::setPrefBool("LOCAL_SYNC", localSync));
        runTask(Pref::setPref("local_sync_endpoint", "ws://192.168.1.20:3456"));
        if (localSync) runTask(Pref::setPref("local_sync_key", "ABCD-EFGH-IJKL-MNOP"));
        auto w = window(dark);
        throughTheCode(*w);
        QCOMPARE(w->find<QLabel>("adminTools.title.text")->text(), QString("Admin Tools"));
        QCOMPARE(visible(*w, "adminTools.row.8"), localSync);
        QCOMPARE(w->find<QComboBox>("adminTools.row.16.control")->currentText(), QString("KOVRA"));
        QCOMPARE(w->find<QLabel>("adminTools.row.9.value")->text(), QString("5"));
        if (localSync) {
            auto *key = w->find<QLineEdit>("adminTools.row.8.key");
            QCOMPARE(key->text(), QString());  // the stored key is never shown
            QCOMPARE(key->placeholderText(), AdminToolsTexts::keySet);
            QCOMPARE(w->find<QLineEdit>("adminTools.row.8.field")->text(), QString("ws://192.168.1.20:3456"));
            auto *field = w->find<QLineEdit>("adminTools.row.8.field");
            field->setFocus();
            QTest::keyClicks(field, "/x");
            QTRY_VERIFY(visible(*w, "adminTools.row.8.message"));
            QCOMPARE(Pref::getPref("local_sync_endpoint"), QString("ws://192.168.1.20:3456"));
        }
        w->shoot(QString("admin-tools-%1%2").arg(localSync ? "local-sync-" : "", dark ? "dark" : "light"));
        // The last rows and the buttons, scrolled to.
        w->find<QWidget>("adminTools.exitApp")->setFocus();
        if (auto *area = w->find<QScrollArea>("adminTools.rows")) area->ensureWidgetVisible(w->find<QWidget>("adminTools.exitApp"));
        w->shoot(QString("admin-tools-end-%1%2").arg(localSync ? "local-sync-" : "", dark ? "dark" : "light"));
    }

    // Switched on from the page, the address row shows at once.
    void localSyncRowFollowsTheSwitch()
    {
        auto w = window();
        spawn(w->nav()->pushNamed("/AdminTools"), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "adminTools.row.5"));
        QVERIFY(!visible(*w, "adminTools.row.8"));
        QVERIFY(w->tap("adminTools.row.5.control"));
        QVERIFY(w->tap("dlg.validate.ok"));
        QTRY_VERIFY(visible(*w, "adminTools.row.8"));
    }

    void wipeDialog_data() { addThemeRows(); }
    void wipeDialog()
    {
        QFETCH(bool, dark);
        auto w = window(dark);
        spawn(w->nav()->pushNamed("/AdminTools"), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "adminTools.row.14"));
        TicketsObject t;
        t.ticketId = "kept";
        t.isSync = 1;
        testBoxes(db).tickets->put(t);
        QVERIFY(w->tap("adminTools.row.14.control"));
        QTRY_VERIFY(visible(*w, "adminTools.wipe.field"));
        QTest::keyClicks(w->find<QLineEdit>("adminTools.wipe.field"), "YES");
        w->shoot(QString("admin-tools-wipe-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("adminTools.wipe.ok"));
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/AdminTools"));
        QCOMPARE(testBoxes(db).tickets->count(), 1);
    }
};

QTEST_MAIN(TestAdminTools)
#include "tst_admin_tools.moc"
