// The object store across processes: a second process opens a store that
// this one holds (mid-write, even), a model change waits until it is alone,
// and a writer killed in the middle of a batch leaves all or none of it.
#include "helper_store_model.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <sqlite3.h>

using namespace storetest;

namespace {

QString helper() { return QCoreApplication::applicationDirPath() + QStringLiteral("/helper_store"); }

struct Run {
    int exitCode = -1;
    QString out;
};

Run runHelper(const QStringList &args)
{
    QProcess p;
    p.start(helper(), args);
    Run r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        r.out = QStringLiteral("<timed out>");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return r;
}

QString integrityCheck(const QString &dir)
{
    sqlite3 *db = nullptr;
    sqlite3_open((dir + "/objects.db").toUtf8().constData(), &db);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    QString result;
    if (sqlite3_step(s) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return result;
}

}  // namespace

class TestObjectStoreProcess : public QObject {
    Q_OBJECT

private slots:
    void init();
    void secondProcessOpensWhileHeld();
    void modelChangeWaitsUntilAlone();
    void killedWriterLeavesAllOrNone();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString dir() const { return m_tmp->path() + QStringLiteral("/obj"); }
};

void TestObjectStoreProcess::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    QVERIFY(QFileInfo::exists(helper()));
}

void TestObjectStoreProcess::secondProcessOpensWhileHeld()
{
    Store store(dir(), model());
    auto &box = store.box<Ticket>();
    box.putMany(std::vector<Ticket>{ticket("a"), ticket("b"), ticket("c")});

    // Held mid-write: an open that tried to write anything would wait for the
    // write lock and fail; the child must open, read and leave.
    Run child;
    store.write([&] {
        box.put(ticket("uncommitted"));
        child = runHelper({QStringLiteral("count"), dir()});
    });
    QCOMPARE(child.out, QStringLiteral("3"));
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(box.count(), qint64(4));
    box.put(ticket("after"));
    QCOMPARE(runHelper({QStringLiteral("count"), dir()}).out, QStringLiteral("5"));
}

void TestObjectStoreProcess::modelChangeWaitsUntilAlone()
{
    {
        Store store(dir(), model());
        store.box<Ticket>().put(ticket("kept"));
        const Run refused = runHelper({QStringLiteral("open-v2"), dir()});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.out.startsWith(QStringLiteral("error %1:").arg(int(StoreError::StoreInUse))),
                 qPrintable(refused.out));
        QCOMPARE(store.box<Ticket>().count(), qint64(1));
    }
    const Run alone = runHelper({QStringLiteral("open-v2"), dir()});
    QCOMPARE(alone.out, QStringLiteral("opened"));
    QCOMPARE(alone.exitCode, 0);
    Store v2(dir(), modelV2());
    QCOMPARE(v2.box<TicketV2>().getAll().at(0).ticketId, QStringLiteral("kept"));
}

void TestObjectStoreProcess::killedWriterLeavesAllOrNone()
{
    const int n = 200000;
    QProcess writer;
    writer.start(helper(), {QStringLiteral("writer"), dir(), QString::number(n)});
    QVERIFY(writer.waitForStarted());
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("ready") && waited.elapsed() < 60000) {
        writer.waitForReadyRead(1000);
        out += writer.readAllStandardOutput();
    }
    QVERIFY2(out.contains("ready"), out.constData());
    QThread::msleep(150);  // well into the batch: the kill must land mid-write
    writer.kill();         // SIGKILL: no unwinding, no close
    QVERIFY(writer.waitForFinished(10000));
    out += writer.readAllStandardOutput();
    QVERIFY2(!out.contains("done"), "the batch finished before the kill; make it longer");

    QCOMPARE(integrityCheck(dir()), QStringLiteral("ok"));
    Store store(dir(), model());
    auto &box = store.box<Ticket>();
    const qint64 count = box.count();
    QVERIFY2(count == 5 || count == 5 + n, qPrintable(QString::number(count)));
    Ticket t = ticket("after the crash");
    box.put(t);
    QCOMPARE(box.count(), count + 1);
    QVERIFY(t.id > 5);
}

QTEST_GUILESS_MAIN(TestObjectStoreProcess)
#include "tst_objectstore_process.moc"
