// The payment buttons on a real window: their widths by the screen's shape,
// the lock of the action keys (scaled, and once at the real 3 s), the long
// press of the quick-amount key, and how the set looks in both themes.
#include "payment/ui/PaymentTypeButton.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/UiUtil.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

class TestPaymentButtons : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;
    QList<QString> ran;  // the actions run, in order

    PaymentAction record(const QString &what)
    {
        return [this, what] { ran << what; };
    }
    // A page holding `buttons` in one row, pushed on the window's navigator.
    QWidget *show(const QList<QWidget *> &buttons)
    {
        auto *page = new QWidget();
        auto *column = new QVBoxLayout(page);
        auto *row = new QHBoxLayout();
        for (QWidget *b : buttons) row->addWidget(b);
        column->addLayout(row);
        column->addStretch(1);
        ui->nav()->push(page);
        [&] { QVERIFY(QTest::qWaitForWindowExposed(ui->window())); }();
        QTest::qWait(5);
        return page;
    }
    void longPress(QWidget *w)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QTest::qWait(Timing::scaled(TouchButton::kLongPressMs) + 20);
        // The wait ends on a sleep: on a busy machine the hold's timer can be
        // due and not yet run, so let it run before the finger lifts.
        QCoreApplication::processEvents();
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        ui = std::make_unique<DialogWindow>();
        ran.clear();
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
        Timing::setScale(0);
    }

    // Landscape: 146 and 105 wide; portrait: never wider, and the keys take their share of the screen.
    void sizesFollowTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("landscape") << QSize(1280, 800);
        QTest::newRow("portrait") << QSize(600, 1000);
    }
    void sizesFollowTheScreen()
    {
        QFETCH(QSize, screen);
        ui->window()->resize(screen);
        QTest::qWait(5);
        const QSize area = ui->nav()->size();
        auto *cash = new PaymentTypeButton("CASH", record("cash"));
        auto *quick = new PaymentTypeButton2("$ 50", record("quick"));
        auto *ok = new PaymentOtherButton("Ok", record("ok"), UiUtil::color(UiUtil::Colors::green));
        auto *twenty = new PaymentNumberButton2("20", record("20"));
        show({cash, quick, ok, twenty});
        QCOMPARE(cash->height(), 60);
        QCOMPARE(quick->height(), 55);
        if (area.width() > area.height()) {
            QCOMPARE(cash->width(), 146);
            QCOMPARE(quick->width(), 105);
        } else {
            QVERIFY(cash->width() <= 146);
            QVERIFY(quick->width() <= 105);
        }
        QCOMPARE(ok->height(), area.height() * 9 / 100);
        QVERIFY(ok->width() >= area.width() * 9 / 100);
        QCOMPARE(twenty->height(), area.height() * 10 / 100);
    }

    // Within the lock a second tap does nothing; once it is over the key works again; 0 s takes every tap.
    void actionKeyLock_data()
    {
        QTest::addColumn<int>("lockSeconds");
        QTest::addColumn<int>("runsFromTwoQuickTaps");
        QTest::newRow("3 s lock") << 3 << 1;
        QTest::newRow("no lock") << 0 << 2;
    }
    void actionKeyLock()
    {
        QFETCH(int, lockSeconds);
        QFETCH(int, runsFromTwoQuickTaps);
        auto *key = new PaymentOtherButton("⌫", record("back"), UiUtil::color(UiUtil::Colors::grey700), lockSeconds);
        key->setObjectName("keys.back");
        show({key});
        QVERIFY(ui->tap("keys.back"));
        QCOMPARE(key->isEnabled(), lockSeconds == 0);
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(ran.size(), runsFromTwoQuickTaps);
        QTRY_VERIFY(key->isEnabled());
        QVERIFY(ui->tap("keys.back"));
        QCOMPARE(ran.size(), runsFromTwoQuickTaps + 1);
    }

    // The money keys' lock at its real length.
    void lockLastsThreeRealSeconds()
    {
        Timing::setScale(0);
        auto *ok = new PaymentOtherButton("Ok", record("ok"), UiUtil::color(UiUtil::Colors::green));
        show({ok});
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::qWait(2800);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(ran, QList<QString>{"ok"});
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 2000);
        QVERIFY(clock.elapsed() >= 3000);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(ran, (QList<QString>{"ok", "ok"}));
    }

    // A long press runs its own action, or nothing without one; it is never a tap.
    void longPressOnAQuickKey_data()
    {
        QTest::addColumn<bool>("withLongPress");
        QTest::addColumn<QList<QString>>("expected");
        QTest::newRow("with action") << true << QList<QString>{"split long"};
        QTest::newRow("without action") << false << QList<QString>{};
    }
    void longPressOnAQuickKey()
    {
        QFETCH(bool, withLongPress);
        QFETCH(QList<QString>, expected);
        auto *key = new PaymentNumberButton2("Split", record("split"), withLongPress ? record("split long") : PaymentAction());
        show({key});
        longPress(key);
        QCOMPARE(ran, expected);
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(ran, expected + QList<QString>{"split"});
    }

    // A tender button without an action cannot be tapped.
    void tenderWithoutActionIsDisabled()
    {
        auto *none = new PaymentTypeButton("EFTPOS");
        show({none});
        QVERIFY(!none->isEnabled());
        QTest::mouseClick(none, Qt::LeftButton);
        QVERIFY(ran.isEmpty());
    }

    // The outline and the ink of an action key follow its colour.
    void actionKeyInkFollowsItsColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("lightKey");  // given the light theme's key colour
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("light key colour") << false << true << QColor(Qt::black) << true;
        QTest::newRow("light key colour, dark theme") << true << true << QColor(Qt::black) << true;
        QTest::newRow("red") << false << false << QColor(Qt::white) << false;
    }
    void actionKeyInkFollowsItsColour()
    {
        QFETCH(bool, dark);
        QFETCH(bool, lightKey);
        QFETCH(QColor, ink);
        QFETCH(bool, outlined);
        ui->setDark(dark);
        const QColor colour = lightKey ? PaymentKeyColors::lightKey() : UiUtil::color(UiUtil::Colors::red);
        PaymentOtherButton key("⌫", {}, colour);
        QCOMPARE(key.labelColor(), ink);
        QCOMPARE(key.borderWidth() > 0, outlined);
    }

    void screenshots_data() { addThemeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        ui->setDark(dark);
        QList<QWidget *> row = {new PaymentTypeButton("CASH", record("cash")), new PaymentTypeButton("EFTPOS"),
            new PaymentTypeButton2("$ 50", record("50")), new PaymentNumberButton2("20", record("20")),
            new PaymentNumberButton3("7", record("7")),
            new PaymentOtherButton("⌫", record("back"), UiUtil::color(UiUtil::Colors::grey700)),
            new PaymentOtherButton("clear", record("clear"), UiUtil::color(UiUtil::Colors::red)),
            new PaymentOtherButton("Ok", record("ok"), UiUtil::color(UiUtil::Colors::green))};
        row[4]->setMinimumHeight(72);
        show(row);
        QTest::mouseClick(row.last(), Qt::LeftButton);  // "Ok" locked: drawn disabled
        ui->shoot(QString("payment-buttons-") + (dark ? "dark" : "light"));
    }
};

QTEST_MAIN(TestPaymentButtons)
#include "tst_payment_buttons.moc"
