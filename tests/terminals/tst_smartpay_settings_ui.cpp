// The SmartPay pairing page on screen, under the real route table, against a
// fake service on loopback: where "Pair" leads for an empty key, a refused
// key and a pairing.
#include "app/Route.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "support/AskedTexts.h"
#include "support/FakeSmartPay.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "terminals/ui/SmartPaySettings.h"

#include <QLineEdit>
#include <QTest>

class TestSmartPaySettingsUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeSmartPay> service;
    ScriptedDialogHost *dialogs = nullptr;
    std::unique_ptr<Navigator> navigator;

    SmartPaySettings *open()
    {
        RouteTable routes = Route::route();
        // The plan itself is not what is tested here.
        routes[QStringLiteral("/table")] = [](const QJsonObject &) -> QWidget * { return new QWidget(); };
        navigator = std::make_unique<Navigator>();
        navigator->resize(1280, 800);
        navigator->setRouteTable(routes);
        spawn(navigator->pushNamed("/SmartPaySettings"), "test");
        if (!QTest::qWaitFor([&] { return navigator->currentRouteName() == "/SmartPaySettings"; })) return nullptr;
        navigator->show();
        return qobject_cast<SmartPaySettings *>(navigator->topRoute());
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        service = std::make_unique<FakeSmartPay>();
        runTask(service->configure());
        dialogs = new ScriptedDialogHost();
        Get::put<DialogHost>(dialogs);
    }
    void cleanup()
    {
        navigator.reset();
        service.reset();
        env.reset();
    }

    void pairLeadsOn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty key: the settings hub") << "" << 0 << "/settings" << "Error!!! Please enter valid pairing key";
        QTest::newRow("refused: the page stays") << "BAD1" << 400 << "/SmartPaySettings" << "Error!!!";
        QTest::newRow("paired: the table plan") << "GOOD1" << 200 << "/table" << "Pairing Success";
    }
    void pairLeadsOn()
    {
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(QString, route);
        QFETCH(QString, title);
        if (status) service->answerPairing(key, status);
        SmartPaySettings *page = open();
        QVERIFY(page);
        auto *field = page->findChild<QLineEdit *>("smartPaySettings.key");
        auto *pair = page->findChild<TouchButton *>("smartPaySettings.pair");
        QVERIFY(field && pair);
        QCOMPARE(field->placeholderText(), QString("Enter a pairing key"));
        QTest::keyClicks(field, key);
        shoot(navigator.get(), QString("smartPaySettings-%1").arg(key.isEmpty() ? "empty" : key));
        QTest::mouseClick(pair, Qt::LeftButton);

        QTRY_VERIFY(!dialogs->asked.empty());
        QCOMPARE(askedTitle(dialogs->asked.front()), title);
        if (route == u"/settings") {
            // The hub belongs to the settings screens: opened when it is there, named as missing when not.
            QTRY_VERIFY(navigator->currentRouteName() == route || navigator->lastMissingRoute().name == route);
            QVERIFY(service->server().requests().isEmpty());
        } else {
            QTRY_COMPARE(navigator->currentRouteName(), route);
            QCOMPARE(service->server().requests().size(), 1);
        }
        QCOMPARE(Pref::getPref("smartConnectApiUUid", "none") != "none", status == 200);
    }
};

QTEST_MAIN(TestSmartPaySettingsUi)
#include "tst_smartpay_settings_ui.moc"
