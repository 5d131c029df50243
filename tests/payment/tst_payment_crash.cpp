#include "PaymentFixture.h"
#include "data/TicketStore.h"

#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <unistd.h>

// A terminal killed right after a tender's payment commits: the next start
// finds the payment once, the ticket's paid holding it, and the rest due.
// The test program runs itself as the terminal that dies.
namespace {
const char *kChildFolder = "KOVRA_TENDER_CRASH_FOLDER";

[[noreturn]] void runDyingTerminal(const QString &folder)
{
    TestEnv env;  // its own settings; the store is the parent's
    Timing::setScale(1e-6);
    auto *db = Get::put(new DatabaseController());
    runTask(db->initialiseDbsIn(folder));
    Get::put<DialogHost>(new ScriptedDialogHost());
    Get::put<PrintService>(new RecordingPrintService());
    TicketStore::setAfterTenderCommit([] { ::kill(::getpid(), SIGKILL); });
    PaymentScreenState screen(QString("T1"), false);
    runTask(screen.loadData());
    screen.tenderName = "Cash";
    screen.amountEntry = "10";
    runTask(screen.paymentUpdate("Cash"));
    std::_Exit(3);  // not reached: the hook killed this process
}
}  // namespace

class TestPaymentCrash : public QObject {
    Q_OBJECT
    PaymentFixture f;

private Q_SLOTS:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void killedAfterThePaymentCommits()
    {
        f.storeTicket("T1");
        f.storeLine("T1", 30);
        const QString folder = QDir(f.env->dir()).filePath("obj");
        f.env->restart();  // the store is closed while the other terminal runs
        f.db = nullptr;

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildFolder, folder);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // The next start on the same folder.
        f.db = Get::put(new DatabaseController());
        runTask(f.db->initialiseDbsIn(folder));
        f.dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost()));
        f.print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService()));
        runTask(f.db->tickets().repairTicketPayments());
        const auto records = f.records("T1");
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].amount, 10.0);
        QCOMPARE(f.ticketNow("T1").paid, 10.0);
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("UNPAID"));

        PaymentScreenState screen(QString("T1"), false);
        runTask(screen.loadData());
        QCOMPARE(Money::toCents(screen.amountDue()), 2000);
        screen.amountEntry = "20";
        runTask(screen.paymentUpdate("Cash"));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(f.ticketNow("T1").paid, 30.0);
        QCOMPARE(f.records("T1").size(), size_t(2));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const QByteArray folder = qgetenv(kChildFolder); !folder.isEmpty()) {
        runDyingTerminal(QString::fromUtf8(folder));
    }
    TestPaymentCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_payment_crash.moc"
