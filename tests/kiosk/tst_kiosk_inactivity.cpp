// The kiosk's inactivity return on the real window: the idle question over a
// guarded page, its countdown, the return to the landing, the page covered by
// another page or by a dialog, the settings that tune it and the module switch.
#include "kiosk/BackNavController.h"
#include "kiosk/KioskCheckout.h"
#include "payment/PaymentProviders.h"
#include "kiosk/ui/BackNav.h"
#include "kiosk/ui/CartWaitDialog.h"
#include "kiosk/ui/KioskPage.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "shell/ui/RouteObserver.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QCoro/QCoroTimer>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString kLanding = QStringLiteral("/LandingScreen");

// An ordering page: one button inside its BackNav.
class OrderPage : public KioskPage {
public:
    OrderPage() : KioskPage(QStringLiteral("order"))
    {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        auto *b = new QPushButton(QStringLiteral("Burger"), body);
        b->setObjectName(QStringLiteral("order.burger"));
        b->setMinimumHeight(80);
        column->addWidget(b);
        column->addStretch(1);
        backNav = new BackNav(body, this);
    }
    BackNav *backNav = nullptr;
};

// A QR payment that runs until the test lets it end (unpaid).
struct HeldPin : PinController {
    bool hold = true;
    QCoro::Task<bool> initiatePayment(QString) override
    {
        while (hold) co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        co_return true;
    }
};

QWidget *visibleQuestion(const DialogWindow &ui)
{
    for (QWidget *w : ui.window()->findChildren<QWidget *>(QStringLiteral("dlg.cartWait")))
        if (w->isVisible()) return w;
    return nullptr;
}
}  // namespace

class TestKioskInactivity : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;
    QPointer<OrderPage> page;

    Navigator *nav() const { return ui->nav(); }
    BackNavController *guard() const { return page->backNav->controller(); }

    // The landing at the bottom, the ordering page over it.
    void openOrder()
    {
        nav()->popUntil(QString());
        nav()->replace(new QWidget(), RouteOptions{.name = kLanding});
        page = new OrderPage();
        nav()->push(page);
        QTRY_VERIFY(page->isVisible());
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        ui = std::make_unique<DialogWindow>();
        RouteObserver::setCurrent(new RouteObserver(nav()));
        // The idle time as set (1 s here) lasts 100 ms, the countdown 1 s.
        Timing::setScale(0.1);
        runTask(Pref::setPref(QStringLiteral("AUTO_BACK_NAV_SELFKIOSK_DURATION"), QStringLiteral("1")));
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
    }

    void realPeriods()
    {
        Timing::setScale(1);
        QCOMPARE(BackNavController::kDefaultIdle, std::chrono::seconds(60));
        QCOMPARE(CartWaitDialog::kTick, std::chrono::milliseconds(1000));
        QCOMPARE(CartWaitDialog::kSeconds, 10);
        runTask(Pref::removePref(QStringLiteral("AUTO_BACK_NAV_SELFKIOSK_DURATION")));
        openOrder();
        QVERIFY(guard()->isRunning());
        // 60 s, less what has passed since the page showed.
        QVERIFY(guard()->remainingMs() > 55'000);
        QVERIFY(guard()->remainingMs() <= 60'000);
    }

    // Below 1, and text that is no whole number, count as 60: the question
    // never comes at once.
    void idleTime_data()
    {
        QTest::addColumn<QVariant>("stored");  // invalid: unset
        QTest::addColumn<int>("seconds");
        QTest::newRow("unset") << QVariant() << 60;
        QTest::newRow("5") << QVariant("5") << 5;
        QTest::newRow("1") << QVariant("1") << 1;
        QTest::newRow("0") << QVariant("0") << 60;
        QTest::newRow("-5") << QVariant("-5") << 60;
        QTest::newRow("not whole") << QVariant("2.5") << 60;
        QTest::newRow("text") << QVariant("soon") << 60;
        QTest::newRow("empty") << QVariant("") << 60;
    }
    void idleTime()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, seconds);
        if (stored.isValid()) runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", stored.toString()));
        else runTask(Pref::removePref("AUTO_BACK_NAV_SELFKIOSK_DURATION"));
        QCOMPARE(BackNavController::idleTime(), std::chrono::seconds(seconds));
    }

    void zeroAndNegativeDoNotAskAtOnce_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("0") << "0";
        QTest::newRow("-5") << "-5";
    }
    void zeroAndNegativeDoNotAskAtOnce()
    {
        QFETCH(QString, stored);
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", stored));
        openOrder();
        QTest::qWait(300);
        QVERIFY(!visibleQuestion(*ui));
        QVERIFY(guard()->remainingMs() > 5'000);  // 60 s, scaled
        QCOMPARE(nav()->topRoute(), page.data());
    }

    // Untouched: the question, then back to the landing when its count ends.
    void unansweredQuestionReturnsToTheLanding()
    {
        openOrder();
        QTRY_VERIFY(visibleQuestion(*ui));
        auto *count = ui->find<QLabel>("dlg.cartWait.seconds");
        QVERIFY(count->text().startsWith("The cart would be cleared in "));
        QCOMPARE(ui->find<QLabel>("dlg.cartWait.title")->text(), QString("Are you still there ?"));
        QTRY_COMPARE_WITH_TIMEOUT(nav()->routeNames(), QStringList{kLanding}, 5000);
        QTRY_VERIFY(!page);
    }

    // "I am Here" and a tap beside the question both give a full idle time.
    void answeredQuestionStartsAgain_data()
    {
        QTest::addColumn<bool>("here");
        QTest::newRow("I am Here") << true;
        QTest::newRow("tap beside it") << false;
    }
    void answeredQuestionStartsAgain()
    {
        QFETCH(bool, here);
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "3"));
        Timing::setScale(0.2);  // 600 ms idle, 2 s of countdown
        openOrder();
        QTRY_VERIFY_WITH_TIMEOUT(visibleQuestion(*ui), 5000);
        QVERIFY(guard()->isAsking());
        if (here) QVERIFY(ui->tap("dlg.cartWait.here"));
        else ui->tapOutside();
        QTRY_VERIFY(!visibleQuestion(*ui));
        QTRY_VERIFY(!guard()->isAsking());
        QVERIFY(guard()->isRunning());
        QCOMPARE(nav()->topRoute(), page.data());
        // The next idle time asks again.
        QTRY_VERIFY_WITH_TIMEOUT(visibleQuestion(*ui), 5000);
    }

    // Every press on the page restarts the idle time, and the page still gets it.
    void pressOnThePageRestartsWithoutTakingIt()
    {
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "10"));  // 1 s
        openOrder();
        auto *burger = ui->find<QPushButton>("order.burger");
        QSignalSpy clicked(burger, &QPushButton::clicked);
        QTest::qWait(500);
        QTest::mouseClick(burger, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(guard()->isRunning());
        QVERIFY(guard()->remainingMs() > 700);
    }

    // A page pushed over it: nothing asks while it is covered (the page on
    // top guards); uncovered, it starts afresh and returns when left again.
    void coveredPageStartsAfreshWhenOnTopAgain()
    {
        openOrder();
        auto *cover = new QWidget();
        nav()->push(cover, RouteOptions{.name = QStringLiteral("/Cover")});
        QTest::qWait(400);
        QVERIFY(!visibleQuestion(*ui));
        QVERIFY(!guard()->isRunning());
        nav()->pop();
        QVERIFY(guard()->isRunning());
        QTRY_VERIFY(visibleQuestion(*ui));
        QTRY_COMPARE_WITH_TIMEOUT(nav()->routeNames(), QStringList{kLanding}, 5000);
    }

    // Under a dialog of its own it keeps guarding: presses on the dialog
    // restart it, the question opens over it and the return closes both.
    void questionLeftOpenStillReturns()
    {
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "10"));  // 1 s
        openOrder();
        auto *question = new QDialog();
        question->setObjectName(QStringLiteral("dlg.other"));
        question->resize(300, 200);
        auto shown = startPending(nav()->showDialog(question));
        QTRY_VERIFY(question->isVisible());
        QTest::qWait(500);
        QTest::mouseClick(question, Qt::LeftButton, {}, QPoint(150, 100));
        QVERIFY(guard()->remainingMs() > 700);
        QTRY_VERIFY_WITH_TIMEOUT(visibleQuestion(*ui), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(nav()->routeNames(), QStringList{kLanding}, 5000);
        QTRY_VERIFY(shown->done);
        QVERIFY(!shown->value.isValid());
    }

    // While a payment runs over the page nothing asks: the idle time starts
    // again; once the payment has ended the question comes as usual.
    void waitsWhileAPaymentRuns()
    {
        runTask(Pref::setPrefBool("PIN_ENABLE", true));
        runTask(Pref::setPrefBool("EFTPOS_ON_KIOSK", false));
        auto *pin = new HeldPin();
        Get::put<PinController>(pin);
        openOrder();
        OrderModel line;
        line.tempRate = 10;
        line.count = 1;
        const KioskCheckoutOrder order{.lines = {line}, .orderType = "kiosk_takeout", .subtotal = 10, .amountDue = 10};
        const auto paying = startPending(KioskCheckout::pay(order, KioskCheckout::ticketNumber(), DialogPlace(page.data())));
        // The payment choice takes the one way by itself and leaves the page on top.
        QTRY_VERIFY(KioskCheckout::paymentRunning() && nav()->topRoute() == page.data());
        QTest::qWait(500);  // five idle times
        QVERIFY(!visibleQuestion(*ui));
        QCOMPARE(nav()->topRoute(), page.data());
        QVERIFY(guard()->isRunning());
        pin->hold = false;
        QTRY_VERIFY(paying->done);
        QCOMPARE(paying->value, KioskCheckout::Outcome::Failed);
        QTRY_VERIFY(visibleQuestion(*ui));
    }

    void switchedOffNeverAsks()
    {
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", false));
        openOrder();
        QVERIFY(!guard()->isRunning());
        QTest::mouseClick(ui->find<QPushButton>("order.burger"), Qt::LeftButton);
        QTest::qWait(300);
        QVERIFY(!visibleQuestion(*ui));
        QCOMPARE(nav()->topRoute(), page.data());
    }

    // The back-end switches the module off for this terminal, then on.
    void moduleSwitchFollowsTheCentralState()
    {
        openOrder();
        auto *state = Get::find<GlobalStateController>();
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        state->setPermissionMap(nlohmann::ordered_json::parse(R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": [5]})"));
        QTRY_VERIFY(page->backNav->isShowingNotice());
        QVERIFY(ui->find<QLabel>("order.backNav.disabled")->isVisible());
        QCOMPARE(ui->find<QLabel>("order.backNav.disabled")->text(), QString("Kiosk Temp Disabled please try again later."));
        QVERIFY(!ui->find<QPushButton>("order.burger")->isVisible());
        state->setPermissionMap(nlohmann::ordered_json::parse(R"({"ENABLE_KIOSK": true, "ENABLE_KIOSKTERMINALS": [5, 7]})"));
        QTRY_VERIFY(!page->backNav->isShowingNotice());
        QVERIFY(ui->find<QPushButton>("order.burger")->isVisible());
    }

    // Each question counts down from 10, whatever an earlier one did.
    void countdownStartsFromTenEachTime()
    {
        Timing::setScale(1);
        for (int i = 0; i < 2; ++i) {
            auto *dialog = new CartWaitDialog();
            QCOMPARE(dialog->secondsLeft(), 10);
            auto shown = startPending(nav()->showDialog(dialog));
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(ui->find<QLabel>("dlg.cartWait.seconds")->text(), QString("The cart would be cleared in 10 seconds"));
            QVERIFY(ui->tap("dlg.cartWait.here"));
            QTRY_VERIFY(shown->done);
            QCOMPARE(shown->value, QVariant(true));
        }
    }

    void screenshot_data() { addThemeRows(); }
    void screenshot()
    {
        QFETCH(bool, dark);
        ui->setDark(dark);
        Timing::setScale(1);
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "60"));
        openOrder();
        auto *dialog = new CartWaitDialog();
        auto shown = startPending(nav()->showDialog(dialog));
        QTRY_VERIFY(dialog->isVisible());
        ui->shoot(dark ? "kiosk-countdown-dark" : "kiosk-countdown-light");
        QVERIFY(ui->tap("dlg.cartWait.here"));
        QTRY_VERIFY(shown->done);

        runTask(Pref::setPref("TERMINAL_ID", "7"));
        Get::find<GlobalStateController>()->setPermissionMap(nlohmann::ordered_json::parse(R"({"ENABLE_KIOSK": false})"));
        QTRY_VERIFY(page->backNav->isShowingNotice());
        ui->shoot(dark ? "kiosk-disabled-dark" : "kiosk-disabled-light");
    }
};

QTEST_MAIN(TestKioskInactivity)
#include "tst_kiosk_inactivity.moc"
