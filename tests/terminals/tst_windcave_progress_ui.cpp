// The Windcave progress dialog as staff see it: the terminal's lines, a button
// per label it offers (none without), a tap that reaches the controller, and
// the lines following the next status while the dialog stays open.
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "terminals/TerminalsAsks.h"
#include "terminals/WindcaveProgress.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class WindcaveProgressUiTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> window;

    std::shared_ptr<DialogLink> open(WindcaveProgress *progress, bool dismissible)
    {
        const WindcaveProgressAsk ask{.controller = progress, .dismissible = dismissible};
        auto link = std::make_shared<DialogLink>();
        spawn(DialogHost::current().ask(ask, DialogPlace(nullptr, link)), "test");
        return link;
    }
    bool visible(const QString &name) const
    {
        auto *w = window->find<QWidget>(name);
        return w && w->isVisible();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        window = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void showsBothButtonsAndSendsATap_data() { addThemeRows(); }
    void showsBothButtonsAndSendsATap()
    {
        QFETCH(bool, dark);
        window->setDark(dark);
        WindcaveProgress progress;
        progress.show("SIGNATURE OK?", QString("Check the signature"), QString("YES"), QString("NO"));
        QSignalSpy pressed(&progress, &WindcaveProgress::pressed);
        const auto link = open(&progress, false);
        QTRY_VERIFY(visible("dlg.windcave"));
        QCOMPARE(window->find<QLabel>("dlg.windcave.dl1")->text(), QString("SIGNATURE OK?"));
        QVERIFY(visible("dlg.windcave.dl2"));
        QVERIFY(visible("dlg.windcave.B1"));
        QVERIFY(visible("dlg.windcave.B2"));
        window->shoot(QString("windcave_progress_buttons_%1").arg(dark ? "dark" : "light"));

        QVERIFY(window->tap("dlg.windcave.B2"));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().at(0).toString(), QString("B2"));
        QCOMPARE(pressed.first().at(1).toString(), QString("NO"));

        // A tap beside it does not close the sale's dialog; the next status redraws it.
        window->tapOutside();
        QTest::qWait(30);
        QVERIFY(visible("dlg.windcave"));
        progress.show("PROCESSING", std::nullopt, std::nullopt, std::nullopt);
        QCOMPARE(window->find<QLabel>("dlg.windcave.dl1")->text(), QString("PROCESSING"));
        QVERIFY(!visible("dlg.windcave.dl2"));
        QVERIFY(!visible("dlg.windcave.buttons"));
        QVERIFY(!visible("dlg.windcave.B1"));
        window->shoot(QString("windcave_progress_plain_%1").arg(dark ? "dark" : "light"));
        link->close();
        QTRY_VERIFY(!visible("dlg.windcave"));
    }

    void oneButtonOnly()
    {
        WindcaveProgress progress;
        progress.show("PRESENT CARD", std::nullopt, QString("CANCEL"), std::nullopt);
        const auto link = open(&progress, true);
        QTRY_VERIFY(visible("dlg.windcave"));
        QVERIFY(visible("dlg.windcave.B1"));
        QVERIFY(!visible("dlg.windcave.B2"));
        // The recovery's dialog goes with a tap beside it.
        window->tapOutside();
        QTRY_VERIFY(!visible("dlg.windcave"));
    }
};

QTEST_MAIN(WindcaveProgressUiTest)
#include "tst_windcave_progress_ui.moc"
