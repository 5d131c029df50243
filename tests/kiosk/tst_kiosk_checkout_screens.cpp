// The kiosk checkout's screens on the real window: the payment choice with
// its automatic choice, the disclaimer, the loyalty questions, the order
// animation closing only itself, and the order-placed screen's return to the
// landing; then a whole counter checkout through them.
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCheckout.h"
#include "kiosk/ui/PaymentSelection.h"
#include "payment/PaymentFixture.h"
#include "platform/Clock.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "support/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
const QString kLanding = QStringLiteral("/LandingScreen");

template <class A>
QCoro::Task<std::optional<typename A::Answer>> asking(A ask, DialogPlace place = DialogPlace())
{
    const std::optional<typename A::Answer> answer = co_await DialogHost::current().ask(ask, std::move(place));
    co_return answer;
}
template <class A>
QCoro::Task<bool> closing(A ask, DialogPlace place = DialogPlace())
{
    co_await DialogHost::current().ask(ask, std::move(place));
    co_return true;
}
}  // namespace

class TestKioskCheckoutScreens : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<DialogWindow> ui;

    template <class T = QWidget>
    T *find(const QString &name) const { return ui->find<T>(name); }
    bool shown(const QString &name) const
    {
        auto *w = find(name);
        return w && w->isVisible();
    }
    void tap(const QString &name) { QVERIFY(ui->tap(name)); }
    // The kiosk's landing under a menu page, as a checkout finds them.
    void landingAndMenu()
    {
        ui->nav()->replace(new QWidget(), RouteOptions{.name = kLanding});
        ui->nav()->push(new QWidget(), RouteOptions{.name = "/KioskHome"});
        QTRY_COMPARE(ui->nav()->currentRouteName(), QString("/KioskHome"));
    }
    static QStringList boolSettings() { return {"PIN_ENABLE", "PAY_AT_COUNTER", "EFTPOS_ON_KIOSK"}; }

private Q_SLOTS:
    void init()
    {
        f.openForWindow();
        ui = std::make_unique<DialogWindow>();
        Timing::setScale(0.01);
    }
    void cleanup()
    {
        ui.reset();
        f.close();
    }

    // Which tiles show, and the code the page closes with: by itself when
    // exactly one way is offered, else from the tile tapped.
    void paymentChoice_data()
    {
        QTest::addColumn<QList<int>>("settings");  // PIN_ENABLE, PAY_AT_COUNTER, EFTPOS_ON_KIOSK; -1: not stored
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("tapped");  // empty: closes by itself
        QTest::addColumn<int>("code");
        QTest::newRow("defaults") << QList<int>{-1, -1, -1} << QStringList() << "" << 1;
        QTest::newRow("only counter") << QList<int>{0, 1, 0} << QStringList() << "" << 2;
        QTest::newRow("only crypto") << QList<int>{1, 0, 0} << QStringList() << "" << 3;
        QTest::newRow("none") << QList<int>{0, 0, 0} << QStringList() << "cancel" << 0;
        QTest::newRow("crypto and card") << QList<int>{1, 0, 1} << QStringList{"crypto", "eftpos"} << "eftpos" << 1;
        QTest::newRow("all three") << QList<int>{1, 1, 1} << QStringList{"crypto", "counter", "eftpos"} << "crypto" << 3;
        QTest::newRow("all three, counter") << QList<int>{1, 1, 1} << QStringList{"crypto", "counter", "eftpos"}
                                            << "counter" << 2;
    }
    void paymentChoice()
    {
        QFETCH(QList<int>, settings);
        QFETCH(QStringList, tiles);
        QFETCH(QString, tapped);
        QFETCH(int, code);
        for (int i = 0; i < 3; ++i)
            if (settings[i] >= 0) runTask(Pref::setPrefBool(boolSettings()[i], settings[i] == 1));
        const auto choice = startPending(asking(PaymentSelectionAsk()));
        if (tapped.isEmpty()) {
            QTRY_VERIFY(choice->done);
            QCOMPARE(choice->value, std::optional<int>(code));
            QVERIFY(!find("paymentSelection"));
            return;
        }
        QTRY_VERIFY(shown("paymentSelection.heading"));
        QCOMPARE(ui->nav()->currentRouteName(), QString("/PaymentSelection"));
        QCOMPARE(find<QLabel>("paymentSelection.heading")->text(), QString("Please Choose Your Payment Method."));
        QVERIFY(shown("paymentSelection.cancel"));
        for (const QString tile : {"crypto", "counter", "eftpos"})
            QCOMPARE(shown("paymentSelection." + tile), tiles.contains(tile));
        if (tiles.contains("counter")) {
            // Crypto and counter side by side, the card below them, all in the card's width.
            QWidget *crypto = find("paymentSelection.crypto");
            QWidget *counter = find("paymentSelection.counter");
            QCOMPARE(crypto->y(), counter->y());
            QVERIFY(crypto->x() + crypto->width() + 10 <= counter->x() + 1);
            QVERIFY(find("paymentSelection.eftpos")->y() > crypto->y() + crypto->height());
            QCOMPARE(find("paymentSelection.card")->width(), int(ui->nav()->width() * 0.7));
        }
        QTest::qWait(20);  // no automatic choice
        QVERIFY(!choice->done);
        tap("paymentSelection." + tapped);
        QTRY_VERIFY(choice->done);
        QCOMPARE(choice->value, std::optional<int>(code));
    }

    // Left without a choice (the kiosk went back to its landing): no code.
    void paymentChoiceLeftOtherwise()
    {
        landingAndMenu();
        runTask(Pref::setPrefBool("PIN_ENABLE", true));
        const auto choice = startPending(asking(PaymentSelectionAsk()));
        QTRY_VERIFY(shown("paymentSelection.crypto"));
        ui->nav()->popUntil(kLanding);
        QTRY_VERIFY(choice->done);
        QCOMPARE(choice->value, std::nullopt);
    }

    // Plain text, a long one scrolling in its 400 high box; only "Confirm" closes it.
    void disclaimer()
    {
        QString body = "<b>Contains nuts</b>";
        for (int i = 0; i < 40; ++i) body += "\nEvery dish may hold traces of nuts, sesame and gluten.";
        const DisclaimerAsk ask{.heading = "Allergens", .body = body};
        const auto closed = startPending(closing(ask));
        QTRY_VERIFY(shown("dlg.disclaimer.confirm"));
        QCOMPARE(find<QLabel>("dlg.disclaimer.heading")->text(), QString("Allergens"));
        auto *words = find<QLabel>("dlg.disclaimer.body");
        QCOMPARE(words->text(), body);
        QCOMPARE(words->textFormat(), Qt::PlainText);
        auto *area = find<QScrollArea>("dlg.disclaimer.scroll");
        QCOMPARE(area->height(), 400);
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QCOMPARE(find("dlg.disclaimer.confirm")->size(), QSize(150, 45));
        ui->tapOutside();
        QTest::qWait(20);
        QVERIFY(!closed->done);
        tap("dlg.disclaimer.confirm");
        QTRY_VERIFY(closed->done);
        QVERIFY(!find("dlg.disclaimer"));
    }

    // The loyalty questions: the named parts in bold, every part as plain
    // text; "Proceed" 1, "Cancel" 0, a tap beside it changes nothing.
    void question_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("Proceed") << "proceed" << 1;
        QTest::newRow("Cancel") << "cancel" << 0;
    }
    void question()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        const KioskQuestionAsk ask{.runs = {{"You have a "}, {"<i>Gold</i>", true}, {" membership .\nWould you like?"}}};
        const auto asked = startPending(asking(ask));
        QTRY_VERIFY(shown("dlg.kioskQuestion.proceed"));
        QCOMPARE(find<QLabel>("dlg.kioskQuestion.message")->text(),
            QString("You have a <b>&lt;i&gt;Gold&lt;/i&gt;</b> membership .<br>Would you like?"));
        ui->tapOutside();
        QTest::qWait(20);
        QVERIFY(!asked->done);
        tap("dlg.kioskQuestion." + button);
        QTRY_VERIFY(asked->done);
        QCOMPARE(asked->value, std::optional<int>(answer));
    }

    // The animation's link closes the animation and nothing under it.
    void animationClosesOnlyItself()
    {
        const DisclaimerAsk notice{.heading = "Note", .body = "Under the animation"};
        const auto under = startPending(closing(notice));
        QTRY_VERIFY(shown("dlg.disclaimer"));
        auto link = std::make_shared<DialogLink>();
        const auto animation = startPending(closing(KioskOrderAnimationAsk(), DialogPlace(nullptr, link)));
        QTRY_VERIFY(shown("dlg.orderAnimation.mark"));
        ui->tapOutside();
        QTest::qWait(20);
        QVERIFY(!animation->done);
        link->close();
        QTRY_VERIFY(animation->done);
        QVERIFY(!find("dlg.orderAnimation"));
        QTest::qWait(20);
        QVERIFY(!under->done);
        QVERIFY(shown("dlg.disclaimer"));
        tap("dlg.disclaimer.confirm");
        QTRY_VERIFY(under->done);
    }

    // The number, the venue's lines (defaults only when unset) and the ready
    // time when there is one.
    void orderPlacedShows_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("linesSet");
        QTest::addColumn<qint64>("readyInMs");  // 0: none
        QTest::addColumn<QString>("ready");
        QTest::newRow("defaults, ready in 15 minutes") << "A17" << false << qint64(15 * 60'000 + 5'000)
                                                       << "Your order will be ready in 15 minutes from now";
        QTest::newRow("no short id, no buffer") << "" << false << qint64(0) << "";
        QTest::newRow("empty lines set, ready time past") << "9" << true << qint64(-2 * 60'000) << "Your order will be ready in 2 minutes ago";
    }
    void orderPlacedShows()
    {
        QFETCH(QString, number);
        QFETCH(bool, linesSet);
        QFETCH(qint64, readyInMs);
        QFETCH(QString, ready);
        if (linesSet)
            for (const char *key : {"SELF_KIOSK_LINE_ONE", "SELF_KIOSK_LINE_TWO_TEXT", "SELF_KIOSK_LINE_THREE_TEXT"})
                runTask(Pref::setPref(key, ""));
        landingAndMenu();
        Timing::setScale(1);  // the screen stays while it is read
        OrderPlacedAsk ask{.orderNumber = number};
        if (readyInMs) ask.ticket.kioskBufferTime = Clock::nowMs() + readyInMs;
        spawn(closing(ask), "orderPlaced");
        QTRY_VERIFY(shown("orderPlaced.number"));
        QCOMPARE(find<QLabel>("orderPlaced.number")->text(), number);
        QCOMPARE(find<QLabel>("orderPlaced.numberTitle")->text(), QString("Your Order Number is"));
        const QStringList lines = linesSet ? QStringList{"", "", ""}
                                           : QStringList{"Thank You ! ", "Your Order Has Been", "Successfully Placed"};
        for (int i = 0; i < 3; ++i) QCOMPARE(find<QLabel>(QString("orderPlaced.line%1").arg(i + 1))->text(), lines[i]);
        QCOMPARE(bool(find("orderPlaced.ready")), !ready.isEmpty());
        if (!ready.isEmpty()) QCOMPARE(find<QLabel>("orderPlaced.ready")->text(), ready);
        ui->nav()->popUntil(kLanding);
    }

    // 10 s after it opens the kiosk is on its landing with nothing of the order left.
    void orderPlacedReturnsToTheLanding()
    {
        landingAndMenu();
        const int before = ui->nav()->depth();
        ui->nav()->push(new QWidget(), RouteOptions{.name = "/KioskCart"});
        const auto placed = startPending(closing(OrderPlacedAsk{.orderNumber = "12"}));
        QTRY_COMPARE(ui->nav()->currentRouteName(), QString("/OrderPlaced"));
        QTRY_VERIFY(placed->done);
        QCOMPARE(ui->nav()->currentRouteName(), kLanding);
        QCOMPARE(ui->nav()->depth(), before - 1);
        QVERIFY(!find("orderPlaced"));
    }

    // Gone before its time (closed from outside): the late firing changes nothing.
    void orderPlacedLateFiringDoesNothing()
    {
        landingAndMenu();
        const auto placed = startPending(closing(OrderPlacedAsk{.orderNumber = "12"}));
        QTRY_COMPARE(ui->nav()->currentRouteName(), QString("/OrderPlaced"));
        ui->nav()->pop();
        QTRY_VERIFY(placed->done);
        ui->nav()->push(new QWidget(), RouteOptions{.name = "/NextOrder"});
        QTest::qWait(Timing::scaled(KioskCheckout::kOrderPlacedReturn) * 3);
        QCOMPARE(ui->nav()->currentRouteName(), QString("/NextOrder"));
    }

    // A counter order through the real screens: the choice taken by itself,
    // the animation for its time, the thank-you screen, then the landing.
    void counterOrderThroughTheScreens()
    {
        Timing::setScale(0.1);  // 300 ms of animation, 1 s on the thank-you screen
        runTask(Pref::setPrefBool("PAY_AT_COUNTER", true));
        runTask(Pref::setPrefBool("EFTPOS_ON_KIOSK", false));
        landingAndMenu();
        OrderModel line;
        line.menu.id = 1;
        line.tempRate = 10.0;
        line.count = 2;
        const KioskCheckoutOrder order{.lines = {line}, .orderType = "kiosk_takeout", .subtotal = 20, .amountDue = 20};
        // When the animation came and went, seen as the routes change.
        QElapsedTimer clock;
        clock.start();
        qint64 opened = -1;
        qint64 closed = -1;
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        connect(&watch, &QTimer::timeout, this, [&] {
            const bool there = shown("dlg.orderAnimation");
            if (there && opened < 0) opened = clock.elapsed();
            if (!there && opened >= 0 && closed < 0) closed = clock.elapsed();
        });
        watch.start(1);
        const auto outcome = startPending(KioskCheckout::pay(order, KioskCheckout::ticketNumber()));
        QTRY_VERIFY(outcome->done);
        QCOMPARE(outcome->value, KioskCheckout::Outcome::Placed);
        // The animation's close is asked for before the checkout ends, and done just after.
        QTRY_VERIFY(opened >= 0 && closed >= 0);
        // Sampled every millisecond: seen at most a sample late at either end.
        QVERIFY2(closed - opened >= Timing::scaled(KioskCheckout::kAnimationTime) - 2, qPrintable(QString::number(closed - opened)));
        QCOMPARE(ui->nav()->currentRouteName(), QString("/OrderPlaced"));
        QCOMPARE(f.print->bills.size(), qsizetype(1));
        QCOMPARE(f.print->kitchen.size(), qsizetype(1));
        QTRY_COMPARE(ui->nav()->currentRouteName(), kLanding);
        QCOMPARE(ui->nav()->depth(), 1);
    }

    void inBothThemes_data() { addThemeRows(); }
    void inBothThemes()
    {
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        const QString theme = dark ? "dark" : "light";
        ui->setDark(dark);
        Timing::setScale(1);
        landingAndMenu();
        for (const QString &key : boolSettings()) runTask(Pref::setPrefBool(key, true));
        const auto choice = startPending(asking(PaymentSelectionAsk()));
        QTRY_VERIFY(shown("paymentSelection.eftpos"));
        ui->shoot("kiosk-payment-choice-" + theme);
        tap("paymentSelection.cancel");
        QTRY_VERIFY(choice->done);
        runTask(Pref::setPrefBool("PAY_AT_COUNTER", false));
        const auto two = startPending(asking(PaymentSelectionAsk()));
        QTRY_VERIFY(shown("paymentSelection.eftpos"));
        ui->shoot("kiosk-payment-choice-two-" + theme);
        tap("paymentSelection.cancel");
        QTRY_VERIFY(two->done);

        const DisclaimerAsk notice{.heading = "Allergens",
            .body = "Our kitchen handles nuts, sesame, gluten and dairy. Please ask our staff before ordering if you have "
                    "an allergy.\n\nPrices include GST."};
        const auto confirmed = startPending(closing(notice));
        QTRY_VERIFY(shown("dlg.disclaimer.confirm"));
        ui->shoot("kiosk-disclaimer-" + theme);
        tap("dlg.disclaimer.confirm");
        QTRY_VERIFY(confirmed->done);

        const KioskQuestionAsk wallet{.runs = {{"You have a loyalty balance of "}, {"250", true}, {" points of which "},
                                          {"100", true}, {" points can be redeemed and you can save "}, {"$10.0", true},
                                          {".\n Would you like to proceed?"}}};
        const auto walletAsked = startPending(asking(wallet));
        QTRY_VERIFY(shown("dlg.kioskQuestion.proceed"));
        ui->shoot("kiosk-wallet-question-" + theme);
        tap("dlg.kioskQuestion.cancel");
        QTRY_VERIFY(walletAsked->done);
        const KioskQuestionAsk membership{.runs = {{"You have a "}, {"Gold", true},
                                              {" membership .\nWould you like to use membership for discount?"}}};
        const auto memberAsked = startPending(asking(membership));
        QTRY_VERIFY(shown("dlg.kioskQuestion.proceed"));
        ui->shoot("kiosk-membership-question-" + theme);
        tap("dlg.kioskQuestion.proceed");
        QTRY_VERIFY(memberAsked->done);

        auto link = std::make_shared<DialogLink>();
        const auto animation = startPending(closing(KioskOrderAnimationAsk(), DialogPlace(nullptr, link)));
        QTRY_VERIFY(shown("dlg.orderAnimation.mark"));
        QTest::qWait(300);
        ui->shoot("kiosk-order-animation-" + theme);
        link->close();
        QTRY_VERIFY(animation->done);

        OrderPlacedAsk placed{.orderNumber = "A17"};
        placed.ticket.kioskBufferTime = Clock::nowMs() + 15 * 60'000 + 5'000;
        spawn(closing(placed), "orderPlaced");
        QTRY_VERIFY(shown("orderPlaced.number"));
        QTest::qWait(1'100);  // the content has slid in
        ui->shoot("kiosk-order-placed-" + theme);
        ui->nav()->popUntil(kLanding);
    }
};

QTEST_MAIN(TestKioskCheckoutScreens)
#include "tst_kiosk_checkout_screens.moc"
