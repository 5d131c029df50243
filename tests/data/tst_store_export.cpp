#include "DataTestSupport.h"
#include "support/TestBoxes.h"
#include "events/EventController.h"
#include "sales/TicketsObject.h"
#include "shell/SnackBarAsk.h"
#include "sync/StoreDataGateway.h"

#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/SocketIoPeer.h"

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

    void storeTickets(int count)
    {
        std::vector<TicketsObject> tickets;
        for (int i = 0; i < count; ++i) {
            TicketsObject t;
            t.ticketId = "T" + QString::number(i);
            t.ticketType = "dining";
            t.co_ref_note = QString("note %1 ").arg(i).repeated(40);
            tickets.push_back(t);
        }
        testBoxes(db).tickets->putMany(tickets);
    }

    // The uploaded pieces joined into a store, opened: its ticket count.
    quint64 restoredTickets(const QList<FakeBackend::Request> &pieces, qsizetype atLeast)
    {
        if (pieces.size() < atLeast) {
            qWarning() << "pieces:" << pieces.size();
            return 0;
        }
        QByteArray joined;
        for (const auto &p : pieces) {
            const QByteArray piece = filePart(p);
            if (p.method != "POST" || p.header("authorization") != "Bearer tok-1" || piece.size() > StoreDataGateway::kChunkBytes) {
                qWarning() << "piece refused:" << p.method << p.header("authorization") << piece.size();
                return 0;
            }
            joined += piece;
        }
        const QString restored = QDir(env->dir()).filePath("restored");
        QDir().mkpath(restored);
        QFile out(QDir(restored).filePath("objects.db"));
        if (!out.open(QIODevice::WriteOnly)) return 0;
        out.write(joined);
        out.close();
        DatabaseController copy;
        runTask(copy.initialiseDbsIn(restored));
        return testBoxes(copy).tickets->count();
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
        storeTickets(3000);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        runTask(Pref::setPref("TOKEN", "tok-1"));
        const QString path = FakeBackend::api("file_upload_isar/file");
        backend.serve(path, {{"status", true}});
        StoreDataGateway gateway(db.get());
        runTask(gateway.exportStore());

        QVERIFY(!dialogs->asked.empty());
        QVERIFY(dialogs->asked.front().is<SnackBarAsk>());
        QCOMPARE(dialogs->asked.front().as<SnackBarAsk>()->title.text, QString("Alert"));
        QCOMPARE(dialogs->asked.front().message, QString("File Backup Started"));

        QCOMPARE(restoredTickets(backend.requestsTo(path), 2), quint64(3000));
    }

    // The back office says "file_export" with the account's id on the event
    // server; the terminal listening there uploads its store.
    void fileExportSaidOnTheEventServer()
    {
        SocketIoPeer peer;
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
        storeTickets(10);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        runTask(Pref::setPref("TOKEN", "tok-1"));
        runTask(Pref::setPref("USER_ID", "12"));
        runTask(Pref::setPref("HOST_EVENT_SERVER", peer.url().toString()));
        const QString path = FakeBackend::api("file_upload_isar/file");
        backend.serve(path, {{"status", true}});
        Get::put<DataGateway>(new StoreDataGateway(db.get()));
        SocketIoControl office(peer.url());
        QVERIFY(office.waitConnected());
        EventController *events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);

        QVERIFY(office.say("file_export12"));
        QTRY_VERIFY_WITH_TIMEOUT(!backend.requestsTo(path).empty(), 10000);
        QCOMPARE(restoredTickets(backend.requestsTo(path), 1), quint64(10));
        Get::reset();
        peer.stop();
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
