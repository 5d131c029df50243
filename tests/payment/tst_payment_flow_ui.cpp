// The payment flow screen offscreen, opened by its route as its openers will
// open it: the tender panel and the keypad panel tapped by object name, the
// PaymentResponse its opener gets, and the pictures of both panels.
#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "data/DataSeams.h"
#include "payment/ui/PaymentFlowScreen.h"
#include "platform/ui/Navigator.h"
#include "sales/CustomerObject.h"
#include "sales/PaymentTypeObject.h"
#include "shell/Pref.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

class TestPaymentFlowUi : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<DialogWindow> w;

    struct Picker : CustomerPicker {
        std::optional<CustomerObject> chosen;
        QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString) override { co_return std::nullopt; }
        QCoro::Task<Choice> pickForPayment(std::optional<QString>) override
        {
            co_return Choice{chosen ? Choice::Kind::Chosen : Choice::Kind::Closed, chosen};
        }
    };

    // The screen as the route table builds it, loaded; the opener's answer fills `result`.
    PaymentFlowScreen *open(std::shared_ptr<Pending<QVariant>> &result, const QJsonObject &arguments = {})
    {
        w->nav()->setRouteTable({{"/PaymentFlowScreen", Route::route().at("/PaymentFlowScreen")}});
        result = startPending(w->nav()->pushNamed("/PaymentFlowScreen", arguments));
        auto *page = qobject_cast<PaymentFlowScreen *>(w->nav()->topRoute());
        if (!page) return nullptr;
        if (!QTest::qWaitFor([page] { return !page->controller()->loading; }, 5000)) return nullptr;
        settle();
        return page;
    }
    void tap(const QString &name) const
    {
        auto *b = w->find<QAbstractButton>(name);
        QVERIFY2(b && b->isVisible(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QString text(const QString &name) const
    {
        auto *b = w->find<QAbstractButton>(name);
        if (b) return b->text();
        auto *l = w->find<QLabel>(name);
        return l ? l->text() : QString("<none %1>").arg(name);
    }
    static PaymentResponse response(const Pending<QVariant> &p) { return p.value.value<PaymentResponse>(); }

private Q_SLOTS:
    void init()
    {
        f.openForWindow();
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        f.close();
    }

    // Keys typed on the keypad panel, then "Ok": the opener gets the tender and the amount.
    void keypadPays_data()
    {
        QTest::addColumn<QString>("tender");  // the tender panel's button
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("drawers");
        QTest::newRow("cash 70") << "tender.cash" << QStringList{"7", "0"} << "$70" << "Cash" << 70.0 << 1;
        QTest::newRow("cash 05") << "tender.cash" << QStringList{"00", "5"} << "$05" << "Cash" << 5.0 << 1;
        QTest::newRow("the 50 key after a digit") << "tender.cash" << QStringList{"3", "quick.50", "1"} << "$501" << "Cash" << 501.0 << 1;
        QTest::newRow("clear then 5") << "tender.cash" << QStringList{"9", "clear", "5"} << "$5" << "Cash" << 5.0 << 1;
        QTest::newRow("EFTPOS offline") << "tender.eftpos" << QStringList{"1", "2", ".", "5"} << "$12.5" << "EFTPOS" << 12.5 << 0;
    }
    void keypadPays()
    {
        QFETCH(QString, tender);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QString, paymentType);
        QFETCH(double, amount);
        QFETCH(int, drawers);
        runTask(Pref::setPref("PAYMENT_TYPE", "OFFLINE"));
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result));
        QCOMPARE(text("paymentFlow.amount"), QString("$0"));
        tap("paymentFlow." + tender);
        QVERIFY(w->find<QWidget>("paymentFlow.keypadPanel")->isVisible());
        QCOMPARE(text("paymentFlow.keypad.tender"), paymentType);
        for (const QString &key : keys) tap("paymentFlow.keypad." + key);
        QCOMPARE(text("paymentFlow.keypad.amount"), shown);
        tap("paymentFlow.keypad.ok");
        QTRY_VERIFY(result->done);
        const PaymentResponse r = response(*result);
        QCOMPARE(r.paymentType, paymentType);
        QCOMPARE(r.amount, amount);
        QVERIFY(r.status);
        QCOMPARE(r.customerId, std::optional<QString>());
        QCOMPARE(f.print->drawers, drawers);
        QTRY_VERIFY(!w->find<QWidget>("paymentFlow"));
    }

    // A quick cash button pays at once.
    void quickCash()
    {
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result));
        QCOMPARE(text("paymentFlow.quickCash.50"), QString("$ 50"));
        QCOMPARE(text("paymentFlow.quickCash.20"), QString("$20"));
        tap("paymentFlow.quickCash.50");
        QTRY_VERIFY(result->done);
        const PaymentResponse r = response(*result);
        QCOMPARE(r.paymentType, QString("Cash"));
        QCOMPARE(r.amount, 50.0);
        QVERIFY(r.status);
        QCOMPARE(f.print->drawers, 1);
    }

    // A lone point on "Cash": the error, and the screen stays on its tender panel.
    void notANumberStays()
    {
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result));
        tap("paymentFlow.tender.cash");
        tap("paymentFlow.keypad..");
        tap("paymentFlow.keypad.ok");
        QTRY_COMPARE(text("dlg.showAlert.message"), QString("Cant process this transaction"));
        tap("dlg.showAlert.close");
        QVERIFY(!result->done);
        QVERIFY(w->find<QWidget>("paymentFlow.tenderPanel")->isVisible());
        QCOMPARE(f.print->drawers, 0);
    }

    // The close icon hides the keypad and forgets the tender; the amount stays.
    void keypadClose()
    {
        std::shared_ptr<Pending<QVariant>> result;
        PaymentFlowScreen *page = open(result);
        QVERIFY(page);
        tap("paymentFlow.tender.eftpos");
        tap("paymentFlow.keypad.8");
        tap("paymentFlow.keypad.close");
        QVERIFY(w->find<QWidget>("paymentFlow.tenderPanel")->isVisible());
        QCOMPARE(page->controller()->tenderName, QString());
        QCOMPARE(text("paymentFlow.amount"), QString("$8"));
        QVERIFY(!result->done);
    }

    // "OTHERS" lists the stored tenders; one chosen is keyed and taken.
    void othersMenu()
    {
        PaymentTypeObject visa;
        visa.name = "Visa";
        visa.isPos = 1;
        testBoxes(f.db).paymentTypes->put(visa);
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result));
        auto *entry = w->find<QAction>("paymentFlow.tender.others.Visa");
        QVERIFY(entry);
        entry->trigger();
        settle();
        QCOMPARE(text("paymentFlow.keypad.tender"), QString("Visa"));
        tap("paymentFlow.keypad.4");
        tap("paymentFlow.keypad.ok");
        QTRY_VERIFY(result->done);
        QCOMPARE(response(*result).paymentType, QString("Visa"));
        QCOMPARE(response(*result).amount, 4.0);
        QCOMPARE(f.print->drawers, 0);
    }

    // The customer it was opened with, then the one picked on the screen, goes back to the opener.
    void customerReturned()
    {
        CustomerObject ann;
        ann.customerId = "C1";
        ann.name = "Ann";
        testBoxes(f.db).customer->put(ann);
        CustomerObject bob;
        bob.customerId = "C2";
        bob.name = "Bob";
        auto *picker = new Picker();
        picker->chosen = bob;
        Get::put<CustomerPicker>(picker);
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result, {{"customerId", "C1"}}));
        QCOMPARE(text("paymentFlow.customer"), QString("Ann"));
        tap("paymentFlow.customer");
        QTRY_COMPARE(text("paymentFlow.customer"), QString("Bob"));
        tap("paymentFlow.quickCash.10");
        QTRY_VERIFY(result->done);
        QCOMPARE(response(*result).customerId, std::optional<QString>("C2"));
    }

    // Back: the customer display's cart emptied and no result.
    void backGivesNothing()
    {
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result));
        tap("paymentFlow.back");
        QTRY_VERIFY(result->done);
        QVERIFY(!result->value.isValid());
        QTRY_VERIFY(!w->find<QWidget>("paymentFlow"));
    }

    // No drawer address: the warning, the drawer opened, then the drawer settings.
    void drawerWithoutAddress()
    {
        runTask(Pref::setPref("DRAWER_IP", ""));
        Get::put<LockScreenOpener>(new ScriptedPinGate());
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result));
        w->nav()->setRouteTable({{"/PaymentFlowScreen", Route::route().at("/PaymentFlowScreen")},
            {"/DrawerSettings", Route::route().at("/DrawerSettings")}});
        tap("paymentFlow.drawer");
        QTRY_COMPARE(text("dlg.showAlert.message"), QString("Please Set up drawer config"));
        QCOMPARE(text("dlg.showAlert.title"), QString("Warning"));
        QCOMPARE(f.print->loggedDrawers, 0);
        tap("dlg.showAlert.close");
        QTRY_COMPARE(f.print->loggedDrawers, 1);
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/DrawerSettings"));
        QVERIFY(w->nav()->lastMissingRoute().name.isEmpty());
        QVERIFY(!result->done);
    }

    void screenshots_data() { addThemeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        const QString theme = dark ? "dark" : "light";
        CustomerObject ann;
        ann.customerId = "C1";
        ann.name = "Ann Smith";
        testBoxes(f.db).customer->put(ann);
        std::shared_ptr<Pending<QVariant>> result;
        QVERIFY(open(result, {{"customerId", "C1"}}));
        shoot(w->window(), "payment-flow-tenders-" + theme);
        tap("paymentFlow.tender.cash");
        tap("paymentFlow.keypad.2");
        tap("paymentFlow.keypad.5");
        shoot(w->window(), "payment-flow-keypad-" + theme);
    }
};

QTEST_MAIN(TestPaymentFlowUi)
#include "tst_payment_flow_ui.moc"
