// The admin-tools access code dialog over a navigator with a test-registered
// admin tools page.
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/Page.h"
#include "shifts/AdminCodePad.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ui/LoginInfoDialog.h"
#include "state/GlobalStateController.h"
#include "support/AskedTexts.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QTest>

class TestAdminCode : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Navigator> nav;
    ScriptedDialogHost *dialogs = nullptr;
    LoginInfoDialog *dialog = nullptr;

    void open(bool withAdminTools = true)
    {
        RouteTable table;
        table["/table"] = [](const QJsonObject &) -> QWidget * { return new Page("table"); };
        if (withAdminTools) table["/AdminTools"] = [](const QJsonObject &) -> QWidget * { return new Page("adminTools"); };
        nav->setRouteTable(std::move(table));
        ::spawn(nav->pushNamed("/table"), "test");
        dialog = new LoginInfoDialog();
        ::spawn(nav->showDialog(dialog), "test");
        QTest::qWait(1);
    }
    void press(const QString &keys)
    {
        for (const QChar c : keys) {
            const QString id = c == 'E' ? "admin.enter" : c == 'C' ? "admin.clear" : "admin.key." + QString(c);
            auto *key = nav->findChild<TouchButton *>(id);
            QVERIFY2(key, qPrintable(id));
            QTest::mouseClick(key, Qt::LeftButton);
        }
        QTest::qWait(5);
    }
    QStringList shown() const
    {
        return titledTexts(dialogs->asked);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
        nav = std::make_unique<Navigator>();
        nav->resize(1280, 800);
        nav->show();
    }
    void cleanup()
    {
        nav.reset();
        env.reset();
        Timing::setScale(0);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("code");  // the setting; empty: none set
        QTest::addColumn<QString>("keys");  // digits, "C" Clear, "E" Enter
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("left");  // the entry afterwards
        QTest::newRow("right code, no Enter needed") << "2468" << "2468" << true << "2468";
        QTest::newRow("fifth digit ignored") << "2468" << "24681" << true << "2468";
        QTest::newRow("wrong code") << "2468" << "2469" << false << "";
        QTest::newRow("Clear after three leaves two") << "2468" << "246C" << false << "24";
        QTest::newRow("Clear on nothing") << "2468" << "C" << false << "";
        QTest::newRow("Enter on nothing") << "2468" << "E" << false << "";
        QTest::newRow("Enter on three") << "2468" << "246E" << false << "";
        QTest::newRow("no code set") << "" << "0000" << false << "";
        QTest::newRow("no code set, Enter") << "" << "E" << false << "";
    }
    void entries()
    {
        QFETCH(QString, code);
        QFETCH(QString, keys);
        QFETCH(bool, opens);
        QFETCH(QString, left);
        if (!code.isEmpty()) runTask(Pref::setPref("ADMIN_ACCESS_CODE", code));
        open();
        press(keys);
        QTRY_COMPARE(nav->currentRouteName(), opens ? QString("/AdminTools") : QString());
        QCOMPARE(dialog->pad()->entered(), left);
        QCOMPARE(dialog->filledDots(), left.size());
        const bool refused = keys.endsWith('E') || (keys.size() >= 4 && !opens && !keys.contains('C'));
        QCOMPARE(shown(), refused ? QStringList{ShiftTexts::sorry + " / " + ShiftTexts::incorrectPin} : QStringList{});
    }

    // Back from the admin tools the dialog is there with four filled dots, and
    // "Enter" opens them again.
    void comingBackKeepsTheEntry()
    {
        runTask(Pref::setPref("ADMIN_ACCESS_CODE", "1357"));
        open();
        press("1357");
        QTRY_COMPARE(nav->currentRouteName(), QString("/AdminTools"));
        nav->pop();
        QTRY_VERIFY(nav->isDialogOpen());
        QCOMPARE(dialog->filledDots(), 4);
        shoot(nav.get(), "admin-code-after-admin-tools");
        press("E");
        QTRY_COMPARE(nav->currentRouteName(), QString("/AdminTools"));
        QVERIFY(dialogs->asked.empty());
    }

    void anErrorDuringTheCheckWarns()
    {
        runTask(Pref::setPref("ADMIN_ACCESS_CODE", "1357"));
        open(false);  // the admin tools cannot open
        press("1357");
        QTRY_COMPARE(shown(), QStringList{ShiftTexts::warning + " / " + ShiftTexts::invalidPin});
        QVERIFY(nav->isDialogOpen());
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        open();
        press("13");
        shoot(nav.get(), dark ? "admin-code-dark" : "admin-code-light");
    }
};

QTEST_MAIN(TestAdminCode)
#include "tst_admin_code.moc"
