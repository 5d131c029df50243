#include "app/ControllerTable.h"
#include "platform/Get.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

namespace {
// What the recording controllers did, in order.
QStringList &journal()
{
    static QStringList lines;
    return lines;
}

// One type per row, as the locator keeps one instance per type.
template <int N>
struct Recorder {
    explicit Recorder(QString type) : name(std::move(type)) { journal() << name + " built"; }
    void onInit() { journal() << name + " onInit"; }
    QString name;
};

template <int N>
ControllerRow recording(const ControllerRow &row)
{
    const QString type = row.type;
    return ControllerRow::of<Recorder<N>>(type, row.kind, row.looksUp, [type] { return new Recorder<N>(type); });
}

// The standard table with a recording factory in each row that has one.
template <size_t... N>
ControllerTable recordingStandard(std::index_sequence<N...>)
{
    ControllerTable table = ControllerTable::standard();
    const std::vector<ControllerRow> rows = table.rows();
    ((N < rows.size() && rows[N].hasFactory() ? table.replaceRow(recording<int(N)>(rows[N])) : void()), ...);
    return table;
}
}  // namespace

class TestStartupTable : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        journal().clear();
    }
    void cleanup() { env.reset(); }

    void theTableHoldsTheRowsInOrder()
    {
        const ControllerTable table = ControllerTable::standard();
        QStringList types;
        for (const ControllerRow &r : table.rows()) types << r.type;
        QCOMPARE(types, (QStringList{"GlobalStateController", "SyncController", "clusterHeadServer",
                                     "SmartConnectController", "NetworkController", "EventController", "PrintController",
                                     "PaymentController", "AlertNotification", "OnlineOrderController",
                                     "PaymentIntegration", "SelfkioskController", "ShiftController", "Sync",
                                     "OperationsController", "PinController", "CashMachineIntegationController",
                                     "RazorpayController", "KdsController", "VoucherController", "loopedController",
                                     "TableBookingController"}));
        // Every row comes after each row it looks up.
        for (size_t i = 0; i < table.rows().size(); ++i)
            for (const QString &needed : table.rows()[i].looksUp) {
                if (needed == "DatabaseController") continue;  // opened before the table
                bool earlier = false;
                for (size_t j = 0; j < i; ++j) earlier = earlier || table.rows()[j].type == needed;
                QVERIFY2(earlier, qPrintable(table.rows()[i].type + " looks up " + needed));
            }
        QCOMPARE(table.row("SyncController")->kind, Get::Kind::Lazy);
        QCOMPARE(table.row("GlobalStateController")->kind, Get::Kind::Lazy);
        // Not on this terminal yet: the place is kept, without a factory.
        QVERIFY(table.row("clusterHeadServer")->hasFactory());
        QVERIFY(table.row("ShiftController")->hasFactory());
        QVERIFY(table.row("PrintController")->hasFactory());
        QVERIFY(table.row("PinController")->hasFactory());
        QVERIFY(table.row("SmartConnectController")->hasFactory());
        QCOMPARE(table.row("SmartConnectController")->kind, Get::Kind::Replaceable);
        QVERIFY(table.row("PaymentController")->hasFactory());
        QVERIFY(table.row("AlertNotification")->hasFactory());
        QVERIFY(table.row("OnlineOrderController")->hasFactory());
        QVERIFY(table.row("PaymentIntegration")->hasFactory());
        QVERIFY(table.row("OperationsController")->hasFactory());
        QVERIFY(table.row("KdsController")->hasFactory());
        QVERIFY(table.row("SelfkioskController")->hasFactory());
        QVERIFY(table.row("TableBookingController")->hasFactory());
        QCOMPARE(table.row("PaymentIntegration")->kind, Get::Kind::Replaceable);
        QCOMPARE(table.row("RazorpayController")->kind, Get::Kind::Lazy);
    }

    void lazyControllersComeIntoBeingWhereTheyAreNeeded()
    {
        recordingStandard(std::make_index_sequence<22>()).registerAll();
        // Permanent rows: built and started at registration. Lazy rows: at the
        // first lookup, which the row that needs them makes before it is built.
        QCOMPARE(journal(), (QStringList{"SmartConnectController built", "SmartConnectController onInit",
                                         "NetworkController built", "NetworkController onInit",
                                         "SyncController built", "SyncController onInit",      // during row 6
                                         "EventController built", "EventController onInit",
                                         "GlobalStateController built", "GlobalStateController onInit",  // during row 7
                                         "PrintController built", "PrintController onInit",
                                         "PaymentController built", "PaymentController onInit",
                                         "AlertNotification built", "AlertNotification onInit",
                                         "OnlineOrderController built", "OnlineOrderController onInit",
                                         "PaymentIntegration built", "PaymentIntegration onInit",
                                         "SelfkioskController built", "SelfkioskController onInit",
                                         "ShiftController built", "ShiftController onInit",
                                         "Sync built", "Sync onInit",
                                         "OperationsController built", "OperationsController onInit",
                                         "PinController built", "PinController onInit",
                                         "CashMachineIntegationController built", "CashMachineIntegationController onInit",
                                         "KdsController built", "KdsController onInit",
                                         "VoucherController built", "VoucherController onInit",
                                         "loopedController built", "loopedController onInit",
                                         "TableBookingController built", "TableBookingController onInit"}));
        // Later lookups find the same instances.
        QCOMPARE(Get::find<Recorder<0>>()->name, QString("GlobalStateController"));
        QCOMPARE(journal().count("GlobalStateController built"), 1);
    }

    void rowsOfEachKind()
    {
        // A small table: a lazy row nobody needs, one needed later, a row not
        // built yet that is looked up, and a replaceable one.
        ControllerTable table({ControllerRow::of<Recorder<100>>("Unused", Get::Kind::Lazy, {},
                                                                 [] { return new Recorder<100>("Unused"); }),
                               ControllerRow::of<Recorder<101>>("Later", Get::Kind::Lazy, {},
                                                                 [] { return new Recorder<101>("Later"); }),
                               ControllerRow::notBuilt("Absent", Get::Kind::Permanent),
                               ControllerRow::of<Recorder<102>>("Swap", Get::Kind::Replaceable, {"Absent", "Later"},
                                                                 [] { return new Recorder<102>("Swap"); })});
        table.registerAll();
        QCOMPARE(journal(), (QStringList{"Later built", "Later onInit", "Swap built", "Swap onInit"}));
        QVERIFY(Get::isRegistered<Recorder<100>>());
        QVERIFY(!journal().contains("Unused built"));
        Get::find<Recorder<100>>();
        QCOMPARE(journal().last(), QString("Unused onInit"));

        // The replaceable row leaves and is registered again: a new instance, started again.
        journal().clear();
        QVERIFY(Get::remove<Recorder<102>>());
        QVERIFY(!Get::find<Recorder<102>>());
        table.row("Swap")->add();
        QCOMPARE(journal(), (QStringList{"Swap built", "Swap onInit"}));
        QVERIFY(Get::find<Recorder<102>>());
    }

    void aLookupOfNoEarlierRowIsSaid()
    {
        ControllerTable table({ControllerRow::of<Recorder<200>>("Early", Get::Kind::Permanent, {"Late"},
                                                                 [] { return new Recorder<200>("Early"); }),
                               ControllerRow::notBuilt("Late", Get::Kind::Permanent)});
        QTest::ignoreMessage(QtWarningMsg, "Start-up: row Early looks up Late before it is registered");
        table.registerAll();
        QCOMPARE(journal(), (QStringList{"Early built", "Early onInit"}));
    }

    void aStoreThatCannotOpenEndsTheStart()
    {
        QTemporaryDir root;
        // A file where the store's folder must be.
        const QString appData = root.path() + "/data/Kovra/kovra";
        QVERIFY(QDir().mkpath(appData));
        QFile blocker(appData + "/obj");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
        blocker.close();

        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("HOME", root.path());
        e.insert("XDG_DATA_HOME", root.path() + "/data");
        e.insert("XDG_CONFIG_HOME", root.path() + "/config");
        e.insert("TMPDIR", root.path());
        e.insert("KOVRA_INSTANCE_NAME", "kovra-test-" + QString::number(QCoreApplication::applicationPid()));
        QProcess terminal;
        terminal.setProcessEnvironment(e);
        terminal.start(QDir(QCoreApplication::applicationDirPath()).filePath("kovra"), {});
        QVERIFY(terminal.waitForStarted());
        QVERIFY(terminal.waitForFinished(30000));
        const QString log = QString::fromUtf8(terminal.readAllStandardError());
        QCOMPARE(terminal.exitStatus(), QProcess::NormalExit);
        QVERIFY2(terminal.exitCode() != 0, qPrintable(log));
        QVERIFY2(log.contains(QRegularExpression("Start-up step 4 \\(open the store\\) failed: \\S")), qPrintable(log));
        // It never got as far as the guard.
        QVERIFY(!QFileInfo::exists(root.path() + "/" + e.value("KOVRA_INSTANCE_NAME")));
    }
};

QTEST_MAIN(TestStartupTable)
#include "tst_startup_table.moc"
