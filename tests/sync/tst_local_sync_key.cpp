// A member's key entry, against a cluster head on loopback (a terminal of its
// own, so the two keep their own settings).
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "state/LocalSyncKeyModel.h"
#include "state/relay/RelayClient.h"
#include "support/TerminalDriverProcess.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/RelayKey.h"
#include "sync/ui/LocalSyncKey.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestLocalSyncKey : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    GlobalStateController *state = nullptr;

    static QString stored() { return Pref::getPref("local_sync_key", QString()); }
    void point(const QString &endpoint, const QString &key)
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("local_sync_endpoint", endpoint));
        runTask(Pref::setPref("local_sync_key", key));
    }
    // "ABCDEFGH..." as staff might type it off the head's screen.
    static QString typedLoosely(const QString &key)
    {
        QString out;
        for (int i = 0; i < key.size(); ++i) {
            if (i > 0 && i % 4 == 0) out += (i % 8 == 0) ? QStringLiteral(" - ") : QStringLiteral("  ");
            out += key.at(i).toLower();
        }
        return u' ' + out + u' ';
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.01);
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        state = Get::find<GlobalStateController>();
    }
    void cleanup()
    {
        state = nullptr;
        env.reset();
    }

    void noKeyStoresNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks and dashes only") << QString(" - -  ");
        QTest::newRow("one character short") << RelayKey::generate().left(RelayKey::kLength - 1);
        QTest::newRow("one character long") << RelayKey::generate() + "0";
        QTest::newRow("a letter outside the alphabet") << "U" + RelayKey::generate().mid(1);
    }
    void noKeyStoresNothing()
    {
        QFETCH(QString, typed);
        const QString before = RelayKey::generate();
        runTask(Pref::setPref("local_sync_key", before));
        LocalSyncKeyModel model(state);
        QVERIFY(!runTask(model.save(typed)));
        QCOMPARE(stored(), before);
        QCOMPARE(model.message(), QString("This is not a Local Sync Key"));
    }

    void pageShowsRefusalThenStoresTheTypedKeyAndReconnects_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pageShowsRefusalThenStoresTheTypedKeyAndReconnects()
    {
        QFETCH(bool, dark);
        runTask(state->setTheme(dark));
        const QString theme = dark ? "dark" : "light";
        const QString key = RelayKey::generate();
        QTemporaryDir headDir;
        TerminalDriverProcess head(headDir.path(), {"--head", "--key", key});
        const nlohmann::ordered_json ready = head.start();
        QVERIFY(ready.value("relayPort", 0) != 0);
        const QString relay = QStringLiteral("ws://127.0.0.1:%1").arg(ready.value("relayPort", 0));
        point(relay, RelayKey::generate());  // the head's previous key
        runTask(state->loacSyncInit());
        QTRY_VERIFY(state->relay().keyRefused());

        LocalSyncKey page(state);
        page.resize(1280, 800);
        page.show();
        auto *endpoint = page.findChild<QLabel *>("localSyncKey.endpoint");
        auto *field = page.findChild<QLineEdit *>("localSyncKey.field");
        auto *save = page.findChild<TouchButton *>("localSyncKey.save");
        auto *message = page.findChild<QLabel *>("localSyncKey.message");
        QVERIFY(endpoint && field && save && message);
        QCOMPARE(page.findChild<QLabel *>("localSyncKey.title.text")->text(), QString("Local Sync Key"));
        QCOMPARE(endpoint->text(), relay);
        QTRY_COMPARE(message->text(), QString("The cluster head refused this key"));
        QVERIFY(message->isVisible());
        shoot(&page, "localSyncKey-refused-" + theme);

        // A mistyped key is refused by the page and not stored.
        QTest::keyClicks(field, key.left(20));
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(message->text(), QString("This is not a Local Sync Key"));
        shoot(&page, "localSyncKey-notAKey-" + theme);
        QVERIFY(stored() != key);

        field->setText(typedLoosely(key));
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(stored(), key);
        QTRY_VERIFY(state->isLocalSyncConnected());
        QVERIFY(!state->relay().keyRefused());
        QTRY_VERIFY(message->isHidden());
        QTRY_COMPARE(field->text(), QString());
        shoot(&page, "localSyncKey-connected-" + theme);
    }
};

QTEST_MAIN(TestLocalSyncKey)
#include "tst_local_sync_key.moc"
