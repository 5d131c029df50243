// The demo of `scripts/run --demo` end to end: the demo back-end program runs
// as its own process and writes the terminal's settings; the terminal (main's
// routine, in this process) logs in with the demo account, registers, takes a
// manager's PIN, sends a croissant from a table and takes cash for it; the
// demo's printers keep the kitchen slip and the bill as files.
#include "platform/Timing.h"
#include "settings/DeviceId.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "support/ui/TerminalRoad.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "sync/NetworkUtil.h"
#include "till/ui/CatalogueGrid.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {
// The demo's own texts, as the program prints them.
const QString kEmail = QStringLiteral("demo@kovra.example");
const QString kPassword = QStringLiteral("demo1234");
const QString kManagerPin = QStringLiteral("1234");
}  // namespace

class TestDemoRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<QProcess> demo;
    TerminalRoad road;
    QString stateDir;

    // The printed jobs whose names end in `kind`.txt, their texts in order.
    QStringList jobs(const QString &kind) const
    {
        QStringList texts;
        const QDir prints(QDir(stateDir).filePath(QStringLiteral("prints")));
        for (const QString &name : prints.entryList({QStringLiteral("*-%1.txt").arg(kind)}, QDir::Files, QDir::Name)) {
            QFile f(prints.filePath(name));
            if (f.open(QIODevice::ReadOnly)) texts << QString::fromUtf8(f.readAll());
        }
        return texts;
    }
    QString requestLog() const
    {
        QFile f(QDir(stateDir).filePath(QStringLiteral("requests.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The product grid draws its tiles: a tap lands on the tile's place.
    [[nodiscard]] static bool tapTile(const QString &name)
    {
        CatalogueGrid *grid = nullptr;
        QRect tile;
        if (!QTest::qWaitFor([&] {
                grid = TerminalRoad::find<CatalogueGrid>(QStringLiteral("grid.products"));
                return grid && !(tile = grid->tileRect(name)).isEmpty();
            }, 10'000))
            return false;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tile.center());
        return true;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        qputenv("TMPDIR", env->dir().toLocal8Bit());
        stateDir = QDir(env->dir()).filePath(QStringLiteral("demo"));
        // The settings file is the demo's to write until the terminal opens it.
        Get::reset();
        demo = std::make_unique<QProcess>();
        demo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        demo->start(QCoreApplication::applicationDirPath() + QStringLiteral("/kovra_demo_backend"),
            {QStringLiteral("--state"), stateDir, QStringLiteral("--settings"), env->settingsPath()});
        QVERIFY2(demo->waitForStarted(10'000), qPrintable(demo->errorString()));
        QByteArray said;
        QVERIFY2(QTest::qWaitFor([&] {
            said += demo->readAllStandardOutput();
            return said.contains("\nready\n") || demo->state() == QProcess::NotRunning;
        }, 30'000), said.constData());
        QVERIFY2(said.contains("\nready\n"), said.constData());
        QVERIFY(said.contains(kEmail.toUtf8()));
        QVERIFY(said.contains("1234 Maya (Manager)"));
        DeviceId::setMachineIdSource([] { return QByteArray("demo-machine"); });
        Timing::setScale(0.05);
    }
    void cleanup()
    {
        road.shutDown();
        DeviceId::setMachineIdSource({});
        if (demo) {
            demo->terminate();
            QVERIFY(demo->waitForFinished(10'000));
            QCOMPARE(demo->exitStatus(), QProcess::NormalExit);
            QCOMPARE(demo->exitCode(), 0);
            demo.reset();
        }
        QTRY_COMPARE(NetworkUtil::requestsInFlight(), 0);
        QCoreApplication::sendPostedEvents();
        env.reset();
        qunsetenv("TMPDIR");
    }

    void loginSendAndPayCash()
    {
        QVERIFY(road.launch());
        QVERIFY(TerminalRoad::logInAndRegister(7, kEmail, kPassword));
        QVERIFY(TerminalRoad::enterPin(kManagerPin));
        // After the first login the table plan offers a restart once.
        QVERIFY(TerminalRoad::tap(QStringLiteral("dlg.confirm.cancel"), 20'000));
        QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/table"), 10'000);
        QTRY_VERIFY(!TerminalRoad::shown(QStringLiteral("dlg.confirm.cancel")));

        // Table T1: a croissant, sent to the kitchen.
        QVERIFY(TerminalRoad::tap(QStringLiteral("tableButton.101")));
        QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/ProductScreen"), 10'000);
        QVERIFY(TerminalRoad::tap(QStringLiteral("till.category.2")));
        QVERIFY(tapTile(QStringLiteral("grid.tile.21")));
        shoot(TerminalRoad::window(), "demo-till");
        QVERIFY(TerminalRoad::tap(QStringLiteral("till.send")));
        QTRY_VERIFY2_WITH_TIMEOUT(jobs("kitchen").size() == 1, qPrintable(TerminalRoad::state()), 20'000);
        QVERIFY2(jobs("kitchen")[0].contains("Croissant"), qPrintable(jobs("kitchen")[0]));

        // Back at the table: paid in cash, the bill printed with the drawer's kick.
        QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/table"), 10'000);
        QVERIFY(TerminalRoad::tap(QStringLiteral("tableButton.101")));
        QTRY_COMPARE_WITH_TIMEOUT(TerminalRoad::current(), QString("/ProductScreen"), 10'000);
        QVERIFY(TerminalRoad::tap(QStringLiteral("till.pay")));
        QVERIFY2(TerminalRoad::tap(QStringLiteral("payment.tender.cash")), qPrintable(TerminalRoad::state()));
        QVERIFY(TerminalRoad::tap(QStringLiteral("payment.keypad.ok")));
        shoot(TerminalRoad::window(), "demo-paid");
        QVERIFY(TerminalRoad::tap(QStringLiteral("dlg.printAlert.print")));
        QTRY_VERIFY2_WITH_TIMEOUT(jobs("receipt").join(QString()).contains("Croissant"), qPrintable(TerminalRoad::state()), 20'000);
        const QString bill = jobs("receipt").join(QStringLiteral("\n----\n"));
        QVERIFY2(bill.contains("Croissant") && bill.contains("3.90"), qPrintable(bill));
        QVERIFY2(bill.contains("[cash drawer opened]"), qPrintable(bill));

        // The sale reached the demo back-end.
        QTRY_VERIFY2_WITH_TIMEOUT(requestLog().contains("up-sync"), qPrintable(requestLog()), 20'000);
    }
};

QTEST_MAIN(TestDemoRoad)
#include "tst_demo_road.moc"
