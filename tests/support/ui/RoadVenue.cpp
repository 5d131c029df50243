#include "support/ui/RoadVenue.h"

#include "app/Route.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/DeviceId.h"
#include "settings/TerminalScreenController.h"
#include "settings/ui/TerminalScreen.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/FakePrinter.h"
#include "sync/NetworkUtil.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using Record = FakeBackend::TerminalRecord;

RoadVenue::RoadVenue() = default;
RoadVenue::~RoadVenue() = default;

bool RoadVenue::open()
{
    env = std::make_unique<TestEnv>();
    // The single-instance socket lives in this case's own folder.
    qputenv("TMPDIR", env->dir().toLocal8Bit());
    peer = std::make_unique<SocketIoPeer>();
    QString error;
    if (!peer->start(error)) {
        qWarning().noquote() << "the event server did not start:" << error;
        return false;
    }
    backend = std::make_unique<FakeBackend>();
    runTask(backend->configureTerminal());
    runTask(Pref::setPref("HOST_EVENT_SERVER", peer->url().toString()));
    backend->serveDefaults();
    backend->serveStartUp();
    backend->serveEveryDownload();
    // What the terminal uploads is taken.
    for (const char *path : {"up-sync", "upsync_loggers"}) backend->serve(FakeBackend::api(path), Json{{"status", true}});
    backend->serveTerminals(kUser, {Record{kTerminal, "Bar", std::nullopt}, Record{8, "Patio", QStringLiteral("device-other")}});
    backend->addAccount("owner@example.com", "s3cret", FakeBackend::loginData(kUser, "Cafe", kTerminal));
    DeviceId::setMachineIdSource([] { return QByteArray("road-machine"); });
    // The first download sends dozens of requests at once, and a request's
    // whole time-out counts its wait in the queue: at a twentieth that is
    // 15 s, an answer's 1.5 s, room on a machine running many tests.
    Timing::setScale(0.05);
    return true;
}

void RoadVenue::close()
{
    shutDown();
    DeviceId::setMachineIdSource({});
    backend.reset();
    peer.reset();
    // What was under way ends before the process does: the requests still
    // out fail on the closed back-end, and the waits behind them resume.
    QTRY_COMPARE(NetworkUtil::requestsInFlight(), 0);
    QCoreApplication::sendPostedEvents();
    env.reset();
    qunsetenv("TMPDIR");
}

void RoadVenue::launch() { QVERIFY(road.launch()); }

void RoadVenue::loginAndRegister()
{
    QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/login"), 10'000);
    QVERIFY(TerminalRoad::tap("login.toEmail"));
    QTest::keyClicks(TerminalRoad::find<QLineEdit>("login.email"), "owner@example.com");
    QTest::keyClicks(TerminalRoad::find<QLineEdit>("login.password"), "s3cret");
    QVERIFY(TerminalRoad::tap("login.submit"));

    // The account's free terminal; the one another computer holds is not offered.
    QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/terminal"), 10'000);
    QTRY_VERIFY(TerminalRoad::find<TouchButton>("terminal.tile.7"));
    QVERIFY(!TerminalRoad::find<TouchButton>("terminal.tile.8"));
    QVERIFY(TerminalRoad::tap("terminal.tile.7"));
    // The countdown runs out by itself: its timer answers yes.
    QSignalSpy countdown(TerminalRoad::find<TerminalScreen>("terminal")->controller(), &TerminalScreenController::countdownAnswered);
    QVERIFY(TerminalRoad::tap("terminal.register"));
    QTRY_COMPARE(countdown.count(), 1);
    QCOMPARE(countdown[0][0].toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(Pref::getPrefBool("TERMINAL_LOGGED"), 10'000);
}

void RoadVenue::enterPin(const QString &pin)
{
    QTRY_VERIFY2_WITH_TIMEOUT(TerminalRoad::current() == "/LockScreen", qPrintable(TerminalRoad::state()), 20'000);
    for (const QChar digit : pin) QVERIFY(TerminalRoad::tap("lock.key." + QString(digit)));
}

void RoadVenue::reachTablePlan(bool afterLogin)
{
    Navigator *nav = TerminalRoad::nav();
    if (Route::route().count("/table")) {
        QTRY_VERIFY2_WITH_TIMEOUT(nav->routeNames().contains("/table"), qPrintable(TerminalRoad::state()), 10'000);
        QVERIFY(!nav->routeNames().contains("/LockScreen"));
        if (afterLogin) QVERIFY(TerminalRoad::tap("dlg.confirm.cancel"));
        QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/table"), 10'000);
        QTRY_VERIFY(!Pref::getPrefBool("FIRST_LOGIN", true));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(nav->lastMissingRoute().name, QString("/table"), 10'000);
        QVERIFY(!nav->routeNames().contains("/LockScreen"));
    }
}

void RoadVenue::startAtTablePlan()
{
    launch();
    if (QTest::currentTestFailed()) return;
    loginAndRegister();
    if (QTest::currentTestFailed()) return;
    enterPin();
    if (QTest::currentTestFailed()) return;
    reachTablePlan(true);
}

PrinterObject RoadVenue::printer(qint64 id, const QString &name, const QString &type, quint16 port)
{
    PrinterObject p;
    p.id = id;
    p.printerId = id;
    p.userId = kUser;
    p.terminalId = kTerminal;
    p.printerName = name;
    p.printerType = type;
    p.printerMech = "IP";
    p.ipAddress = FakePrinter::host();
    p.portNum = QString::number(port);
    p.copies = "1";
    p.enable = true;
    p.orderTypeVisibility = true;
    p.orderNumberVisibility = true;
    p.invoiceNumberVisibility = true;
    p.departmentVisibility = true;
    for (QString *s : {&p.departmentWidth, &p.departmentHeight, &p.customerNameWidth, &p.customerNameHeight,
             &p.itemWidth, &p.itemHeight, &p.subItemWidth, &p.subItemHeight, &p.margintop, &p.marginbottom,
             &p.marginleft, &p.marginright})
        *s = "1";
    return p;
}
