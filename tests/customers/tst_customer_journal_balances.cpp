// The customer balances against a fake back-end: the credit and debit sides
// (0 is credit), totals summed in cents, amounts written as sent, and the
// answers that cannot be read leaving the lists empty with the indicator closed.
#include "customers/PaylaterTabController.h"
#include "data/DataTestSupport.h"
#include "platform/Timing.h"
#include "shell/DialogLink.h"
#include "shell/UtilDialogAsks.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QTest>

namespace {
QStringList sideOf(const std::vector<BalanceRow> &rows)
{
    QStringList out;
    for (const BalanceRow &r : rows) out << r.customerId + "=" + amountAsSent(r.amount);
    return out;
}
const char *const balances = "{\"status\": true, \"data\": ["
    "{\"customer_id\": \"C1\", \"BalanceAmount\": 0}, {\"customer_id\": \"C2\", \"BalanceAmount\": -0.1},"
    "{\"customer_id\": \"C3\", \"BalanceAmount\": 0.2}, {\"customer_id\": \"C4\", \"BalanceAmount\": -0.2},"
    "{\"customer_id\": \"C5\", \"BalanceAmount\": 0.1}, {\"customer_id\": 77, \"BalanceAmount\": 12.345},"
    "{\"customer_id\": \"C6\", \"BalanceAmount\": 20.0}]}";
const char *const badRows = "{\"data\": [1, {\"customer_id\": \"C1\"}, {\"customer_id\": \"C2\", \"BalanceAmount\": \"5\"},"
    "{\"BalanceAmount\": 3}, {\"customer_id\": null, \"BalanceAmount\": 3}, {\"customer_id\": \"C3\", \"BalanceAmount\": 4}]}";
}  // namespace

class TestCustomerJournalBalances : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    ScriptedDialogHost *dialogs = nullptr;

    QString path() const { return FakeBackend::api("get_customer_balance"); }
    // The indicator was shown once and asked to close.
    void indicatorClosed(int loads = 1) const
    {
        int loading = 0;
        for (const DialogAsking &a : dialogs->asked) {
            if (!a.is<LoadingDialogAsk>()) continue;
            ++loading;
            QVERIFY(a.place.link && a.place.link->isCloseRequested());
        }
        QCOMPARE(loading, loads);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::putReplaceable(new SyncController());
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        env.reset();
    }

    void sidesAndTotals()
    {
        backend->serve(path(), Json::parse(balances));
        PaylaterTabController c;
        runTask(c.load());
        QCOMPARE(sideOf(c.creditRows()), (QStringList{"C1=0", "C3=0.2", "C5=0.1", "77=12.345", "C6=20"}));
        QCOMPARE(sideOf(c.debitRows()), (QStringList{"C2=-0.1", "C4=-0.2"}));
        // 0.2 + 0.1 + 12.35 (12.345 to the cent) + 20 in cents, not as doubles.
        QCOMPARE(c.creditTotal(), 32.65);
        QCOMPARE(c.debitTotal(), -0.3);
        indicatorClosed();
    }

    void unreadableAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("credit");
        QTest::newRow("not JSON") << QByteArray("<html>oops") << 200 << QStringList{};
        QTest::newRow("no data") << QByteArray(R"({"status": false})") << 200 << QStringList{};
        QTest::newRow("data not a list") << QByteArray(R"({"data": {"customer_id": "C1"}})") << 200 << QStringList{};
        QTest::newRow("server error") << QByteArray(R"({"data": []})") << 500 << QStringList{};
        // A list without its bad rows would show totals lower than the accounts hold.
        QTest::newRow("a bad row empties both lists") << QByteArray(badRows) << 200 << QStringList{};
        QTest::newRow("a balance as text") << QByteArray(R"({"data": [{"customer_id": "C1", "BalanceAmount": 9}, {"customer_id": "C2", "BalanceAmount": "-5"}]})")
                                           << 200 << QStringList{};
    }
    // Each after a good load: what that showed is not kept either.
    void unreadableAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QStringList, credit);
        backend->serve(path(), Json::parse(balances));
        PaylaterTabController c;
        runTask(c.load());
        QVERIFY(!c.debitRows().empty());
        backend->serveRaw(path(), body, "application/json", status);
        runTask(c.load());
        QCOMPARE(sideOf(c.creditRows()), credit);
        QVERIFY(c.debitRows().empty());
        QCOMPARE(c.debitTotal(), 0.0);
        QCOMPARE(c.creditTotal(), 0.0);
        indicatorClosed(2);
    }

    void amountsAsSent_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 20.0 << "20";
        QTest::newRow("negative whole") << -7.0 << "-7";
        QTest::newRow("not rounded") << 12.345 << "12.345";
        QTest::newRow("float noise kept") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void amountsAsSent()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(amountAsSent(amount), text);
    }
};

QTEST_MAIN(TestCustomerJournalBalances)
#include "tst_customer_journal_balances.moc"
