// The cloud terminal report on a FakeBackend: a tab per terminal in the
// answer's order with the chosen one's rows, names shown as sent, the
// printout's blocks one after the other, the opening period and its date
// buttons; PNGs filled and with Week on in both themes.
#include "CloudFixture.h"
#include "PrintedRows.h"
#include "platform/Clock.h"
#include "reports/TerminalReportsCloudController.h"
#include "reports/ui/TerminalReportsCloud.h"
#include "support/ui/DialogWindow.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

namespace {
const char *kTwo = R"({"status": true, "from_time": 1, "to_time": 2, "data": [
    {"TerminalName": "Bar & Grill\u0007", "tckCount": "12", "DrawerCount": 3, "VoidTotal": 4.5, "UNPAID": 10,
     "LATER": 2.25, "Surcharge": 1, "Gratuity": 5, "DiscountTotal": 3.1, "CASH": 80, "EFTPOS": 40.5, "OTHER": 7,
     "GrossAmount": 130, "Netamount": 125.75, "VoidProductsTotal": 4.5},
    {"TerminalName": "Patio", "GrossAmount": 20, "Netamount": 20}]})";

QString shown(QWidget *root, const QString &label)
{
    auto *l = root->findChild<QLabel *>("terminalReportsCloud.row." + label);
    return l ? l->text() : QStringLiteral("no row ") + label;
}
}  // namespace

class TestCloudTerminalReports : public QObject {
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

    void openingPeriodAndDayAgain()
    {
        f->backend.serve(CloudFixture::terminalPath(), Json::parse(kTwo));
        TerminalReportsCloudController c;
        QCOMPARE(c.period().from(), at("2026-12-14 03:00"));
        QCOMPARE(c.period().to(), at("2026-12-15 03:00"));
        QVERIFY(c.datesEnabled());
        QCOMPARE(c.toRange().first, QDate(1900, 1, 1));
        runTask(c.toggle(ReportPeriod::Switch::Week));
        QVERIFY(c.datesEnabled());
        runTask(c.toggle(ReportPeriod::Switch::Day));
        QCOMPARE(c.period().from(), at("2026-12-13 03:00"));
        QCOMPARE(c.period().to(), at("2026-12-14 03:00"));
        QCOMPARE(f->fromDates(CloudFixture::terminalPath()).size(), 2);
    }

    void tabsAndRows_data() { addThemeRows(); }
    void tabsAndRows()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? "dark" : "light";
        f->backend.serve(CloudFixture::terminalPath(), Json::parse(kTwo));
        DialogWindow w;
        w.setDark(dark);
        auto *page = new TerminalReportsCloud();
        spawn(w.nav()->push(page), "test");
        QTRY_COMPARE_WITH_TIMEOUT(shown(page, "Net Sale"), QString("$125.75"), 10000);
        // Two tabs in the answer's order, the first chosen, the name as it came.
        QCOMPARE(w.find<QPushButton>("terminalReportsCloud.tab.0")->text(), QString("Bar & Grill\u0007"));
        QCOMPARE(w.find<QPushButton>("terminalReportsCloud.tab.1")->text(), QString("Patio"));
        QCOMPARE(w.find<QPushButton>("terminalReportsCloud.tab.2"), nullptr);
        const QStringList rows{"Ticket Count|12", "Drawer Count|3", "Void|$4.50", "Unpaid|$10.00", "Later|$2.25",
            "Surcharge|$1.00", "Gratuity|$5.00", "Discount|$3.10", "Cash|$80.00", "EFTPOS|$40.50",
            "Other Payment Types|$7.00", "Gross|$130.00", "Net Sale|$125.75"};
        for (const QString &row : rows) QCOMPARE(row.section('|', 0, 0) + '|' + shown(page, row.section('|', 0, 0)), row);
        QVERIFY(w.find<QWidget>("terminalReportsCloud.from")->isEnabled());
        w.shoot("terminal-reports-cloud-" + theme);
        QVERIFY(w.tap("terminalReportsCloud.tab.1"));
        QTRY_COMPARE(shown(page, "Net Sale"), QString("$20.00"));
        QCOMPARE(shown(page, "Ticket Count"), QString("0"));
        QCOMPARE(shown(page, "Gratuity"), QString("$0.00"));
        // Week on: the dates stay free, and a new report chooses the first tab again.
        QVERIFY(w.tap("terminalReportsCloud.switch.Week"));
        QTRY_COMPARE(w.find<QPushButton>("terminalReportsCloud.from")->text(), QString("14 Dec 26 03:00 AM"));
        QTRY_COMPARE(shown(page, "Net Sale"), QString("$125.75"));
        QVERIFY(w.find<QWidget>("terminalReportsCloud.to")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.shoot("terminal-reports-cloud-week-" + theme);
        // A picked start keeps its time; the `to` picker reaches back to 1900.
        QVERIFY(w.tap("terminalReportsCloud.to"));
        QCalendarWidget *calendar = nullptr;
        QTRY_VERIFY((calendar = w.find<QCalendarWidget>("terminalReportsCloud.toPicker.date.calendar")) != nullptr);
        QCOMPARE(calendar->minimumDate(), QDate(1900, 1, 1));
        w.shoot("terminal-reports-cloud-picker-" + theme);
        QVERIFY(w.tap("terminalReportsCloud.toPicker.date.cancel"));
        QTRY_COMPARE(f->backend.requestsTo(CloudFixture::terminalPath()).size(), 3);
    }

    void emptyDataHasNoTabs()
    {
        f->backend.serve(CloudFixture::terminalPath(), Json::parse(R"({"data": []})"));
        TerminalReportsCloud page;
        QTRY_VERIFY_WITH_TIMEOUT(page.controller()->hasReport(), 10000);
        QTRY_VERIFY(page.findChild<QWidget *>("terminalReportsCloud.tabs") != nullptr);
        QCOMPARE(page.findChild<QPushButton *>("terminalReportsCloud.tab.0"), nullptr);
        QCOMPARE(page.findChild<QLabel *>("terminalReportsCloud.row.Net Sale"), nullptr);
    }

    void printout_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("blocks");
        // The bell in the name prints as a space.
        const QStringList two{"Bar & Grill ", "Ticket Count|12", "Drawer Count|3", "Void|4.50", "Unpaid|10.00",
            "Later|2.25", "Surcharge|1.00", "Gratuity|5.00", "Discount|3.10", "Cash|80.00", "EFTPOS|40.50",
            "Other Payment Types|7.00", "Gross|130.00", "Net Sale|125.75", "Patio", "Ticket Count|0", "Drawer Count|0",
            "Void|0.00", "Unpaid|0.00", "Later|0.00", "Surcharge|0.00", "Gratuity|0.00", "Discount|0.00", "Cash|0.00",
            "EFTPOS|0.00", "Other Payment Types|0.00", "Gross|20.00", "Net Sale|20.00"};
        QTest::newRow("two terminals") << QString(kTwo) << false << two;
        QTest::newRow("two terminals, Chinese mode") << QString(kTwo) << true << two;
        QTest::newRow("no terminals") << QString(R"({"data": []})") << false << QStringList();
    }
    void printout()
    {
        QFETCH(QString, answer);
        QFETCH(bool, chinese);
        BillFixture::setBool("CONTAINS_CHINEESE", chinese);
        f->backend.serve(CloudFixture::terminalPath(), Json::parse(answer.toStdString()));
        TerminalReportsCloudController c;
        runTask(c.getReports());
        QVERIFY(c.hasReport());
        c.printReport();
        const DecodedSlip slip = BillFixture::onlyJob(f->printer, QString("terminal-reports-cloud-print-%1").arg(QTest::currentDataTag()));
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QStringList rows = printedRows(slip);
        rows.removeAll(QString());
        const QString dashes(48, '-');
        QCOMPARE(rows.first(), QString("Terminal Reports"));
        const int heading = rows.indexOf("Terminal Report (Cloud)");
        QVERIFY(heading > rows.indexOf("Printed at|10:00 AM"));
        QCOMPARE(rows.at(heading + 1), dashes);
        QFETCH(QStringList, blocks);
        // The blocks follow each other without a line between, then the frame's closing.
        const QStringList expected = blocks + QStringList{dashes, "Powered by " + Config::poweredBy()};
        QCOMPARE(rows.mid(heading + 2), expected);
        for (const DecodedLine &l : slip.lines)
            if (l.spans.size() >= 2)
                for (const DecodedSpan &s : l.spans) QVERIFY2(s.chinese == chinese, qPrintable(s.text));
    }
};

QTEST_MAIN(TestCloudTerminalReports)
#include "tst_cloud_terminal_reports.moc"
