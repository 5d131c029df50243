// The printer list: the filter, the delete after its question (soft, and
// unsent for the up-sync), the copy dialog over the account's terminals and
// the copy request's body, and bad or missing back-end answers.
#include "PrinterSetupFixture.h"
#include "support/TestBoxes.h"
#include "printer_setup/PrinterListingController.h"
#include "printer_setup/PrinterSetupAsks.h"
#include "shell/AlertBoxAsks.h"
#include "state/GlobalStateController.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "sync/NetworkUtil.h"

using json = nlohmann::ordered_json;

class TestPrinterListing : public QObject {
    Q_OBJECT
    std::unique_ptr<PrinterSetupFixture> f;
    std::unique_ptr<FakeBackend> backend;

    QStringList names(const PrinterListingController &c)
    {
        QStringList out;
        for (const PrinterObject &p : c.printers()) out << p.printerName;
        return out;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrinterSetupFixture>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        for (auto [name, type, id] : {std::tuple{"Bill", "PRINTER_RECEIPT", 1}, std::tuple{"Grill", "PRINTER_KITCHEN", 2},
                 std::tuple{"Bar", "PRINTER_KITCHEN", 3}}) {
            PrinterObject p = f->addPrinter(name, "IP", "10.0.0.1", type);
            p.printerId = id;
            p.isSync = 1;
            testBoxes(f->db).printerObjects->put(p);
        }
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        f.reset();
    }

    void filterAndDelete()
    {
        PrinterListingController c;
        runTask(c.open());
        QCOMPARE(names(c), QStringList({"Bill", "Grill", "Bar"}));
        QCOMPARE(c.newPrinterType(), std::optional<QString>());
        c.setFilter("PRINTER_KITCHEN");
        QTRY_COMPARE(names(c), QStringList({"Grill", "Bar"}));
        QCOMPARE(c.newPrinterType(), std::optional<QString>("PRINTER_KITCHEN"));
        // "Cancel" keeps it.
        f->dialogs->answer<ConfirmAlertAsk>(false);
        QVERIFY(!runTask(c.deletePrinter(2)));
        QCOMPARE(names(c), QStringList({"Grill", "Bar"}));
        f->dialogs->answer<ConfirmAlertAsk>(true);
        QVERIFY(runTask(c.deletePrinter(2)));
        QCOMPARE(messageOf(f->dialogs->askedOf<ConfirmAlertAsk>().back()), QString("Are you sure? You want to delete printer?"));
        QCOMPARE(names(c), QStringList({"Bar"}));
        c.setFilter("ALL");
        QTRY_COMPARE(names(c), QStringList({"Bill", "Bar"}));
        const auto gone = testBoxes(f->db).printerObjects->query(PrinterObject_::printerId.equals(2)).build().findFirst();
        QVERIFY(gone && gone->isDelete);
        QCOMPARE(gone->isSync, 0);
    }

    void copyPostsTheTickedTerminalsInOrder_data()
    {
        QTest::addColumn<QList<qint64>>("ticked");
        QTest::addColumn<bool>("status");
        QTest::newRow("first and third") << QList<qint64>{7, 9} << true;
        QTest::newRow("nothing ticked") << QList<qint64>{} << true;
        QTest::newRow("refused") << QList<qint64>{9} << false;
    }
    void copyPostsTheTickedTerminalsInOrder()
    {
        QFETCH(QList<qint64>, ticked);
        QFETCH(bool, status);
        backend->serveTerminals(12, {{7, "Bar", std::nullopt}, {8, "Patio", std::nullopt}, {9, "Deck", std::nullopt}});
        backend->serve(FakeBackend::api("printer-copy-pos"), json{{"status", status}, {"message", "ok"}});
        PrinterListingController c;
        runTask(c.open());
        QTRY_COMPARE(c.terminals().size(), size_t(3));
        f->dialogs->answer<CopyTerminalsAsk>(ticked);
        QCOMPARE(runTask(c.copyPrinter(3)), status);
        std::vector<qint64> offered;
        for (const TerminalObject &t : f->dialogs->lastOf<CopyTerminalsAsk>()->terminals) offered.push_back(t.id);
        QCOMPARE(offered, (std::vector<qint64>{7, 8, 9}));
        const auto posted = backend->requestsTo(FakeBackend::api("printer-copy-pos"));
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.at(0).method, QString("POST"));
        QCOMPARE(posted.at(0).json(), PrinterListingController::copyBody(3, ticked));
        json ids = json::array();
        for (qint64 id : ticked) ids.push_back(id);
        QCOMPARE(posted.at(0).json(), (json{{"printer_id", 3}, {"terminal_id", ids}}));
    }

    void cancelSendsNothing()
    {
        PrinterListingController c;
        f->dialogs->dismiss<CopyTerminalsAsk>();
        QVERIFY(!runTask(c.copyPrinter(3)));
        QCOMPARE(backend->requestsTo(FakeBackend::api("printer-copy-pos")).size(), 0);
    }

    void badAnswersGiveAnEmptyDialog_data()
    {
        QTest::addColumn<QByteArray>("terminals");  // the terminal list's body
        QTest::addColumn<QByteArray>("copy");       // the copy's body
        QTest::newRow("not JSON") << QByteArray("<html>") << QByteArray("<html>");
        QTest::newRow("status false") << QByteArray(R"({"status":false,"data":[]})") << QByteArray(R"({"status":false})");
        QTest::newRow("status a text") << QByteArray(R"({"status":"true","data":[]})") << QByteArray(R"({"status":"true"})");
        QTest::newRow("wrong kinds") << QByteArray(R"({"status":true,"data":[{"id":"x"}]})") << QByteArray("[true]");
    }
    void badAnswersGiveAnEmptyDialog()
    {
        QFETCH(QByteArray, terminals);
        QFETCH(QByteArray, copy);
        backend->serveRaw(FakeBackend::api("getallterminal"), terminals, "application/json");
        backend->serveRaw(FakeBackend::api("printer-copy-pos"), copy, "application/json");
        PrinterListingController c;
        runTask(c.open());
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api("getallterminal")).size(), 1);
        QTest::qWait(100);
        QVERIFY(c.terminals().empty());
        f->dialogs->answer<CopyTerminalsAsk>(QList<qint64>{});
        QVERIFY(!runTask(c.copyPrinter(3)));
        QVERIFY(f->dialogs->lastOf<CopyTerminalsAsk>()->terminals.empty());
    }

    void noBackendAtAll()
    {
        backend.reset();
        PrinterListingController c;
        runTask(c.open());
        QTest::qWait(100);
        QVERIFY(c.terminals().empty());
        f->dialogs->answer<CopyTerminalsAsk>(QList<qint64>{4});
        QVERIFY(!runTask(c.copyPrinter(3)));
    }
};

QTEST_MAIN(TestPrinterListing)
#include "tst_printer_listing.moc"
