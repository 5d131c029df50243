// The cash-up history against the fake back-end, the preview's values from
// stored records, and both screens: the list's cards, a reprint reaching the
// receipt printer, and the preview opened from an end-of-shift card.
#include "print/BillFixture.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shifts/CashUpListingControler.h"
#include "shifts/CashupPreviewModel.h"
#include "shifts/ui/CashUpListing.h"
#include "shifts/ui/CashupPreview.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"
#include "sync/SyncController.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <ctime>

namespace {
Json listing() { return FakeBackend::fixture("backend/cashup_listing.json"); }
Json endRecord() { return listing().at("data").at(1).at("data"); }
QString listingPath() { return FakeBackend::api("cashup_listing"); }

QStringList rowTexts(const CashUpListingControler::Row &r)
{
    return {r.kind, r.terminalName, r.staffName, r.date, r.viewable ? "view" : "-"};
}
}  // namespace

class TestCashUpHistory : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakeBackend> backend;
    SyncController *sync = nullptr;

    std::unique_ptr<CashUpListingControler> loaded()
    {
        auto controller = std::make_unique<CashUpListingControler>(sync);
        runTask(controller->onInit());
        return controller;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules("kovra.shifts.cashup.debug=false");
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }
    void init()
    {
        f = std::make_unique<BillFixture>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        BillFixture::setText("TOKEN", "history-token");
        sync = Get::putReplaceable(new SyncController());
    }
    void cleanup()
    {
        backend.reset();
        f.reset();
    }

    void theListKeepsTheBackendsOrder()
    {
        backend->serve(listingPath(), listing());
        const auto controller = loaded();
        QCOMPARE(controller->cashups().size(), std::size_t(2));
        QCOMPARE(rowTexts(CashUpListingControler::rowOf(controller->cashups()[0])),
            (QStringList{"Start Shift", "Front Till", "Mia", "14-Dec-26 , 02:51:AM", "-"}));
        QCOMPARE(rowTexts(CashUpListingControler::rowOf(controller->cashups()[1])),
            (QStringList{"END SHIFT", "Front Till", "Mia", "14-Dec-26 , 10:05:PM", "view"}));
        QVERIFY(!controller->view(0));
        QCOMPARE(controller->view(1).value(), endRecord());
        const QList<FakeBackend::Request> asked = backend->requestsTo(listingPath());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QString("GET"));
        QCOMPARE(asked.first().bearerToken(), QByteArray("history-token"));
    }

    void aCardShowsWhatItCanRead_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("kind from type, blanks for _") << R"({"data": {"type": "END_SHIFT", "Type": "End Shift"}})"
                                                       << QStringList{"END SHIFT", "", "", "", "view"};
        QTest::newRow("kind from Type") << R"({"data": {"Type": "Start Shift"}})" << QStringList{"Start Shift", "", "", "", "-"};
        QTest::newRow("no kind") << R"({"data": {}, "terminal_name": "Bar"})" << QStringList{"", "Bar", "", "", "view"};
        QTest::newRow("date without zone") << R"({"date": "2026-12-14 02:51:10.123456"})" << QStringList{"", "", "", "14-Dec-26 , 02:51:AM", "-"};
        QTest::newRow("date in UTC shown as written") << R"({"date": "2026-12-14T14:51:10Z"})"
                                                      << QStringList{"", "", "", "14-Dec-26 , 02:51:PM", "-"};
        QTest::newRow("not a date") << R"({"date": "yesterday", "staff_name": "Mia"})" << QStringList{"", "", "Mia", "", "-"};
        QTest::newRow("date a number") << R"({"date": 5})" << QStringList{"", "", "", "", "-"};
    }
    void aCardShowsWhatItCanRead()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, shown);
        QCOMPARE(rowTexts(CashUpListingControler::rowOf(Json::parse(entry.toStdString()))), shown);
    }

    void aFailedRequestLeavesTheListEmpty_data()
    {
        QTest::addColumn<int>("failure");  // -1: an answer without a "data" list
        QTest::newRow("status 500") << int(FakeBackend::Failure::Status500);
        QTest::newRow("html") << int(FakeBackend::Failure::Html);
        QTest::newRow("no answer") << int(FakeBackend::Failure::NoAnswer);
        QTest::newRow("no data list") << -1;
    }
    void aFailedRequestLeavesTheListEmpty()
    {
        QFETCH(int, failure);
        if (failure < 0)
            backend->serve(listingPath(), Json{{"status", false}, {"data", "none"}});
        else
            backend->fail(listingPath(), FakeBackend::Failure(failure));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cash-up history not read"));
        Timing::setScale(0.01);  // the request's time-out, for the answer that never comes
        const auto controller = loaded();
        Timing::setScale(0);
        QVERIFY(controller->cashups().empty());
    }

    void previewValues_data()
    {
        QTest::addColumn<QString>("change");  // JSON merged into the record
        QTest::addColumn<QString>("row");     // label of the row looked at
        QTest::addColumn<QString>("shown");
        QTest::newRow("expected to cents") << "{}" << "Expected Cash" << "100.00";
        QTest::newRow("total as stored") << R"({"TotalCash": 100.5})" << "Total Cash" << "100.5";
        QTest::newRow("whole real keeps .0") << R"({"FloatMoney": 200.0})" << "Float Money" << "200.0";
        QTest::newRow("expected absent") << R"({"ExpctedCash": null})" << "Expected Cash" << "0.00";
        QTest::newRow("expected as text") << R"({"ExpctedCash": "12.5"})" << "Expected Cash" << "12.50";
        QTest::newRow("expected unreadable") << R"({"ExpctedCash": "n/a"})" << "Expected Cash" << "";
        QTest::newRow("cash in stored") << "{}" << "Cash In" << "50.0";
        QTest::newRow("cash out stored") << "{}" << "Cash Out" << "12.5";
        QTest::newRow("older cash in") << R"({"Cash In": null, "CashIn": 7.5})" << "Cash In" << "7.5";
        QTest::newRow("no cash out") << R"({"Cash Out": null})" << "Cash Out" << "0";
    }
    void previewValues()
    {
        QFETCH(QString, change);
        QFETCH(QString, row);
        QFETCH(QString, shown);
        Json record = endRecord();
        record.merge_patch(Json::parse(change.toStdString()));
        const CashupPreviewModel model(record);
        QVERIFY(model.isEndShift());
        QStringList found;
        for (const auto &r : model.totals()) found << r.label + '=' + r.value;
        for (const auto &r : model.cashInOut()) found << r.label + '=' + r.value;
        QVERIFY2(found.contains(row + '=' + shown), qPrintable(found.join(", ")));
    }

    void previewCountsThePieces()
    {
        const CashupPreviewModel model(endRecord());
        QVERIFY(model.showsDenominations());
        QStringList rows;
        for (const auto &d : model.denominations()) rows << d.label + ' ' + d.count + ' ' + d.value;
        // 4 of 20c and 2 of $100; an empty count is 0.
        QCOMPARE(rows, (QStringList{"10c 0 0.0", "20c 4 0.8", "50c 0 0.0", "$1 0 0", "$2 0 0", "$5 0 0", "$10 0 0", "$20 0 0",
                            "$50 0 0", "$100 2 200"}));
    }

    void previewPieceRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pieces");  // JSON
        QTest::addColumn<QString>("shown");   // count and value
        QTest::newRow("3 of 50c") << ".50$" << "\"3\"" << "3 1.5";
        QTest::newRow("10 of 10c") << ".10$" << "\"10\"" << "10 1.0";
        QTest::newRow("3 of 20c") << ".20$" << "\"3\"" << "3 0.6000000000000001";
        QTest::newRow("fraction of $10") << "10$" << "\"2.5\"" << "2.5 25";
        QTest::newRow("unreadable") << "5$" << "\"1.5.2\"" << "0 0";
        QTest::newRow("a number") << "2$" << "4" << "4 8";
    }
    void previewPieceRules()
    {
        QFETCH(QString, key);
        QFETCH(QString, pieces);
        QFETCH(QString, shown);
        Json record = endRecord();
        record["cashmap"][key.toStdString()]["value"] = Json::parse(pieces.toStdString());
        const QString label = key.startsWith('.') ? key.mid(1, 2) + 'c' : '$' + key.chopped(1);
        for (const auto &d : CashupPreviewModel(record).denominations())
            if (d.label == label) QCOMPARE(d.count + ' ' + d.value, shown);
    }

    void previewBlocksFollowTheRecord_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("denominations");
        QTest::addColumn<bool>("endShift");
        QTest::addColumn<bool>("payments");
        QTest::newRow("end of shift") << "{}" << true << true << true;
        QTest::newRow("no payment types") << R"({"paymentTypes": []})" << true << true << false;
        QTest::newRow("no 1$ value") << R"({"cashmap": {"1$": {"value": null}}})" << false << true << true;
        QTest::newRow("no cashmap") << R"({"cashmap": null})" << false << true << true;
        QTest::newRow("no Type") << R"({"Type": null})" << true << false << false;
        QTest::newRow("a float count") << R"({"Type": "Start Shift"})" << true << false << false;
    }
    void previewBlocksFollowTheRecord()
    {
        QFETCH(QString, change);
        QFETCH(bool, denominations);
        QFETCH(bool, endShift);
        QFETCH(bool, payments);
        Json record = endRecord();
        record.merge_patch(Json::parse(change.toStdString()));
        const CashupPreviewModel model(record);
        QCOMPARE(model.showsDenominations(), denominations);
        QCOMPARE(model.isEndShift(), endShift);
        QCOMPARE(model.showsPayments(), payments);
    }

    void previewPayments()
    {
        Json record = endRecord();
        record["OtherPaymentTypes"]["Voucher"]["actual"] = "lost";
        record["paymentTypes"].push_back("Cheque");
        QStringList rows;
        for (const auto &p : CashupPreviewModel(record).payments()) rows << QStringList{p.name, p.actual, p.enterted, p.diffrence}.join('|');
        QCOMPARE(rows, (QStringList{"EFTPOS|125.50|120.00|5.50", "Voucher||10.00|0.00", "Cheque|||"}));
    }

    void historyScreen()
    {
        FakePrinter printer;
        f->addAt(printer, "Front", "PRINTER_RECEIPT");
        backend->serve(listingPath(), listing());
        DialogWindow w;
        auto *page = new CashUpListing();
        w.nav()->push(page);
        QTRY_VERIFY(w.find<QLabel>("cashUpListing.kind.1"));
        QCOMPARE(w.find<QLabel>("cashUpListing.kind.0")->text(), QString("Start Shift"));
        QCOMPARE(w.find<QLabel>("cashUpListing.date.1")->text(), QString("14-Dec-26 , 10:05:PM"));
        w.shoot("cashup-history");

        // A float count opens nothing; its slip is the float slip.
        const int depth = w.nav()->depth();
        QVERIFY(w.tap("cashUpListing.view.0"));
        QTest::qWait(50);
        QCOMPARE(w.nav()->depth(), depth);
        QVERIFY(w.tap("cashUpListing.print.0"));
        const DecodedSlip slip = BillFixture::onlyJob(printer, "cashup-history-float");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QVERIFY(slip.grids().contains(QString("Total Float Cash").leftJustified(24) + "300.00"));

        QVERIFY(w.tap("cashUpListing.view.1"));
        QTRY_COMPARE(w.nav()->depth(), depth + 1);
        QCOMPARE(w.nav()->currentRouteName(), QString("/CashupPreview"));
        QCOMPARE(w.find<QLabel>("cashupPreview.type.1")->text(), QString("End Shift"));
        QCOMPARE(w.find<QLabel>("cashupPreview.denomination.20c.2")->text(), QString("0.8"));
        QCOMPARE(w.find<QLabel>("cashupPreview.total.3.1")->text(), QString("100.00"));
        QVERIFY(w.find<QLabel>("cashupPreview.otherPayments.0"));
        w.shoot("cashup-preview");
    }

    void theDarkTheme()
    {
        backend->serve(listingPath(), listing());
        DialogWindow w;
        w.setDark(true);
        w.nav()->push(new CashUpListing());
        QTRY_VERIFY(w.find<QLabel>("cashUpListing.kind.1"));
        w.shoot("cashup-history-dark");
        QVERIFY(w.tap("cashUpListing.view.1"));
        QTRY_VERIFY(w.find<QLabel>("cashupPreview.type.1"));
        w.shoot("cashup-preview-dark");
    }

    void anEmptyHistoryShowsTheHeadingAlone()
    {
        backend->serve(listingPath(), Json{{"status", true}, {"data", Json::array()}});
        DialogWindow w;
        w.nav()->push(new CashUpListing());
        QTRY_COMPARE(backend->requestsTo(listingPath()).size(), 1);
        QTest::qWait(50);
        QVERIFY(w.find<QWidget>("cashUpListing.heading")->isVisible());
        QVERIFY(!w.find<QWidget>("cashUpListing.card.0"));
        w.shoot("cashup-history-empty");
    }
};

QTEST_MAIN(TestCashUpHistory)
#include "tst_cash_up_history.moc"
