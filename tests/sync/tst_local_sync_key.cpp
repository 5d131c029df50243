// A member's key entry, against a stand-in head on loopback that asks for a key.
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"
#include "shell/GlobalStateController.h"
#include "shell/Pref.h"
#include "shell/relay/RelayClient.h"
#include "support/StandInHead.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/LocalSyncKeyModel.h"
#include "sync/RelayKey.h"
#include "sync/ui/LocalSyncKey.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestLocalSyncKey : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    GlobalStateController *state = nullptr;

    static QString stored() { return Pref::getPref("local_sync_key", QString()); }
    void point(const StandInHead &head, const QString &key)
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("local_sync_endpoint", head.endpoint()));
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
        StandInHead head(key);
        point(head, RelayKey::generate());  // the head's previous key
        runTask(state->loacSyncInit());
        QTRY_VERIFY(head.upgradesRefused() >= 1);

        LocalSyncKey page(state);
        page.resize(1280, 800);
        page.show();
        auto *endpoint = page.findChild<QLabel *>("localSyncKey.endpoint");
        auto *field = page.findChild<QLineEdit *>("localSyncKey.field");
        auto *save = page.findChild<TouchButton *>("localSyncKey.save");
        auto *message = page.findChild<QLabel *>("localSyncKey.message");
        QVERIFY(endpoint && field && save && message);
        QCOMPARE(page.findChild<QLabel *>("localSyncKey.title.text")->text(), QString("Local Sync Key"));
        QCOMPARE(endpoint->text(), head.endpoint());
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
        QVERIFY(head.upgradesAccepted() >= 1);
        QTRY_VERIFY(message->isHidden());
        QCOMPARE(field->text(), QString());
        shoot(&page, "localSyncKey-connected-" + theme);
    }
};

QTEST_MAIN(TestLocalSyncKey)
#include "tst_local_sync_key.moc"
