#include "app/AppScreens.h"
#include "app/ControllerTable.h"
#include "shell/ui/ScreenRegistry.h"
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

    void theTableHoldsEveryRegisteredRowInOrder()
    {
        const ControllerTable table = ControllerTable::standard();
        QVERIFY2(table.faults().isEmpty(), qPrintable(table.faults().join('\n')));
        QStringList types;
        for (const ControllerRow &r : table.rows()) types << r.type;
        // The subsystems' order of registration, each row moved after the rows it looks up.
        QCOMPARE(types, (QStringList{"NetworkController", "SyncController", "GlobalStateController", "EventController",
                                     "clusterHeadServer", "Sync", "loopedController", "PrintController",
                                     "VoucherController", "ShiftController", "SmartConnectController",
                                     "PaymentIntegration", "OperationsController", "PinController", "RazorpayController",
                                     "AlertNotification", "OnlineOrderController", "OnlineOrderIntake",
                                     "TableBookingController", "SelfkioskController", "PaymentController",
                                     "CashMachineIntegationController", "KdsController"}));
        QCOMPARE(table.rows().size(), appScreens().controllerRows().size());
        // Every row comes after each row it looks up.
        for (size_t i = 0; i < table.rows().size(); ++i)
            for (const QString &needed : table.rows()[i].looksUp) {
                if (needed == "DatabaseController") continue;  // opened before the table
                bool earlier = false;
                for (size_t j = 0; j < i; ++j) earlier = earlier || table.rows()[j].type == needed;
                QVERIFY2(earlier, qPrintable(table.rows()[i].type + " looks up " + needed));
            }
        for (const ControllerRow &r : table.rows()) QVERIFY2(r.hasFactory(), qPrintable(r.type));
        QCOMPARE(table.row("SyncController")->kind, Get::Kind::Lazy);
        QCOMPARE(table.row("GlobalStateController")->kind, Get::Kind::Lazy);
        QCOMPARE(table.row("clusterHeadServer")->kind, Get::Kind::Lazy);
        QCOMPARE(table.row("RazorpayController")->kind, Get::Kind::Lazy);
        QCOMPARE(table.row("SmartConnectController")->kind, Get::Kind::Replaceable);
        QCOMPARE(table.row("PaymentIntegration")->kind, Get::Kind::Replaceable);
        QCOMPARE(table.row("OnlineOrderIntake")->kind, Get::Kind::Permanent);
    }

    void lazyControllersComeIntoBeingWhereTheyAreNeeded()
    {
        ControllerTable table = recordingStandard(std::make_index_sequence<32>());
        table.registerAll();
        QVERIFY2(table.faults().isEmpty(), qPrintable(table.faults().join('\n')));
        // Permanent rows: built and started at registration. Lazy rows: at the
        // first lookup, which the row that needs them makes before it is built.
        QCOMPARE(journal(), (QStringList{"NetworkController built", "NetworkController onInit",
                                         "SyncController built", "SyncController onInit",  // during EventController's row
                                         "EventController built", "EventController onInit",
                                         "Sync built", "Sync onInit",
                                         "loopedController built", "loopedController onInit",
                                         "GlobalStateController built", "GlobalStateController onInit",  // during PrintController's
                                         "PrintController built", "PrintController onInit",
                                         "VoucherController built", "VoucherController onInit",
                                         "ShiftController built", "ShiftController onInit",
                                         "SmartConnectController built", "SmartConnectController onInit",
                                         "PaymentIntegration built", "PaymentIntegration onInit",
                                         "OperationsController built", "OperationsController onInit",
                                         "PinController built", "PinController onInit",
                                         "AlertNotification built", "AlertNotification onInit",
                                         "OnlineOrderController built", "OnlineOrderController onInit",
                                         "OnlineOrderIntake built", "OnlineOrderIntake onInit",
                                         "TableBookingController built", "TableBookingController onInit",
                                         "SelfkioskController built", "SelfkioskController onInit",
                                         "PaymentController built", "PaymentController onInit",
                                         "CashMachineIntegationController built", "CashMachineIntegationController onInit",
                                         "KdsController built", "KdsController onInit"}));
        // Later lookups find the same instances.
        QCOMPARE(Get::find<Recorder<2>>()->name, QString("GlobalStateController"));
        QCOMPARE(journal().count("GlobalStateController built"), 1);
    }

    void rowsOfEachKind()
    {
        // A small table: a lazy row nobody needs, one needed later, and a replaceable one.
        ControllerTable table({ControllerRow::of<Recorder<100>>("Unused", Get::Kind::Lazy, {},
                                                                 [] { return new Recorder<100>("Unused"); }),
                               ControllerRow::of<Recorder<101>>("Later", Get::Kind::Lazy, {},
                                                                 [] { return new Recorder<101>("Later"); }),
                               ControllerRow::of<Recorder<102>>("Swap", Get::Kind::Replaceable, {"Later"},
                                                                 [] { return new Recorder<102>("Swap"); })});
        table.registerAll();
        QVERIFY(table.faults().isEmpty());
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

    // Rows written "Name:LookUp,LookUp"; a leading "-" marks a row nothing builds.
    void theOrderFollowsTheLookupsAndFaultsAreSaid_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("ties keep registration") << QStringList{"C:", "A:", "B:"} << QStringList{"C", "A", "B"} << QStringList{};
        QTest::newRow("after its lookups") << QStringList{"A:B", "B:", "C:A", "D:"} << QStringList{"B", "A", "C", "D"}
                                           << QStringList{};
        QTest::newRow("a lookup of the store") << QStringList{"A:Store"} << QStringList{"A"} << QStringList{};
        QTest::newRow("nothing builds it") << QStringList{"A:B", "-B:"} << QStringList{"B", "A"}
                                           << QStringList{"the controller B is registered, but nothing builds it"};
        QTest::newRow("nothing provides it") << QStringList{"A:Z", "B:"} << QStringList{"A", "B"}
                                             << QStringList{"row A looks up Z, which nothing registers"};
        QTest::newRow("a ring") << QStringList{"A:B", "B:C", "C:A", "D:"} << QStringList{"D", "A", "B", "C"}
                                << QStringList{"the rows A, B, C look each other up"};
    }
    void theOrderFollowsTheLookupsAndFaultsAreSaid()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, order);
        QFETCH(QStringList, faults);
        std::vector<ControllerRow> given;
        for (const QString &text : rows) {
            const QString name = text.section(':', 0, 0).remove('-');
            const QStringList looks = text.section(':', 1).split(',', Qt::SkipEmptyParts);
            ControllerRow row = ControllerRow::notBuilt(name, Get::Kind::Permanent, looks);
            if (!text.startsWith('-')) {
                row.add = [name] { journal() << name; };
                row.find = [] { return true; };
            }
            given.push_back(std::move(row));
        }
        for (const QString &f : faults) QTest::ignoreMessage(QtWarningMsg, qPrintable("Start-up: " + f));
        ControllerTable table(std::move(given), {{"Store", [] { return true; }}});
        QStringList types;
        for (const ControllerRow &r : table.rows()) types << r.type;
        QCOMPARE(types, order);
        QCOMPARE(table.faults(), faults);
        table.registerAll();
        QStringList built = order;
        built.removeIf([&rows](const QString &t) { return rows.contains("-" + t + ":"); });
        QCOMPARE(journal(), built);
    }

    // A row that finds another row's controller without declaring it stands
    // in the order by chance: said, whether it came too early or not.
    void anUndeclaredLookupIsSaid()
    {
        ControllerTable table({ControllerRow::of<Recorder<300>>("First", Get::Kind::Permanent, {},
                                                                 [] { return new Recorder<300>("First"); }),
                               ControllerRow::of<Recorder<301>>("Early", Get::Kind::Permanent, {},
                                                                 [] {
                                                                     Get::find<Recorder<300>>();
                                                                     Get::find<Recorder<302>>();
                                                                     return new Recorder<301>("Early");
                                                                 }),
                               ControllerRow::of<Recorder<302>>("Late", Get::Kind::Lazy, {},
                                                                 [] { return new Recorder<302>("Late"); })});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Start-up: row Early looks up First \\(.*Recorder<300>\\) without declaring it$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Start-up: row Early looks up Late \\(.*Recorder<302>\\) before it is registered$"));
        table.registerAll();
        QCOMPARE(table.faults().size(), 2);
        QCOMPARE(journal(), (QStringList{"First built", "First onInit", "Early built", "Early onInit"}));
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
