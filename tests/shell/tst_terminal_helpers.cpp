#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "shell/CancelToken.h"
#include "shell/TerminalFlags.h"
#include "store/TableModelObject.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {
void setText(const char *key, const QString &value)
{
    if (!value.isNull()) runTask(Pref::setPref(QString::fromLatin1(key), value));
}

TableModelObject table(qint64 id, std::optional<qint64> position)
{
    TableModelObject t;
    t.id = id;
    t.position = position;
    return t;
}

QList<qint64> tableIds(const std::vector<TableModelObject> &tables)
{
    QList<qint64> out;
    for (const auto &t : tables) out.append(t.id);
    return out;
}
}  // namespace

class TestTerminalHelpers : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void freshTerminal()
    {
        QCOMPARE(utils::getCurrentTerminal(), 0);
        QCOMPARE(UiUtil::getUser(), 0);
        QCOMPARE(utils::getMainTerminal(), 0);
        QCOMPARE(UiUtil::getCurrentTerminalName(), QString());
        QCOMPARE(UiUtil::getExcludedTerminals(), QList<qint64>());
        QCOMPARE(utils::getSkippingTerminals(), QList<qint64>({0}));
        QCOMPARE(utils::getCustomerOwnership(), 0);
        QVERIFY(!utils::isThisMainTerminal());
        QVERIFY(!UiUtil::isClusterHead());
        QVERIFY(!UiUtil::isLocalSyncEnabled());
        QVERIFY(!UiUtil::trainingMode());
        QVERIFY(!UiUtil::dynamicTableView());
    }

    void ids_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("terminal");  // getCurrentTerminal over "TERMINAL_ID"
        QTest::addColumn<qint64>("main");      // getMainTerminal over "MAIN_TERMINAL"
        QTest::addColumn<qint64>("user");      // getUser over "USER_ID"
        QTest::newRow("decimal") << "42" << qint64(42) << qint64(42) << qint64(42);
        QTest::newRow("blanks around") << " 42 " << qint64(42) << qint64(42) << qint64(42);
        QTest::newRow("not a number") << "abc" << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("empty") << "" << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("real") << "4.5" << qint64(1) << qint64(0) << qint64(0);
    }
    void ids()
    {
        QFETCH(QString, text);
        QFETCH(qint64, terminal);
        QFETCH(qint64, main);
        QFETCH(qint64, user);
        setText("TERMINAL_ID", text);
        setText("MAIN_TERMINAL", text);
        setText("USER_ID", text);
        QCOMPARE(utils::getCurrentTerminal(), terminal);
        QCOMPARE(utils::getMainTerminal(), main);
        QCOMPARE(UiUtil::getUser(), user);
    }

    void terminalLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("skipping");  // "CASHUP_SKIP_TERMINALS"
        QTest::addColumn<QList<qint64>>("excluded");  // "SELECTED_EXCLUSION_TERMINALS"
        QTest::newRow("empty") << "" << QList<qint64>{0} << QList<qint64>{};
        QTest::newRow("two") << "3,5" << QList<qint64>{3, 5} << QList<qint64>{3, 5};
        QTest::newRow("one bad part") << "3,x,5" << QList<qint64>{3, 0, 5} << QList<qint64>{};
        QTest::newRow("trailing comma") << "3," << QList<qint64>{3, 0} << QList<qint64>{};
    }
    void terminalLists()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, skipping);
        QFETCH(QList<qint64>, excluded);
        setText("CASHUP_SKIP_TERMINALS", text);
        setText("SELECTED_EXCLUSION_TERMINALS", text);
        QCOMPARE(utils::getSkippingTerminals(), skipping);
        QCOMPARE(UiUtil::getExcludedTerminals(), excluded);
    }

    void customerOwnership_data()
    {
        QTest::addColumn<QString>("master");  // null: not set
        QTest::addColumn<QString>("user");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("child account") << "42" << "7" << qint64(42);
        QTest::newRow("not a child") << "NOT_A_CHILD" << "7" << qint64(7);
        QTest::newRow("no master id") << QString() << "7" << qint64(7);
        QTest::newRow("master id 0") << "0" << "7" << qint64(0);
        QTest::newRow("unreadable master id") << "x" << "7" << qint64(0);
        QTest::newRow("unreadable user id") << "NOT_A_CHILD" << "x" << qint64(0);
    }
    void customerOwnership()
    {
        QFETCH(QString, master);
        QFETCH(QString, user);
        QFETCH(qint64, expected);
        setText("MASTER_ID", master);
        setText("USER_ID", user);
        QCOMPARE(utils::getCustomerOwnership(), expected);
    }

    void flags_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("MARK_AS_MAIN_TERMINAL") << "MARK_AS_MAIN_TERMINAL";
        QTest::newRow("CLUSTER_HEAD") << "CLUSTER_HEAD";
        QTest::newRow("LOCAL_SYNC") << "LOCAL_SYNC";
        QTest::newRow("TRAINING_MODE") << "TRAINING_MODE";
        QTest::newRow("DynamicTableView") << "DynamicTableView";
    }
    void flags()
    {
        QFETCH(QString, key);
        const auto read = [&key] {
            if (key == QLatin1String("MARK_AS_MAIN_TERMINAL")) return utils::isThisMainTerminal();
            if (key == QLatin1String("CLUSTER_HEAD")) return UiUtil::isClusterHead();
            if (key == QLatin1String("LOCAL_SYNC")) return UiUtil::isLocalSyncEnabled();
            if (key == QLatin1String("TRAINING_MODE")) return UiUtil::trainingMode();
            return UiUtil::dynamicTableView();
        };
        runTask(Pref::setPrefBool(key, true));
        QVERIFY(read());
        runTask(Pref::setPref(key, QStringLiteral("TRUE")));
        QVERIFY(read());
        runTask(Pref::setPrefBool(key, false));
        QVERIFY(!read());
    }

    void terminalName()
    {
        setText("termoinal_name", QStringLiteral("Bar 2"));
        QCOMPARE(UiUtil::getCurrentTerminalName(), QStringLiteral("Bar 2"));
    }

    void sortTable_data()
    {
        QTest::addColumn<bool>("byPosition");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("by position, absent counts as 0") << true << QList<qint64>{20, 30, 10};
        QTest::newRow("by id") << false << QList<qint64>{10, 20, 30};
    }
    void sortTable()
    {
        QFETCH(bool, byPosition);
        QFETCH(QList<qint64>, expected);
        runTask(Pref::setPrefBool(QStringLiteral("sortTableByPosition"), byPosition));
        std::vector<TableModelObject> tables{table(10, 2), table(20, std::nullopt), table(30, 1)};
        auto &result = utils::sortTable(tables);
        QCOMPARE(&result, &tables);
        QCOMPARE(tableIds(tables), expected);
    }

    void tokenCheck()
    {
        const CancelToken first = UiUtil::tokenCheck();
        const CancelToken second = UiUtil::tokenCheck(first);
        const CancelToken third = UiUtil::tokenCheck(first);
        QVERIFY(!second.sameAs(first));
        QVERIFY(!third.sameAs(second));
        QVERIFY(!first.isCancelled());
        CancelToken copy = second;
        copy.cancel();
        QVERIFY(second.isCancelled());
        QVERIFY(!third.isCancelled());
    }
};

QTEST_GUILESS_MAIN(TestTerminalHelpers)
#include "tst_terminal_helpers.moc"
