// The display application as its entry point builds it: the window with its
// title, the code settled and kept across a restart, and the tray menu whose
// "Exit" ends the process with code 0.
#include "customer_display/DisplayConnection.h"
#include "customer_display/DisplaySettings.h"
#include "customer_display/ui/MyApp.h"
#include "customer_display/ui/ProductScreenCustomer.h"
#include "platform/AppExit.h"
#include "platform/Get.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>

using namespace customer_display;

class TestDisplayApp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsKeepsItsCodeAndExits()
    {
        TestEnv env;
        const QString container = QDir(env.dir()).filePath(QStringLiteral("cus_dis.json"));
        QString code;
        {
            MyApp app(container);
            app.connection().setSearch({[] { return QString(); }});
            app.start();
            QVERIFY(QTest::qWaitForWindowExposed(&app.screen()));
            QCOMPARE(app.screen().windowTitle(), QStringLiteral("Customer Display"));
            // The whole screen, by its own geometry: an X display with no
            // window manager gives it no more than it asks for.
            const QRect whole = app.screen().screen()->geometry();
            QTRY_COMPARE(app.screen().geometry(), whole);
            QVERIFY(app.screen().isFullScreen());
            // A double tap on the pictures gives the screen back, centred; another takes it again.
            QWidget *pictures = app.screen().carousel();
            QTest::mouseDClick(pictures, Qt::LeftButton, {}, pictures->rect().center());
            QTRY_VERIFY(!app.screen().isFullScreen());
            QTRY_VERIFY(app.screen().geometry() != whole);
            QCOMPARE(app.screen().geometry().center(), app.screen().screen()->availableGeometry().center());
            QTest::mouseDClick(pictures, Qt::LeftButton, {}, pictures->rect().center());
            QTRY_COMPARE(app.screen().geometry(), whole);
            code = app.connection().id();
            QVERIFY(!code.isEmpty() && code.size() <= 7);
            QCOMPARE(code, QString::number(code.toUInt()));
            QVERIFY(app.trayMenu());
            QStringList entries;
            for (QAction *action : app.trayMenu()->actions()) entries << action->text();
            QCOMPARE(entries, QStringList({"Show", "Hide", "Exit"}));
            auto *exit = Get::put<AppExit>(new RecordingExit());
            app.trayMenu()->actions().at(2)->trigger();
            QCOMPARE(static_cast<RecordingExit *>(exit)->codes, QList<int>{0});
            app.settings().flushNow();
        }
        // A restart: a fresh locator and the same container.
        Get::reset();
        MyApp again(container);
        again.connection().setSearch({[] { return QString(); }});
        again.start();
        QCOMPARE(again.connection().id(), code);
    }
};

QTEST_MAIN(TestDisplayApp)
#include "tst_display_app.moc"
