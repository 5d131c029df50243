// The terminal report screen over the fixture's day: its rows and panels,
// the exclusions, the mended money rows and heads, a refused end, "Print"
// while loading, the default period, the 48-hour warning and the section
// switches; the screen, the dialog, the warning and the printout as PNGs in both themes.
#include "ReportFixture.h"
#include "support/TestBoxes.h"
#include "app/AppScreens.h"
#include "app/WidgetDialogHost.h"
#include "platform/Clock.h"
#include "reports/TerminalReportController.h"
#include "reports/ui/AdvancedReportDialog.h"
#include "reports/ui/PerTerminalTerminalReport.h"
#include "reports/ui/TerminalReport.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ToastAsk.h"
#include "shell/ui/ScreenRegistry.h"
#include "state/KovraController.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"

#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
class RecordingRoutes : public RootNavigation {
public:
    QList<QPair<QString, QJsonObject>> replaced;
    QCoro::Task<std::optional<QVariant>> push(QString, QJsonObject, bool) override { co_return std::nullopt; }
    void replace(QString name, QJsonObject arguments) override { replaced.append({name, arguments}); }
    bool isOpen(const QString &) const override { return false; }
    QString currentRouteName() const override { return {}; }
};

QJsonObject dayArguments()
{
    QJsonObject a;
    a.insert("from", double(ReportFixture::start().toMSecsSinceEpoch()) * 1000);
    a.insert("to", double(ReportFixture::end().toMSecsSinceEpoch()) * 1000);
    return a;
}

// Loads the controller's period and waits for its figures.
bool loaded(TerminalReportController &c)
{
    c.spawn(c.loadData(), "test");
    return QTest::qWaitFor([&] { return !c.loading() && !c.computing() && c.figures().ticketCount > 0; }, 10000);
}

QString shown(QWidget *root, const QString &name)
{
    auto *l = root->findChild<QLabel *>(name);
    return l ? l->text() : QStringLiteral("no label ") + name;
}
}  // namespace

class TestTerminalReportScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<ReportFixture> f;
    RecordingRoutes *routes = nullptr;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<ReportFixture>();
        routes = new RecordingRoutes();
        Get::put<RootNavigation>(routes);
    }
    void cleanup()
    {
        f.reset();
        Clock::reset();
    }

    void routeIsOnTheTerminal() { QVERIFY(appScreens().routes().count("/TerminalReport") == 1); }

    void screenShowsTheDay_data() { addThemeRows(); }
    void screenShowsTheDay()
    {
        QFETCH(bool, dark);
        for (const ReportSectionInfo &s : reportSections()) BillFixture::setBool(s.key, true);
        BillFixture::setText("termoinal_name", "Front Bar");
        DialogWindow w;
        w.setDark(dark);
        auto *page = new TerminalReport(dayArguments());
        spawn(w.nav()->push(page), "test");
        TerminalReportController &c = *page->controller();
        // The terminal list is on its way: the loading text.
        QVERIFY(QTest::qWaitFor([&] { return c.loading(); }, 5000));
        QTRY_VERIFY(page->findChild<QWidget *>("terminalReport.loading")->isVisible());
        w.shoot(QString("terminal-report-loading-%1").arg(dark ? "dark" : "light"));
        QVERIFY(QTest::qWaitFor([&] { return !c.loading() && !c.computing() && c.figures().ticketCount > 0; }, 10000));
        const QStringList rows{"Terminal Name|Front Bar", "Gross Sales|$141.00", "Refunds|$10.00", "Voids|$14.00", "Net sales|$117.00",
            "Voucher Sales|$25.00", "Cash In|100.00", "Cash|$120.00", "EFTPOS Cash Out|$20.00", "Visa|$30.00",
            "Total Payment Sum|$155.00", "Deffered Payments (Deffered Tickets)|$-14.00", "Ticket Count|6",
            "Average Heads|2.0", "Void Count|3.0", "Refund count|0", "Open Drawer Count|2"};
        QTRY_COMPARE_WITH_TIMEOUT(shown(page, "terminalReport.row.Gross Sales"), QString("$141.00"), 10000);
        for (const QString &row : rows) {
            const QString label = row.section('|', 0, 0);
            QCOMPARE(label + '|' + shown(page, "terminalReport.row." + label), row);
        }
        // The panels, sorted by name, from the same computation.
        QCOMPARE(shown(page, "terminalReport.panel.1.Cash"), QString("$120.00"));
        QCOMPARE(shown(page, "terminalReport.panel.1.Total Income"), QString("$125.00"));
        QCOMPARE(shown(page, "terminalReport.panel.2.Total Income"), QString("$30.00"));
        QCOMPARE(shown(page, "terminalReport.panel.2.Visa"), QString("$30.00"));
        const QList<PerTerminalTerminalReport *> panels = page->findChildren<PerTerminalTerminalReport *>();
        QCOMPARE(panels.size(), 2);
        QCOMPARE(panels.at(0)->objectName(), QString("terminalReport.panel.1"));
        w.shoot(QString("terminal-report-%1").arg(dark ? "dark" : "light"));
        // The panels, the general counts and the sections further down.
        auto *scroll = page->findChild<QScrollArea *>();
        QVERIFY(scroll);
        for (int step = 1; step <= 3; ++step) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() * step / 3);
            w.shoot(QString("terminal-report-%1-part%2").arg(dark ? "dark" : "light").arg(step));
        }

        // The 48-hour warning the screen asks where the summary is a route, drawn over it by the window's host.
        scroll->verticalScrollBar()->setValue(0);
        w.nav()->setRouteTable({{"/SalesSummary", [](const QJsonObject &) { return new QWidget(); }}});
        // "Confirm" leaves (for the recording navigation), so the figures behind stay as they are.
        f->dialogs->answer<ConfirmAlertAsk>(true);
        runTask(c.setStart(ReportFixture::start()));
        QCOMPARE(routes->replaced.size(), 1);
        QCOMPARE(f->dialogs->countOf<ConfirmAlertAsk>(), 1);
        QCOMPARE(f->dialogs->last<ConfirmAlertAsk>()->message.text, TerminalReportTexts::olderPeriod);
        WidgetDialogHost drawn;
        spawn(drawn.open(f->dialogs->asked.back()), "test");
        const auto asking = [&w] {
            auto *ok = w.find<QWidget>("dlg.confirm.ok");
            return ok && ok->isVisible();
        };
        QTRY_VERIFY(asking());
        w.shoot(QString("terminal-report-older-period-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w.tap("dlg.confirm.cancel"));
        QTRY_VERIFY(!asking());
        QCOMPARE(shown(page, "terminalReport.row.Gross Sales"), QString("$141.00"));

        // The dialog as it opens over the screen.
        AdvancedReportAsk ask{c.sections(), {}};
        std::unique_ptr<QDialog> dialog(AdvancedReportDialog::build(ask, nullptr));
        dialog->resize(520, 420);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        shoot(dialog.get(), QString("terminal-report-advanced-%1").arg(dark ? "dark" : "light"));
    }

    void printMatchesTheScreen()
    {
        TerminalReportController c(dayArguments());
        QVERIFY(loaded(c));
        c.printReport();
        const DecodedSlip slip = BillFixture::onlyJob(f->printer, "terminal-report-from-screen");
        QStringList rows;
        for (const DecodedLine &l : slip.lines) rows << l.texts();
        QVERIFY(rows.contains("Gross sales|141.00"));
        QVERIFY(rows.contains("Terminal Name Cafe "));
    }

    void excludedTerminalHasNoPanel()
    {
        BillFixture::setText("SELECTED_EXCLUSION_TERMINALS", "2");
        TerminalReportController c(dayArguments());
        QVERIFY(loaded(c));
        QCOMPARE(int(c.terminals().size()), 1);
        QCOMPARE(c.terminals().front().name, QString("Bar"));
        QCOMPARE(c.figures().grossSales, 141.0);
    }

    void unreadableTerminalListShowsTheTotals()
    {
        f->backend.fail(FakeBackend::api("getallterminal"), FakeBackend::Failure::Status500);
        TerminalReportController c(dayArguments());
        QVERIFY(loaded(c));
        QVERIFY(c.terminals().empty());
        QCOMPARE(c.figures().netSales, 117.0);
    }

    // A day with only the cash refund of an older ticket is a loss, and reads as one.
    void refundOnlyDayShowsItsSign()
    {
        const QDateTime later = ReportFixture::start().addDays(5);
        PaymentRecordObject refund;
        refund.recordId = "1refund";
        refund.name = "Cash";
        refund.amount = -10;
        refund.refund = 1;
        refund.terminalId = 1;
        refund.ticketId = "B1";
        refund.date = later.addSecs(3600).toMSecsSinceEpoch();
        testBoxes(f->db).paymentRecord->put(refund);
        QJsonObject a;
        a.insert("from", double(later.toMSecsSinceEpoch()) * 1000);
        a.insert("to", double(later.addDays(1).toMSecsSinceEpoch()) * 1000);
        DialogWindow w;
        auto *page = new TerminalReport(a);
        spawn(w.nav()->push(page), "test");
        QTRY_COMPARE_WITH_TIMEOUT(shown(page, "terminalReport.row.Net sales"), QString("$-10.00"), 10000);
        QCOMPARE(shown(page, "terminalReport.row.Total Payment Sum"), QString("$-10.00"));
        QCOMPARE(shown(page, "terminalReport.row.Refunds"), QString("$10.00"));
        QCOMPARE(shown(page, "terminalReport.row.Average Heads"), QString("0"));
    }

    void endBeforeStartKeepsTheOldEnd()
    {
        TerminalReportController c(dayArguments());
        QVERIFY(loaded(c));
        runTask(c.setEnd(ReportFixture::start().addSecs(-3600)));
        QCOMPARE(c.end(), ReportFixture::end());
        QCOMPARE(c.figures().grossSales, 141.0);
        const auto toasts = f->dialogs->askedOf<ToastAsk>();
        QCOMPARE(int(toasts.size()), 1);
        QCOMPARE(toasts.at(0).message.text, QString("start date must be lower than end date"));
    }

    // The day's figures are still waiting for the terminal list when a later start is picked.
    void olderPeriodsLateAnswerIsDropped()
    {
        Clock::setFixedMs(ReportFixture::at(12));
        const QDateTime lateMorning = ReportFixture::start().addSecs(8 * 3600 + 1800);
        QJsonObject shorter = dayArguments();
        shorter.insert("from", double(lateMorning.toMSecsSinceEpoch()) * 1000);
        TerminalReportController expected(shorter);
        QVERIFY(loaded(expected));
        TerminalReportController c(dayArguments());
        c.spawn(c.loadData(), "test");
        QVERIFY(c.loading());
        runTask(c.setStart(lateMorning));
        QVERIFY(QTest::qWaitFor([&] { return !c.loading() && !c.computing(); }, 10000));
        QCOMPARE(c.start(), lateMorning);
        QVERIFY(expected.figures().grossSales != 141.0);
        QCOMPARE(c.figures().grossSales, expected.figures().grossSales);
        QCOMPARE(int(c.terminals().size()), 2);
        QCOMPARE(c.panel(0).netSales, expected.panel(0).netSales);
    }

    void printWhileLoadingPrintsOnceWithTheFigures()
    {
        TerminalReportController c(dayArguments());
        c.spawn(c.loadData(), "test");
        QVERIFY(c.loading());  // the terminal list is still on its way
        c.printReport();
        c.printReport();
        const DecodedSlip slip = BillFixture::onlyJob(f->printer, "terminal-report-while-loading");
        QStringList rows;
        for (const DecodedLine &l : slip.lines) rows << l.texts();
        QVERIFY(rows.contains("Gross sales|141.00"));
        QTRY_VERIFY_WITH_TIMEOUT(!f->print->queue().isRunning(), 15000);
        QCOMPARE(f->printer.connections().size(), 1);
    }

    void defaultPeriodAtHalfPastOne()
    {
        Clock::setFixedMs(QDateTime(QDate(2026, 3, 3), QTime(1, 30)).toMSecsSinceEpoch());
        const TerminalReportController c;
        QCOMPARE(c.start(), QDateTime(QDate(2026, 3, 3), QTime(3, 0)));
        QCOMPARE(c.end(), QDateTime(QDate(2026, 3, 4), QTime(3, 0)));
        QCOMPARE(c.terminalId(), qint64(1));
    }

    void olderStartAsksFirst_data()
    {
        QTest::addColumn<bool>("summaryHere");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("left");
        QTest::newRow("confirm opens the summary") << true << true << true;
        QTest::newRow("cancel recomputes") << true << false << false;
        QTest::newRow("no summary on this terminal: as cancel") << false << true << false;
    }
    void olderStartAsksFirst()
    {
        QFETCH(bool, summaryHere);
        QFETCH(bool, confirm);
        QFETCH(bool, left);
        Clock::setFixedMs(QDateTime(QDate(2026, 3, 6), QTime(12, 0)).toMSecsSinceEpoch());
        TerminalReportController c;
        c.setRouteCheck([summaryHere](const QString &route) { return summaryHere && route == "/SalesSummary"; });
        f->dialogs->answer<ConfirmAlertAsk>(confirm);
        const QDateTime threeDaysBack = ReportFixture::start();
        runTask(c.setStart(threeDaysBack));
        QCOMPARE(f->dialogs->countOf<ConfirmAlertAsk>(), summaryHere ? 1 : 0);
        QCOMPARE(routes->replaced.size(), left ? 1 : 0);
        if (left) {
            QCOMPARE(routes->replaced.at(0).first, QString("/SalesSummary"));
            QCOMPARE(qint64(routes->replaced.at(0).second.value("from").toDouble()), threeDaysBack.toMSecsSinceEpoch() * 1000);
        } else {
            QCOMPARE(c.start(), threeDaysBack);
            QCOMPARE(c.figures().grossSales, 141.0);
        }
    }

    void sectionSwitchesKeptAcrossOpenings()
    {
        {
            TerminalReportController c;
            QVERIFY(!c.sections().hourly);
            c.setSection("HOURLY_SALES_REPORT", true);
            QVERIFY(c.sections().hourly);
        }
        QTRY_VERIFY_WITH_TIMEOUT(Pref::getPrefBool("HOURLY_SALES_REPORT", false), 5000);
        const TerminalReportController again;
        QVERIFY(again.sections().hourly);
        QVERIFY(!again.sections().category);
    }
};

QTEST_MAIN(TestTerminalReportScreen)
#include "tst_terminal_report_screen.moc"
