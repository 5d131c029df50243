#include "DataTestSupport.h"
#include "events/StoreDataGateway.h"
#include "sales/TicketsObject.h"

#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The back-up upload: a copy of the open store goes up in pieces that join
// into a store that opens.
class TestStoreExport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    ScriptedDialogHost *dialogs = nullptr;

    // The "file" part of one multipart body.
    static QByteArray filePart(const FakeBackend::Request &r)
    {
        const QByteArray type = r.header("content-type");
        const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9).replace("\"", "");
        const qsizetype start = r.body.indexOf("\r\n\r\n", r.body.indexOf("name=\"file\"")) + 4;
        const qsizetype end = r.body.indexOf("\r\n" + boundary, start);
        return r.body.mid(start, end - start);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = openGateway(*env);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void piecesJoinIntoAStoreThatOpens()
    {
        std::vector<TicketsObject> tickets;
        for (int i = 0; i < 3000; ++i) {
            TicketsObject t;
            t.ticketId = "T" + QString::number(i);
            t.ticketType = "dining";
            t.co_ref_note = QString("note %1 ").arg(i).repeated(40);
            tickets.push_back(t);
        }
        db->tickets->putMany(tickets);

        FakeBackend backend;
        runTask(backend.configureTerminal());
        runTask(Pref::setPref("TOKEN", "tok-1"));
        const QString path = FakeBackend::api("file_upload_isar/file");
        backend.serve(path, {{"status", true}});
        StoreDataGateway gateway(db.get());
        runTask(gateway.exportStore());

        QVERIFY(!dialogs->requests.empty());
        QCOMPARE(dialogs->requests.front().kind, DialogKind::SnackBar);
        QCOMPARE(dialogs->requests.front().title.text, QString("Alert"));
        QCOMPARE(dialogs->requests.front().message.text, QString("File Backup Started"));

        const auto pieces = backend.requestsTo(path);
        QVERIFY2(pieces.size() >= 2, qPrintable(QString::number(pieces.size())));
        QByteArray joined;
        for (const auto &p : pieces) {
            QCOMPARE(p.method, QString("POST"));
            QCOMPARE(p.header("authorization"), QByteArray("Bearer tok-1"));
            const QByteArray piece = filePart(p);
            QVERIFY(piece.size() <= StoreDataGateway::kChunkBytes);
            joined += piece;
        }
        const QString restored = QDir(env->dir()).filePath("restored");
        QDir().mkpath(restored);
        QFile out(QDir(restored).filePath("objects.db"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(joined);
        out.close();
        DatabaseController copy;
        runTask(copy.initialiseDbsIn(restored));
        QCOMPARE(copy.tickets->count(), quint64(3000));
    }

    void aFailedUploadStopsAtThatPiece()
    {
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString path = FakeBackend::api("file_upload_isar/file");
        backend.fail(path, FakeBackend::Failure::Status500);
        StoreDataGateway gateway(db.get());
        runTask(gateway.exportStore());
        QCOMPARE(backend.requestsTo(path).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStoreExport)
#include "tst_store_export.moc"
