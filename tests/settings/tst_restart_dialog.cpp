// The restart dialog that a cluster-head announcement opens: its countdown,
// "Cancel", a dismissal, and the exit with code 0 through AppExit (once at
// the real 1 s period).
#include "events/RemoteCommands.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "settings/RestartDialogState.h"
#include "settings/ui/RestartDialog.h"
#include "settings/ui/SettingsScreens.h"
#include "shell/Pref.h"
#include "shell/ui/ScreenRegistry.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

namespace {
// Ticks that never come while a test looks.
constexpr double kFrozen = 1000.0;
}  // namespace

class TestRestartDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;
    RecordingExit *exits = nullptr;

    QWidget *dialog() const { return ui->find<QWidget>(QStringLiteral("dlg.restart")); }
    QString countdown() const
    {
        auto *label = ui->find<QLabel>(QStringLiteral("dlg.restart.countdown"));
        return label ? label->text() : QString();
    }
    void open()
    {
        RestartDialogTools().openRestartDialog();
        QTRY_VERIFY(dialog() && dialog()->isVisible());
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        exits = static_cast<RecordingExit *>(Get::put<AppExit>(new RecordingExit()));
        ui = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
    }

    // What the settings' screens register is what the announcement finds.
    void aClusterHeadAnnouncementOpensIt()
    {
        ScreenRegistry screens;
        registerSettingsScreens(screens);
        screens.putWindowSeams();
        Timing::setScale(kFrozen);
        runTask(Pref::setPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("7")));
        RemoteCommands commands;
        commands.onClusterHead({{"cluster_head", 3}, {"ip", "192.168.1.20"}});
        QTRY_VERIFY(dialog() && dialog()->isVisible());
        QCOMPARE(countdown(), QString("The App will be closed in 5 seconds"));
    }

    void cancelAtTwoSecondsKeepsTheProgramRunning()
    {
        Timing::setScale(0.01);
        RestartDialogState state;
        QStringList seen;
        connect(&state, &ScreenController::changed, &state, [&] {
            seen << QString::number(state.countdown());
            if (state.countdown() == 2) state.cancel();
        });
        state.start();
        QTRY_COMPARE(seen, QStringList({"4", "3", "2"}));
        QVERIFY(!state.running());
        QVERIFY(exits->codes.isEmpty());
    }

    void cancelAndDismissCloseIt_data()
    {
        QTest::addColumn<bool>("cancel");  // else a tap beside it
        QTest::newRow("Cancel") << true;
        QTest::newRow("a tap beside it") << false;
    }
    void cancelAndDismissCloseIt()
    {
        QFETCH(bool, cancel);
        Timing::setScale(kFrozen);
        open();
        if (cancel) QVERIFY(ui->tap(QStringLiteral("dlg.restart.cancel")));
        else ui->tapOutside();
        // The dialog takes its countdown with it: no tick is left to end the process.
        QTRY_VERIFY(!dialog());
        QVERIFY(!ui->find<RestartDialogState>(QString()));
        QVERIFY(exits->codes.isEmpty());
    }

    void leftAloneItEndsTheProcessAfterFiveSeconds()
    {
        Timing::setScale(1.0);
        QStringList shown;
        QElapsedTimer clock;
        clock.start();
        open();
        auto *label = ui->find<QLabel>(QStringLiteral("dlg.restart.countdown"));
        shown << label->text().section(' ', 6, 6);
        QObject watch;  // the label as each tick leaves it
        connect(ui->find<RestartDialogState>(QString()), &ScreenController::changed, &watch,
            [&] { shown << label->text().section(' ', 6, 6); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(exits->codes, QList<int>{0}, 15000);
        QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(shown.mid(0, 5), QStringList({"5", "4", "3", "2", "1"}));
    }

    void looks_data() { addThemeRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        Timing::setScale(kFrozen);
        ui->setDark(dark);
        open();
        ui->shoot(dark ? "restart-dialog-dark" : "restart-dialog-light");
        QVERIFY(ui->tap(QStringLiteral("dlg.restart.cancel")));
        QTRY_VERIFY(!dialog());
    }
};

QTEST_MAIN(TestRestartDialog)
#include "tst_restart_dialog.moc"
