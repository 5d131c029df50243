// The surcharge and gratuity dialogs on the real window, opened by the
// payment screen's actions over a ticket in a temporary store and tapped by
// object name: what the ticket holds after each way out.
#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "catalogue/SurchargeObject.h"
#include "data/DatabaseController.h"
#include "payment/PaymentAsks.h"
#include "payment/PaymentScreenState.h"
#include "payment/ui/PaymentScreen.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/OrderObject.h"
#include "shell/LockScreenSeam.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <deque>

namespace {
// An action's task gives no answer: true once it has ended.
QCoro::Task<bool> finished(QCoro::Task<void> action)
{
    co_await std::move(action);
    co_return true;
}
}  // namespace

class TestSurchargeGratuityUi : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<DialogWindow> ui;
    DatabaseController *db = nullptr;

    ScriptedPinGate *lock = nullptr;

    void start(bool dark = false)
    {
        f.openForWindow();
        db = f.db;
        lock = new ScriptedPinGate();
        Get::put<LockScreenOpener>(lock);
        ui = std::make_unique<DialogWindow>();
        ui->setDark(dark);
    }
    std::unique_ptr<PaymentScreenState> screenFor(double subtotal, double surcharge = 0, double gratuity = 0)
    {
        TicketsObject t;
        t.ticketId = "T1";
        t.ticketStatus = "UNPAID";
        t.ticketType = "dining";
        t.surcharge = surcharge;
        t.gratuity = gratuity;
        testBoxes(db).tickets->put(t);
        OrderObject o;
        o.orderId = "T1-1";
        o.ticketId = "T1";
        o.tempRate = subtotal;
        o.productCount = 1;
        o.productId = 1;
        testBoxes(db).orders->put(o);
        auto s = std::make_unique<PaymentScreenState>(QString("T1"), false);
        runTask(s->loadData());
        return s;
    }
    qint64 addRule(std::optional<QString> label, std::optional<qint64> value, qint64 automatic = 0, qint64 deleted = 0)
    {
        SurchargeObject r;
        r.label = label;
        r.value = value;
        r.isAutomatic = automatic;
        r.isDelete = deleted;
        return testBoxes(db).surchargeBox->put(r);
    }
    TicketsObject ticket() const { return *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T1")).build().findFirst(); }
    QString text(const QString &name) const
    {
        auto *f = ui->find<QLineEdit>(name);
        return f ? f->text() : QStringLiteral("<none>");
    }
    static QString keyName(const QString &key)
    {
        if (key == ".") return "dlg.keypad.dot";
        if (key == "<") return "dlg.keypad.back";
        if (key == "Clear") return "dlg.keypad.clear";
        if (key == "Save") return "dlg.keypad.save";
        return "dlg.keypad." + key;
    }
    // "percent"/"amount" tap that field; "button:<id>" a button; "tick", "close", "outside"; others are keys.
    void run(const QString &dialog, const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step == "percent" || step == "amount") {
                QWidget *field = ui->find(dialog + "." + step);
                QVERIFY(field);
                QTest::mouseClick(field, Qt::LeftButton);
            } else if (step.startsWith("button:")) {
                QVERIFY2(ui->tap(dialog + ".button." + step.mid(7)), qPrintable(step));
            } else if (step == "tick") {
                QVERIFY(ui->tap(dialog + ".save"));
            } else if (step == "close") {
                QVERIFY(ui->tap(dialog + ".close"));
            } else if (step == "outside") {
                ui->tapOutside();
            } else {
                QVERIFY2(ui->tap(keyName(step)), qPrintable(step));
            }
            QTest::qWait(1);
        }
    }
    // All steps but the last, the fields then, and the last step: closed or still open.
    void lastStep(const QString &dialog, const QStringList &steps, const QString &percent, const QString &amount,
        bool closed, const Pending<bool> &done)
    {
        run(dialog, steps.mid(0, steps.size() - 1));
        QCOMPARE(text(dialog + ".percent"), percent);
        QCOMPARE(text(dialog + ".amount"), amount);
        run(dialog, steps.mid(steps.size() - 1));
        if (closed) {
            QTRY_VERIFY(done.done);
            QTRY_VERIFY(!ui->find(dialog));
        } else {
            QTest::qWait(20);
            QVERIFY(!done.done);
            QVERIFY(ui->find(dialog));
        }
    }
    // The app bar is drawn again on every change: the one on show, not one going away.
    bool tapVisible(const QString &name) const
    {
        for (QAbstractButton *b : ui->window()->findChildren<QAbstractButton *>(name)) {
            if (!b->isVisible()) continue;
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
        return false;
    }
    bool labelShown(const QString &text) const
    {
        for (QLabel *l : ui->window()->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text) return true;
        return false;
    }

private Q_SLOTS:
    void cleanup()
    {
        ui.reset();
        f.close();
        Timing::setScale(0);
    }

    // Each way out of the surcharge dialog and what the ticket holds after it.
    void surcharge_data()
    {
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("opening");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("percent");  // the field before the last step
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<double>("stored");
        QTest::newRow("1, 0, Save on 45.50") << 45.5 << 0.0 << QStringList{"1", "0", "Save"} << "10" << "4.55" << true << 10.0;
        QTest::newRow("2 in the amount of 30, tick") << 30.0 << 0.0 << QStringList{"amount", "2", "tick"} << "6.67" << "2" << true << 6.67;
        QTest::newRow("2.5 % of 80 kept") << 80.0 << 2.5 << QStringList{"Save"} << "2.50" << "2.00" << true << 2.5;
        QTest::newRow("Weekend(5)") << 20.0 << 0.0 << QStringList{"button:weekend", "Save"} << "5" << "1.00" << true << 5.0;
        QTest::newRow("Additional Fee(2) on 40") << 40.0 << 0.0 << QStringList{"button:fee", "Save"} << "5.00" << "2" << true << 5.0;
        QTest::newRow("Service Charge(10%) on 45.50") << 45.5 << 0.0 << QStringList{"button:service", "Save"} << "10" << "4.55" << true << 10.0;
        QTest::newRow("No Surcharge(0) whatever is typed") << 20.0 << 3.0 << QStringList{"7", "button:none"} << "3.007" << "0.60" << true << 0.0;
        QTest::newRow("Save on a lone point stays open") << 20.0 << 3.0 << QStringList{"Clear", ".", "Save"} << "." << "0.60" << false << 3.0;
        QTest::newRow("close icon") << 20.0 << 3.0 << QStringList{"9", "close"} << "3.009" << "0.60" << true << 3.0;
        QTest::newRow("a tap beside it") << 20.0 << 3.0 << QStringList{"9", "outside"} << "3.009" << "0.60" << true << 3.0;
        QTest::newRow("back to the percent after the amount") << 20.0 << 0.0 << QStringList{"amount", "4", "percent", "5", "Save"} << "20.005" << "4.00" << true << 20.005;
    }
    void surcharge()
    {
        QFETCH(double, subtotal);
        QFETCH(double, opening);
        QFETCH(QStringList, steps);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(bool, closed);
        QFETCH(double, stored);
        start();
        const qint64 weekend = addRule(QString("Weekend"), 5);
        auto s = screenFor(subtotal, opening);
        auto done = startPending(finished(s->surchargeClicked()));
        QTRY_VERIFY(ui->find("dlg.surcharge"));
        QCOMPARE(lock->asked, QStringList{"Surcharge"});
        QTRY_VERIFY(ui->find("dlg.surcharge.button." + QString::number(weekend)));
        QStringList taps = steps;
        taps.replaceInStrings("button:weekend", "button:" + QString::number(weekend));
        lastStep("dlg.surcharge", taps, percent, amount, closed, *done);
        QCOMPARE(ticket().surcharge, stored);
    }

    // The rules staff may pick, in store order, then the three fixed ones; the subtotal row.
    void surchargeButtons()
    {
        start();
        const qint64 weekend = addRule(QString("Weekend"), 5);
        addRule(QString("Auto"), 3, 1);
        addRule(QString("Gone"), 4, 0, 1);
        const qint64 unlabelled = addRule(std::nullopt, 5);
        const qint64 valueless = addRule(QString("Holiday"), std::nullopt);
        auto s = screenFor(45.5);
        auto done = startPending(finished(s->surchargeClicked()));
        QTRY_VERIFY(ui->find("dlg.surcharge.button.none"));
        QStringList labels;
        for (QAbstractButton *b : ui->find("dlg.surcharge.buttons")->findChildren<QAbstractButton *>()) labels << b->text();
        QCOMPARE(labels, (QStringList{"Weekend(5)", "(5)", "Holiday(0)", "No Surcharge(0)", "Additional Fee(2)", "Service Charge(10%)"}));
        QVERIFY(ui->find("dlg.surcharge.button." + QString::number(weekend)));
        QVERIFY(ui->tap("dlg.surcharge.button." + QString::number(unlabelled)));
        QCOMPARE(text("dlg.surcharge.percent"), QString("5"));
        QVERIFY(ui->tap("dlg.surcharge.button." + QString::number(valueless)));
        QCOMPARE(text("dlg.surcharge.percent"), QString("0"));
        QCOMPARE(text("dlg.surcharge.amount"), QString("0.00"));
        QCOMPARE(ui->find<QLabel>("dlg.surcharge.subtotal")->text(), QString("$45.50"));
        QCOMPARE(ui->find<QLabel>("dlg.surcharge.title")->text(), QString("Surcharge"));
        QVERIFY(ui->tap("dlg.surcharge.close"));
        QTRY_VERIFY(done->done);
    }

    // A point first in the amount: "Invalid Surcharge" at once, the percent as it was.
    void invalidSurcharge()
    {
        start();
        auto s = screenFor(40, 0);
        auto done = startPending(finished(s->surchargeClicked()));
        QTRY_VERIFY(ui->find("dlg.surcharge"));
        run("dlg.surcharge", {"amount", "."});
        QTRY_VERIFY(labelShown("Invalid Surcharge"));
        QCOMPARE(text("dlg.surcharge.percent"), QString());
    }

    // A tap on the other action while a dialog is up opens nothing more and asks no PIN.
    void secondTapWhileOpen()
    {
        start();
        auto s = screenFor(40, 0);
        auto first = startPending(finished(s->surchargeClicked()));
        QTRY_VERIFY(ui->find("dlg.surcharge"));
        auto second = startPending(finished(s->gratuityClicked()));
        QTRY_VERIFY(second->done);
        QTest::qWait(20);
        QVERIFY(!ui->find("dlg.gratuity"));
        QCOMPARE(lock->asked, QStringList{"Surcharge"});
        QVERIFY(ui->tap("dlg.surcharge.close"));
        QTRY_VERIFY(first->done);
    }

    // The gratuity dialog: presets, the note, and "Save".
    void gratuity_data()
    {
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("opening");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<double>("stored");
        QTest::newRow("15 % of 20 kept") << 20.0 << 15.0 << QStringList{"Save"} << "15.00" << "3.00" << true << 15.0;
        QTest::newRow("15% on 19.99") << 19.99 << 0.0 << QStringList{"button:15", "tick"} << "15" << "3.00" << true << 15.0;
        QTest::newRow("4 in the amount of 30") << 30.0 << 0.0 << QStringList{"amount", "4", "Save"} << "13.33" << "4" << true << 13.33;
        QTest::newRow("keys go to the percent first") << 30.0 << 0.0 << QStringList{"1", "0", "Save"} << "10" << "3.00" << true << 10.0;
        QTest::newRow("No Tip, Save") << 30.0 << 10.0 << QStringList{"button:noTip", "Save"} << "0" << "0.00" << true << 0.0;
        QTest::newRow("No Tip alone stays open") << 30.0 << 10.0 << QStringList{"button:10", "button:noTip"} << "10" << "3.00" << false << 10.0;
        QTest::newRow("20%") << 30.0 << 0.0 << QStringList{"button:20", "Save"} << "20" << "6.00" << true << 20.0;
        QTest::newRow("empty") << 30.0 << 0.0 << QStringList{"Save"} << "" << "" << true << 0.0;
        QTest::newRow("close icon") << 30.0 << 10.0 << QStringList{"5", "close"} << "10.005" << "3.00" << true << 10.0;
    }
    void gratuity()
    {
        QFETCH(double, subtotal);
        QFETCH(double, opening);
        QFETCH(QStringList, steps);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(bool, closed);
        QFETCH(double, stored);
        start();
        auto s = screenFor(subtotal, 0, opening);
        auto done = startPending(finished(s->gratuityClicked()));
        QTRY_VERIFY(ui->find("dlg.gratuity"));
        QTRY_COMPARE(lock->asked, (QStringList{"Gratuity", "Gratuity"}));
        lastStep("dlg.gratuity", steps, percent, amount, closed, *done);
        QCOMPARE(ticket().gratuity, stored);
    }

    // The dialog's own PIN check refused: it closes with no answer and the ticket keeps its tip.
    void gratuitySecondPinRefused()
    {
        start();
        lock->answers = {true, false};
        auto s = screenFor(30, 0, 10);
        auto done = startPending(finished(s->gratuityClicked()));
        QTRY_VERIFY(done->done);
        QCOMPARE(lock->asked, (QStringList{"Gratuity", "Gratuity"}));
        QTRY_VERIFY(!ui->find("dlg.gratuity"));
        QCOMPARE(ticket().gratuity, 10.0);
    }

    // The note is answered beside the percent and never typed into by the keypad.
    void gratuityNote()
    {
        start();
        const GratuityAsk ask{.subtotal = 30.0, .gratuity = 0.0};
        auto answer = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(ui->find("dlg.gratuity.note"));
        auto *note = ui->find<QLineEdit>("dlg.gratuity.note");
        QTest::mouseClick(note, Qt::LeftButton);
        QTest::keyClicks(note, "thanks");
        QVERIFY(ui->tap("dlg.keypad.5"));
        QCOMPARE(note->text(), QString("thanks"));
        QVERIFY(ui->tap("dlg.gratuity.save"));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->gratuity, QString("5"));
        QCOMPARE(answer->value->note, QString("thanks"));
    }

    // The payment screen's app-bar actions open the dialogs; the amount due follows the new percents.
    void fromThePaymentScreen()
    {
        start();
        screenFor(20);
        ui->nav()->setRouteTable({{"/PaymentScreen", Route::route().at("/PaymentScreen")}});
        spawn(ui->nav()->pushNamed("/PaymentScreen", QJsonObject{{"ticketId", "T1"}, {"nested", true}}), "test");
        auto *page = qobject_cast<PaymentScreen *>(ui->nav()->topRoute());
        QVERIFY(page);
        QTRY_VERIFY(!page->state()->busy);
        QTRY_VERIFY(ui->find("payment.action.surcharge"));
        QTest::qWait(20);
        QVERIFY(tapVisible("payment.action.surcharge"));
        QTRY_VERIFY(ui->find("dlg.surcharge"));
        run("dlg.surcharge", {"1", "0", "Save"});
        QTRY_COMPARE(ticket().surcharge, 10.0);
        QVERIFY(tapVisible("payment.action.gratuity"));
        QTRY_VERIFY(ui->find("dlg.gratuity.button.15"));
        run("dlg.gratuity", {"button:15", "Save"});
        QTRY_COMPARE(ticket().gratuity, 15.0);
        QTRY_COMPARE(ui->find<QLabel>("payment.due")->text(), QString("$25.00"));
    }

    void screenshots_data() { addThemeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        start(dark);
        addRule(QString("Weekend"), 5);
        addRule(QString("Public Holiday"), 15);
        auto s = screenFor(45.5, 10, 0);
        auto surcharge = startPending(finished(s->surchargeClicked()));
        QTRY_VERIFY(ui->find("dlg.surcharge.button.none"));
        ui->shoot(QString("surcharge-dialog-") + (dark ? "dark" : "light"));
        QVERIFY(ui->tap("dlg.surcharge.close"));
        QTRY_VERIFY(surcharge->done);
        auto gratuity = startPending(finished(s->gratuityClicked()));
        QTRY_VERIFY(ui->find("dlg.gratuity.button.noTip"));
        QVERIFY(ui->tap("dlg.gratuity.button.15"));
        ui->shoot(QString("gratuity-dialog-") + (dark ? "dark" : "light"));
        QVERIFY(ui->tap("dlg.gratuity.close"));
        QTRY_VERIFY(gratuity->done);
    }
};

QTEST_MAIN(TestSurchargeGratuityUi)
#include "tst_surcharge_gratuity_ui.moc"
