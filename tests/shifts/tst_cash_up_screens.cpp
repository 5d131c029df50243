// The count screens and the pager as staff tap them: the float screen with
// the manual float off and on, the cash-up with its variance question, a
// skipped terminal's wait, the pager's next-terminal message and its empty
// list. PNGs of each state when KOVRA_SCREENSHOTS is set.
#include "app/WidgetDialogHost.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "print/PrintFixture.h"
#include "shell/Pref.h"
#include "shifts/CashUpStartState.h"
#include "shifts/CashUpState.h"
#include "shifts/TerminalCashUpState.h"
#include "shifts/ui/CashUpStart.h"
#include "shifts/ui/CashVarianceDialog.h"
#include "shifts/ui/TerminalCashUp.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {
const QDateTime kDay(QDate(2024, 5, 6), QTime(0, 0), Qt::LocalTime);
qint64 at(int h, int m) { return kDay.addSecs(h * 3600 + m * 60).toMSecsSinceEpoch(); }
QString cashUpPath() { return FakeBackend::api("add_cash_up"); }
void setText(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
}  // namespace

class TestCashUpScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;
    int doneCount = 0;

    CashCountParams params(const QString &type, qint64 terminal = 2)
    {
        CashCountParams p;
        p.terminalId = terminal;
        p.terminalName = "Front Bar";
        p.cashUpType = type;
        p.shiftStartUs = at(9, 0) * 1000;
        p.shiftEndUs = at(17, 0) * 1000;
        p.onDone = [this] { ++doneCount; };
        return p;
    }
    void tapKeys(const QStringList &keys)
    {
        for (const QString &k : keys) QVERIFY(w->tap("dlg.keypad." + k));
    }
    void click(const QString &name)
    {
        auto *widget = w->find<QWidget>(name);
        QVERIFY2(widget, qPrintable(name));
        QTest::mouseClick(widget, Qt::LeftButton);
    }

private slots:
    void init()
    {
        f = std::make_unique<PrintFixture>(new WidgetDialogHost());
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(cashUpPath(), Json{{"status", true}});
        Get::put(new GlobalStateController());
        Get::put(new ShiftController());
        Get::put<CashVariancePrompt>(new CashVarianceDialogs());
        setText("TERMINAL_ID", "2");
        Clock::setFixedMs(at(17, 0));
        w = std::make_unique<DialogWindow>();
        doneCount = 0;
    }
    void cleanup()
    {
        w.reset();
        Clock::reset();
        Timing::setScale(0);
        backend.reset();
        f.reset();
    }

    void floatScreen_data()
    {
        addThemeRows();
    }
    void floatScreen()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        w->nav()->push(new CashUpStart(params("START_SHIFT")));
        QTRY_VERIFY(w->find<QWidget>("cashUpStart.count.0"));
        QCOMPARE(w->find<QLabel>("cashUpStart.title.text")->text(), QString("Cash Denomination for Front Bar"));
        click("cashUpStart.count.0");
        tapKeys({"2"});
        click("cashUpStart.count.1");
        tapKeys({"1"});
        QTRY_COMPARE(w->find<QLineEdit>("cashUpStart.float")->text(), QString("250.00"));
        QTRY_COMPARE(w->find<QLabel>("cashUpStart.amount.0")->text(), QString("$200.00"));
        QCOMPARE(w->find<QLabel>("cashUpStart.label.7")->text(), QString("50c"));
        w->shoot(QString("cashupstart-manual-off-") + (dark ? "dark" : "light"));

        // Manual float: the field takes the keys, the counts stay.
        click("cashUpStart.float");
        tapKeys({"7"});
        QCOMPARE(w->find<QLineEdit>("cashUpStart.count.1")->text(), QString("17"));
        tapKeys({"back"});
        QTest::mouseClick(w->find<QCheckBox>("cashUpStart.manualFloat"), Qt::LeftButton);
        click("cashUpStart.float");
        tapKeys({"clear", "3", "0", "0"});
        QTRY_COMPARE(w->find<QLineEdit>("cashUpStart.float")->text(), QString("300"));
        w->shoot(QString("cashupstart-manual-on-") + (dark ? "dark" : "light"));

        tapKeys({"save"});
        QTRY_VERIFY(w->find<QWidget>("dlg.choice"));
        QVERIFY(w->tap("dlg.choice.1"));
        QTRY_COMPARE(backend->requestsTo(cashUpPath()).size(), 1);
        QCOMPARE(backend->requestsTo(cashUpPath()).first().json()["total_cost"].get<double>(), 250.0);
        QCOMPARE(Pref::getPref("FLOAT_CASHUP2"), QString("300"));
    }

    void cashUpWithVariance()
    {
        PaymentRecordObject cash;
        cash.recordId = "2a";
        cash.name = "Cash";
        cash.amount = 34.75;
        cash.terminalId = 2;
        cash.date = at(10, 0);
        testBoxes(f->db).paymentRecord->put(cash);
        setText("FLOAT_CASHUP2", "200.00");
        w->nav()->push(new CashUp(params("END_SHIFT")));
        QTRY_VERIFY(w->find<QWidget>("cashUp.type.0"));
        QCOMPARE(w->find<QLineEdit>("cashUp.float")->text(), QString("200.00"));
        click("cashUp.count.0");
        tapKeys({"2"});
        click("cashUp.count.2");
        tapKeys({"1"});
        click("cashUp.count.3");
        tapKeys({"1"});
        click("cashUp.count.6");
        tapKeys({"2"});
        click("cashUp.count.8");
        tapKeys({"3"});
        click("cashUp.count.7");
        tapKeys({"1"});
        click("cashUp.count.9");
        tapKeys({"5"});
        // 200 + 20 + 10 + 2 + 0.60 + 0.50 + 0.50 = 233.60: actual 33.60, 1.15 short.
        QTRY_COMPARE(w->find<QLabel>("cashUp.total")->text(), QString("Total Counted Cash: 233.60 $"));
        QCOMPARE(w->find<QLabel>("cashUp.actual")->text(), QString("Actual Cash: 33.60 $"));
        QCOMPARE(w->find<QLabel>("cashUp.variance")->text(), QString("Variance : -1.15 $"));
        QTRY_COMPARE(w->find<QLabel>("cashUp.amount.0")->text(), QString("$ 200.00"));
        w->shoot("cashup-screen");
        tapKeys({"save"});
        QTRY_VERIFY(w->find<QWidget>("dlg.cashVariance"));
        QCOMPARE(w->find<QLabel>("dlg.cashVariance.message")->text(),
            QString("We have a Cash Variance of $ -1.15, would you like to give a reason?"));
        w->shoot("cashup-variance-dialog");
        // An empty reason is refused and the question stays.
        QVERIFY(w->tap("dlg.cashVariance.confirm"));
        QTest::qWait(50);
        QVERIFY(w->find<QWidget>("dlg.cashVariance"));
        QVERIFY(backend->requestsTo(cashUpPath()).isEmpty());
        w->find<QLineEdit>("dlg.cashVariance.field")->setText("coins dropped");
        QVERIFY(w->tap("dlg.cashVariance.confirm"));
        QTRY_COMPARE(backend->requestsTo(cashUpPath()).size(), 1);
        const Json data = backend->requestsTo(cashUpPath()).first().json()["data"];
        QCOMPARE(data["variance_reason"].get<std::string>(), std::string("coins dropped"));
        QCOMPARE(data["Variance"].get<double>(), -1.15);
    }

    void skippedTerminalWaits()
    {
        setText("CASHUP_SKIP_TERMINALS", "2");
        w->nav()->push(new CashUp(params("END_SHIFT")));
        QTRY_VERIFY(w->find<QWidget>("dlg.message"));
        w->shoot("cashup-skip-dialog");
        QTRY_COMPARE(backend->requestsTo(cashUpPath()).size(), 1);
        QTRY_COMPARE(doneCount, 1);
    }

    void pagerNextTerminal()
    {
        backend->serveTerminals(1, {{11, "Front Bar", {}}, {12, "Patio", {}}});
        auto *pager = new TerminalCashUp(ShiftType::START, 0, 0);
        const auto closed = startPending(w->nav()->push(pager));
        QTRY_COMPARE(pager->pages()->count(), 2);
        QTest::mouseClick(pager->pages()->currentWidget()->findChild<QWidget *>("cashUpStart.skip"), Qt::LeftButton);
        QTRY_VERIFY(w->find<QWidget>("dlg.choice"));
        QTRY_COMPARE(pager->pages()->currentIndex(), 1);
        w->shoot("pager-next-terminal");
        QVERIFY(w->tap("dlg.choice.0"));
        QTRY_VERIFY(!w->find<QWidget>("dlg.choice"));
        // The second terminal skipped too: the pager closes, finished.
        auto *second = qobject_cast<CashUpStart *>(pager->pages()->widget(1));
        QVERIFY(second);
        second->page()->nextTerminal();
        QTRY_VERIFY(closed->done);
        QCOMPARE(closed->value.toBool(), true);
    }

    // On the pager's page, as at Start Shift: the keys fill the tapped field.
    void pagerPageTakesTheKeys()
    {
        backend->serveTerminals(1, {{11, "Front Bar", {}}, {12, "Patio", {}}});
        auto *pager = new TerminalCashUp(ShiftType::START, 0, 0);
        startPending(w->nav()->push(pager));
        QTRY_COMPARE(pager->pages()->count(), 2);
        QWidget *page = pager->pages()->currentWidget();
        const auto tapOnPage = [page](const QString &name) {
            auto *widget = page->findChild<QWidget *>(name);
            QVERIFY2(widget && widget->isVisible(), qPrintable(name));
            QTest::mouseClick(widget, Qt::LeftButton);
        };
        tapOnPage("cashUpStart.count.0");
        tapOnPage("dlg.keypad.2");
        QTRY_COMPARE(page->findChild<QLineEdit *>("cashUpStart.count.0")->text(), QString("2"));
        QTRY_COMPARE(page->findChild<QLineEdit *>("cashUpStart.float")->text(), QString("200.00"));
        QTest::mouseClick(page->findChild<QCheckBox *>("cashUpStart.manualFloat"), Qt::LeftButton);
        tapOnPage("cashUpStart.float");
        tapOnPage("dlg.keypad.clear");
        tapOnPage("dlg.keypad.5");
        QTRY_COMPARE(page->findChild<QLineEdit *>("cashUpStart.float")->text(), QString("5"));
    }

    void pagerWithoutList()
    {
        backend->fail(FakeBackend::api("getallterminal"), FakeBackend::Failure::Status500);
        auto *pager = new TerminalCashUp(ShiftType::END, 0, 0);
        const auto closed = startPending(w->nav()->push(pager));
        QTRY_VERIFY(w->find<QWidget>("terminalCashUp.retry") && w->find<QWidget>("terminalCashUp.retry")->isVisible());
        w->shoot("pager-no-terminals");
        QVERIFY(w->tap("terminalCashUp.close"));
        QTRY_VERIFY(closed->done);
        QCOMPARE(closed->value.toBool(), false);
    }
};

QTEST_MAIN(TestCashUpScreens)
#include "tst_cash_up_screens.moc"
