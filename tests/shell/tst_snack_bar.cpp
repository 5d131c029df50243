#include "app/MainWindow.h"
#include "app/WidgetDialogHost.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/DialogHost.h"
#include "shell/SnackBarAsk.h"
#include "shell/ui/SnackBar.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// A till-like page with a button where the snack bar lies.
class TillPage : public QWidget {
    Q_OBJECT
public:
    TillPage()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addStretch();
        pay = new TouchButton(QStringLiteral("Pay"), this);
        pay->setMinimumHeight(120);
        layout->addWidget(pay);
    }
    TouchButton *pay;
};
class OtherPage : public QWidget {
    Q_OBJECT
};

class TestSnackBar : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<MainWindow> window;
    TillPage *page = nullptr;

    Navigator *nav() { return window->navigator(); }

    // What logic does: a request to the registered host, which answers at once.
    void request(const QString &title, const QString &message, std::optional<int> seconds = std::nullopt,
        QColor textColor = QColor())
    {
        SnackBarAsk r{.title = title, .message = message, .textColor = textColor};
        if (seconds) r.durationSeconds = *seconds;
        // The window's navigator, whichever navigator was made last.
        auto task = DialogHost::current().ask(r, DialogPlace(page));
        QVERIFY(task.isReady());
        runTask(std::move(task));
    }
    QList<SnackBar *> shown() const
    {
        QList<SnackBar *> bars;
        for (auto *b : window->findChildren<SnackBar *>())
            if (b->isVisible()) bars << b;
        return bars;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        Get::putReplaceable<DialogHost>(new WidgetDialogHost());
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        page = new TillPage();
        nav()->push(page);
        Timing::setScale(0.01);
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void showsAtTheBottomOverThePage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void showsAtTheBottomOverThePage()
    {
        QFETCH(bool, dark);
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        window->applyTheme();
        // A peer's text stays as it came.
        const QString peerText = QStringLiteral("<b>Table 4</b> is <i>busy</i> & closed");
        request(QStringLiteral("Alert"), peerText, 600);
        QCOMPARE(shown().size(), 1);
        SnackBar *bar = shown().first();
        QCOMPARE(bar->title(), QString("Alert"));
        QCOMPARE(bar->message(), peerText);
        for (auto *label : bar->findChildren<QLabel *>()) QCOMPARE(label->textFormat(), Qt::PlainText);
        const QRect area = nav()->rect();
        QVERIFY(area.contains(bar->geometry()));
        QVERIFY2(bar->geometry().bottom() >= area.bottom() - 24, "at the bottom");
        QVERIFY(bar->height() >= bar->minimumSizeHint().height());
        // Not a route: the page stays on top of the stack and takes the tap beneath.
        QCOMPARE(nav()->depth(), 1);
        QVERIFY(bar->geometry().intersects(page->pay->geometry().translated(page->mapTo(nav(), QPoint()))));
        QSignalSpy paid(page->pay, &QPushButton::clicked);
        const QPoint beneath = bar->geometry().center();
        QVERIFY(page->pay->rect().contains(page->pay->mapFrom(nav(), beneath)));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, nav()->mapTo(window.get(), beneath));
        QCOMPARE(paid.count(), 1);
        shoot(window.get(), QStringLiteral("snackbar-%1").arg(dark ? "dark" : "light"));
        // A page opened while it shows does not cover it.
        nav()->push(new OtherPage());
        QCOMPARE(nav()->children().last(), bar);
        QVERIFY(bar->isVisible());
    }

    // A failure asks for a red message; without a colour the text is the bar's own ink.
    void theMessageTakesTheAskedColour()
    {
        request(QStringLiteral("Alert"), QStringLiteral("Something went wrong"), 600, QColor(0xF4, 0x43, 0x36));
        QLabel *message = shown().first()->findChild<QLabel *>("snackBar.message");
        QVERIFY(message);
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0xF4, 0x43, 0x36));
        request(QStringLiteral("Alert"), QStringLiteral("Time Update Succesfully"), 600);
        message = shown().first()->findChild<QLabel *>("snackBar.message");
        QVERIFY(message->palette().color(QPalette::WindowText) != QColor(0xF4, 0x43, 0x36));
    }

    void staysForItsTime()
    {
        // Scaled by 0.01: the default 3 s is 30 ms, the given 30 s is 300 ms.
        Navigator other;
        other.resize(600, 400);
        other.show();
        QElapsedTimer clock;
        clock.start();
        request(QStringLiteral("Default"), QStringLiteral("three seconds"));
        SnackBar::show(&other, DisplayText(), QStringLiteral("thirty seconds"), 30);
        QVERIFY(SnackBar::shownOn(nav()));
        QTRY_VERIFY_WITH_TIMEOUT(!SnackBar::shownOn(nav()), 1000);
        if (clock.elapsed() < 280) QVERIFY(SnackBar::shownOn(&other));
        QTRY_VERIFY_WITH_TIMEOUT(!SnackBar::shownOn(&other), 2000);
        QVERIFY(clock.elapsed() >= 300);
    }

    void aNewerOneReplacesTheShownOne()
    {
        QElapsedTimer clock;
        clock.start();
        request(QStringLiteral("First"), QStringLiteral("first text"), 20);
        QTest::qWait(120);
        request(QString(), QStringLiteral("second text"), 20);
        const qint64 secondFrom = clock.elapsed();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().first()->message(), QString("second text"));
        QCOMPARE(shown().first()->title(), QString());  // no title of the first one left
        // Its own time starts again: it outlives the first one's 200 ms.
        QTest::qWait(100);
        QVERIFY(clock.elapsed() > 200);
        if (clock.elapsed() < secondFrom + 200) QVERIFY(SnackBar::shownOn(nav()));
        QTRY_VERIFY_WITH_TIMEOUT(!SnackBar::shownOn(nav()), 2000);
        QTest::qWait(10);
        QVERIFY(window->findChildren<SnackBar *>().isEmpty());  // nothing left behind
    }

    // A navigator that is its own window, closed while it is the active one
    // and a bar still shows on it: the bar reads the window's last events
    // while QWidget's destructor runs and goes with it.
    void goesWithItsWindowClosedWhileShown()
    {
        auto other = std::make_unique<Navigator>();
        other->resize(600, 400);
        other->show();
        QApplication::setActiveWindow(other.get());
        QTRY_COMPARE(QApplication::activeWindow(), other.get());
        const QPointer<SnackBar> bar = SnackBar::show(other.get(), DisplayText(), QStringLiteral("thirty seconds"), 30);
        QVERIFY(bar && bar->isVisible());
        other.reset();
        QVERIFY(bar.isNull());
        QVERIFY(!SnackBar::shownOn(nav()));
    }

    void goesAfterThreeRealSeconds()
    {
        Timing::setScale(0);
        QElapsedTimer clock;
        clock.start();
        request(QStringLiteral("Alert"), QStringLiteral("Promo order cannot be changed"));
        QTest::qWait(2900);
        QVERIFY(SnackBar::shownOn(nav()));
        QTRY_VERIFY_WITH_TIMEOUT(!SnackBar::shownOn(nav()), 2000);
        QVERIFY(clock.elapsed() >= 3000);
    }
};

QTEST_MAIN(TestSnackBar)
#include "tst_snack_bar.moc"
