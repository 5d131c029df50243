// The sales summary screen on a FakeBackend: its money texts and signs and
// what the same answer prints, the printout's order and Chinese mode, the
// start handed over, the date buttons, a late answer of an older period, and
// failed or unreadable answers; PNGs waiting, filled and with Week on in both themes.
#include "CloudFixture.h"
#include "PrintedRows.h"
#include "platform/Clock.h"
#include "reports/CloudReportPrint.h"
#include "reports/SalesSummaryController.h"
#include "reports/ui/SalesSummary.h"
#include "support/ui/DialogWindow.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

namespace {
const char *kFull = R"({"status": true,
    "data": [{"Gratuity": 4, "PPDiscount": 0, "Discount": 12.5, "grossAmount": 250.75, "Surcharge": 3.5, "Tax": 20,
              "Total": 230.1, "DrawerCount": 6}],
    "refunds": [{"Refund": -12.5}], "voids": [{"count": "3", "VoidSum": 18}], "unpaid": [{"unPaid": 40}],
    "payLater": [{"paylater": 15.25}], "ticketCount": [{"TicketCount": "42", "SeatCount": "2.5"}],
    "cashin": {"TotalIn": 100}, "cashout": {"TotalOut": -30}})";

QString shown(QWidget *root, const QString &label)
{
    auto *l = root->findChild<QLabel *>("salesSummary.row." + label);
    return l ? l->text() : QStringLiteral("no row ") + label;
}

QStringList printed(const DecodedSlip &slip) { return printedRows(slip); }

bool read(SalesSummaryController &c)
{
    runTask(c.getReports());
    return c.hasReport();
}
}  // namespace

class TestCloudSalesSummary : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudFixture> f;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<CloudFixture>();
        Clock::setFixedMs(at("2026-12-14 10:00").toMSecsSinceEpoch());
    }
    void cleanup()
    {
        f.reset();
        Clock::reset();
    }

    void figures_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("printLabel");
        QTest::addColumn<QString>("printedText");
        const auto row = [](const char *name, const char *answer, const char *label, const char *shown, const char *printLabel,
                             const char *printed) { QTest::newRow(name) << answer << label << shown << printLabel << printed; };
        row("a refund shows negative, prints its size", R"({"refunds": [{"Refund": -12.5}]})", "Refunds", "-$12.50", "Refunds", "12.50");
        row("a refund of 0", R"({"refunds": [{"Refund": 0}]})", "Refunds", "-$0.00", "Refunds", "0.00");
        row("cash out shows negative", R"({"cashout": {"TotalOut": -30}})", "Cash Out", "-$30.00", "Cash Out", "30.00");
        row("cash in", R"({"cashin": {"TotalIn": 100}})", "Cash In", "$100.00", "Cash In", "100.00");
        row("an empty unpaid list", R"({"unpaid": []})", "Unpaid", "$0.00", "Unpaid", "0.00");
        row("no unpaid list", R"({"status": true})", "Unpaid", "$0.00", "Unpaid", "0.00");
        row("an empty data list: money", R"({"data": []})", "Gross Sale", "$0.00", "Gross sale", "0.00");
        row("an empty data list: discount", R"({"data": []})", "Discount", "0.0", "Discount", "0.00");
        row("an empty data list: drawers", R"({"data": []})", "Open Drawer Count", "0", "Open Drawer Count", "0");
        row("discount as its shortest decimal", R"({"data": [{"Discount": 12.5}]})", "Discount", "12.5", "Discount", "12.50");
        row("a net loss keeps its sign", R"({"data": [{"Total": -5}]})", "Net Sales", "$-5.00", "Net Sales", "-5.00");
        row("pay later", R"({"payLater": [{"paylater": 15.25}]})", "Pay Later", "$15.25", "Paylater", "15.25");
        row("tickets as sent", R"({"ticketCount": [{"TicketCount": "42", "SeatCount": "2.5"}]})", "Ticket Count", "42", "Ticket Count", "42");
        row("heads as sent", R"({"ticketCount": [{"TicketCount": "42", "SeatCount": "2.5"}]})", "Average Heads", "2.5", "Average Head", "2.5");
        row("no ticket count", R"({"data": []})", "Average Heads", "0", "Average Head", "0");
        row("void count as sent", R"({"voids": [{"count": "3", "VoidSum": 18}]})", "Void Count", "3", "Void Count", "3");
        row("void total", R"({"voids": [{"count": "3", "VoidSum": 18}]})", "Void Total", "$18.00", "Void Total", "18.00");
        row("only the first item counts", R"({"data": [{"grossAmount": 7}, {"grossAmount": 9}]})", "Gross Sale", "$7.00", "Gross sale", "7.00");
    }
    void figures()
    {
        QFETCH(QString, answer);
        f->backend.serve(CloudFixture::summaryPath(), Json::parse(answer.toStdString()));
        SalesSummary page;
        QTRY_VERIFY_WITH_TIMEOUT(page.controller()->hasReport(), 10000);
        QFETCH(QString, label);
        QFETCH(QString, shownText);
        QTRY_COMPARE(shown(&page, label), shownText);
        page.controller()->printReport();
        const DecodedSlip slip = BillFixture::onlyJob(f->printer, "sales-summary-figure");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QFETCH(QString, printLabel);
        QFETCH(QString, printedText);
        QVERIFY2(printed(slip).contains(printLabel + '|' + printedText), qPrintable(printed(slip).join('\n')));
    }

    void printoutInOrder_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("plain") << false;
        QTest::newRow("CONTAINS_CHINEESE") << true;
    }
    void printoutInOrder()
    {
        QFETCH(bool, chinese);
        BillFixture::setBool("CONTAINS_CHINEESE", chinese);
        BillFixture::setText("termoinal_name", "Front Bar");
        f->backend.serve(CloudFixture::summaryPath(), Json::parse(kFull));
        SalesSummaryController c;
        QVERIFY(read(c));
        Clock::setFixedMs(at("2026-12-14 16:05").toMSecsSinceEpoch());
        c.printReport();
        const DecodedSlip slip = BillFixture::onlyJob(f->printer, chinese ? "sales-summary-print-chinese" : "sales-summary-print");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        const QString dashes(48, '-');
        const QStringList expected{"Sales Summary", dashes, "Start Time|13 12, 2026", "03:00 AM", "End Time|14 12, 2026",
            "03:00 AM", "Printed at|04:05 PM", "Printed on|Front Bar", dashes, "Sale Summary", "Gross sale|250.75",
            "Discount|12.50", "Surcharge|3.50", "Gratuity|4.00", "Refunds|12.50", "Voids|18.00", "Cash In|100.00",
            "Cash Out|30.00", "Net Sales|230.10", dashes, "Recievables", "Unpaid|40.00", "Paylater|15.25", dashes, "General",
            "Ticket Count|42", "Average Head|2.5", "Void Count|3", "Void Total|18.00", "Open Drawer Count|6", dashes,
            "Powered by " + Config::poweredBy()};
        QStringList rows = printed(slip);
        rows.removeAll(QString());
        QCOMPARE(rows, expected);
        // Every row goes in the printer's Chinese mode while the setting is on, and only then.
        int rowsSeen = 0;
        for (const DecodedLine &l : slip.lines) {
            if (l.spans.size() < 2) continue;
            ++rowsSeen;
            for (const DecodedSpan &s : l.spans) QVERIFY2(s.chinese == chinese, qPrintable(s.text));
        }
        QVERIFY(rowsSeen > 15);
        QVERIFY(!slip.eventsOf(DecodedEvent::Cut).isEmpty());
    }

    // Printing before any report prints every figure as 0.
    void printBeforeAnyReport()
    {
        f->backend.fail(CloudFixture::summaryPath(), FakeBackend::Failure::Status500);
        SalesSummaryController c;
        c.printReport();
        const QStringList rows = printed(BillFixture::onlyJob(f->printer, "sales-summary-print-empty"));
        QVERIFY(rows.contains("Gross sale|0.00"));
        QVERIFY(rows.contains("Ticket Count|0"));
    }

    void startHandedOver()
    {
        const QDateTime start = at("2026-12-10 08:00");
        QJsonObject arguments;
        arguments.insert("from", double(start.toMSecsSinceEpoch()) * 1000);
        f->backend.serve(CloudFixture::summaryPath(), Json::parse(kFull));
        SalesSummaryController c(arguments);
        QCOMPARE(c.period().from(), start);
        QCOMPARE(c.period().to(), at("2026-12-14 03:00"));
        QCOMPARE(c.period().on(), ReportPeriod::Switch::Day);
        QVERIFY(!c.datesEnabled());
        QVERIFY(read(c));
        QCOMPARE(f->fromDates(CloudFixture::summaryPath()), QStringList{start.toUTC().toString("yyyy-MM-dd'T'HH:mm:ss") + "Z"});
        // A start that is no number is left out.
        QJsonObject broken;
        broken.insert("from", "yesterday");
        QCOMPARE(SalesSummaryController(broken).period().from(), at("2026-12-13 03:00"));
    }

    void dateButtonsOnlyWithoutASwitch()
    {
        f->backend.serve(CloudFixture::summaryPath(), Json::parse(kFull));
        DialogWindow w;
        auto *page = new SalesSummary();
        spawn(w.nav()->push(page), "test");
        QTRY_VERIFY_WITH_TIMEOUT(page->controller()->hasReport(), 10000);
        auto *from = w.find<QWidget>("salesSummary.from");
        auto *to = w.find<QWidget>("salesSummary.to");
        QTRY_VERIFY(from->isVisible());
        QVERIFY(!from->isEnabled() && !to->isEnabled());
        // Turning Day off keeps the period, reads again and frees the dates.
        QVERIFY(w.tap("salesSummary.switch.Day"));
        QTRY_COMPARE(f->backend.requestsTo(CloudFixture::summaryPath()).size(), 2);
        QTRY_VERIFY(from->isEnabled() && to->isEnabled());
        QCOMPARE(page->controller()->period().from(), at("2026-12-13 03:00"));
        QVERIFY(w.tap("salesSummary.switch.Week"));
        QTRY_VERIFY(!from->isEnabled());
        QTRY_COMPARE(page->controller()->period().from(), at("2026-12-14 03:00"));
        // The date picker of `to` starts at `from`'s day and ends tomorrow.
        QVERIFY(w.tap("salesSummary.switch.Week"));
        QTRY_VERIFY(to->isEnabled());
        QVERIFY(w.tap("salesSummary.to"));
        QCalendarWidget *calendar = nullptr;
        QTRY_VERIFY((calendar = w.find<QCalendarWidget>("salesSummary.toPicker.date.calendar")) != nullptr);
        QCOMPARE(calendar->minimumDate(), QDate(2026, 12, 14));
        QCOMPARE(calendar->maximumDate(), QDate(2026, 12, 15));
        calendar->setSelectedDate(QDate(2026, 12, 15));
        QVERIFY(w.tap("salesSummary.toPicker.date.ok"));
        QVERIFY(w.tap("salesSummary.toPicker.time.cancel"));
        QTRY_COMPARE(page->controller()->period().to(), at("2026-12-15 00:00"));
        QTRY_COMPARE(f->backend.requestsTo(CloudFixture::summaryPath()).size(), 5);
    }

    // The answer for the older period comes last; the newer period's is the one shown.
    void olderPeriodsLateAnswerIsDropped()
    {
        const QString older = at("2026-12-13 03:00").toUTC().toString("yyyy-MM-dd'T'HH:mm:ss") + "Z";
        SalesSummaryController c;
        f->backend.answerWith(CloudFixture::summaryPath(), [&c, older](const FakeBackend::Request &r) {
            const bool late = r.queryValue("from_date") == older;
            if (late) {
                // "Next" while the day's answer is on its way; the next day's is answered first.
                c.spawn(c.next(), "test");
                QTest::qWait(500);
            }
            return FakeBackend::Reply{Json::parse(late ? R"({"data": [{"grossAmount": 1}]})" : R"({"data": [{"grossAmount": 2}]})")};
        });
        runTask(c.getReports());
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        QCOMPARE(f->fromDates(CloudFixture::summaryPath()).size(), 2);
        QCOMPARE(c.figures().grossAmount, 2.0);
        QCOMPARE(c.period().from(), at("2026-12-14 03:00"));
        QCOMPARE(f->dialogs->countOf<LoadingDialogAsk>(), 2);
        QVERIFY(f->busyClosed());
        QCOMPARE(f->tryAgains(), 0);
    }

    // Printed while the next day loads: the figures on screen, under the day they are for.
    void printWhileANewPeriodLoadsHeadsTheFiguresWithTheirPeriod()
    {
        const QString later = at("2026-12-14 03:00").toUTC().toString("yyyy-MM-dd'T'HH:mm:ss") + "Z";
        SalesSummaryController c;
        f->backend.answerWith(CloudFixture::summaryPath(), [&c, later](const FakeBackend::Request &r) {
            if (r.queryValue("from_date") != later) return FakeBackend::Reply{Json::parse(kFull)};
            c.printReport();
            return FakeBackend::Reply{Json::parse(R"({"data": [{"grossAmount": 2}]})")};
        });
        QVERIFY(read(c));
        runTask(c.next());
        QCOMPARE(c.figures().grossAmount, 2.0);
        const QStringList rows = printed(BillFixture::onlyJob(f->printer, "sales-summary-print-while-loading"));
        QVERIFY2(rows.contains("Start Time|13 12, 2026") && rows.contains("End Time|14 12, 2026"), qPrintable(rows.join('\n')));
        QVERIFY(rows.contains("Gross sale|250.75"));
    }

    void failedReadKeepsFiguresAndTheirPeriod_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("status 500") << "500";
        QTest::newRow("not JSON") << "html";
        QTest::newRow("not an object") << "list";
        QTest::newRow("a value of the wrong kind") << "kind";
    }
    void failedReadKeepsFiguresAndTheirPeriod()
    {
        QFETCH(QString, kind);
        const auto fail = [&] {
            const QString path = CloudFixture::summaryPath();
            if (kind == "500") f->backend.fail(path, FakeBackend::Failure::Status500);
            else if (kind == "html") f->backend.serveRaw(path, "<html>busy</html>", "text/html");
            else if (kind == "list") f->backend.serve(path, Json::array({1, 2}));
            else f->backend.serve(path, Json::parse(R"({"data": [{"grossAmount": 9}], "voids": [{"count": 3}]})"));
        };
        // Before any report: the waiting text stays.
        fail();
        SalesSummaryController c;
        QVERIFY(!read(c));
        QCOMPARE(f->tryAgains(), 1);
        f->backend.clearFailure(CloudFixture::summaryPath());
        f->backend.serve(CloudFixture::summaryPath(), Json::parse(kFull));
        QVERIFY(read(c));
        fail();
        runTask(c.toggle(ReportPeriod::Switch::Week));
        // The figures are the day's, and so is the period with its switch.
        QCOMPARE(c.figures().grossAmount, 250.75);
        QCOMPARE(c.period().from(), at("2026-12-13 03:00"));
        QCOMPARE(c.period().to(), at("2026-12-14 03:00"));
        QCOMPARE(c.period().on(), ReportPeriod::Switch::Day);
        QCOMPARE(f->tryAgains(), 2);
        QVERIFY(f->busyClosed());
    }

    void screenStates_data() { addThemeRows(); }
    void screenStates()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? "dark" : "light";
        f->backend.fail(CloudFixture::summaryPath(), FakeBackend::Failure::Status500);
        DialogWindow w;
        w.setDark(dark);
        auto *page = new SalesSummary();
        spawn(w.nav()->push(page), "test");
        QTRY_COMPARE_WITH_TIMEOUT(f->backend.requestsTo(CloudFixture::summaryPath()).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        QTRY_VERIFY(w.find<QWidget>("salesSummary.waiting")->isVisible());
        QVERIFY(!w.find<QWidget>("salesSummary.from")->isVisible());
        w.shoot("sales-summary-waiting-" + theme);
        f->backend.clearFailure(CloudFixture::summaryPath());
        f->backend.serve(CloudFixture::summaryPath(), Json::parse(kFull));
        // Before a report there is no period bar: a switch reads again.
        QVERIFY(w.tap("salesSummary.switch.Day"));
        QTRY_COMPARE_WITH_TIMEOUT(shown(page, "Gross Sale"), QString("$250.75"), 10000);
        QVERIFY(!w.find<QWidget>("salesSummary.waiting")->isVisible());
        QCOMPARE(w.find<QPushButton>("salesSummary.from")->text(), QString("13 Dec 26 03:00 AM"));
        w.shoot("sales-summary-" + theme);
        QVERIFY(w.tap("salesSummary.switch.Week"));
        QTRY_COMPARE(w.find<QPushButton>("salesSummary.to")->text(), QString("21 Dec 26 03:00 AM"));
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.shoot("sales-summary-week-" + theme);
    }
};

QTEST_MAIN(TestCloudSalesSummary)
#include "tst_cloud_sales_summary.moc"
