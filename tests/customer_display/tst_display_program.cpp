// The display's own program, started offscreen on a container that names
// loopback peers: it joins the event server and the head's relay the
// container names, shows what a till sends on either, and, with a relay
// address stored, runs no search of the network.
#include "DisplayFixture.h"
#include "events/CustomerDisplayMessages.h"
#include "platform/RelayKey.h"
#include "shell/Pref.h"
#include "support/DisplayProgram.h"
#include "support/SocketIoPeer.h"
#include "support/RelayHead.h"
#include "sync/ClusterHeadServer.h"

#include <QTest>

using displaytest::Json;
using displaytest::line;

class TestDisplayProgram : public QObject {
    Q_OBJECT
    SocketIoPeer peer;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { peer.stop(); }

    void joinsWhatItsContainerNames()
    {
        TestEnv env;
        RelayHead head;  // makes the head's key
        const QString key = ClusterHeadServer::key();
        const Json settings{{"KEY", "8080"}, {"HOST_EVENT_SERVER", peer.url().toString().toStdString()},
            {"ADDRESS", head.endpoint().toStdString()}, {"local_sync_key", key.toStdString()}};
        DisplayProgram display;
        QVERIFY(display.start(settings));
        const QString &log = display.log();

        QTRY_COMPARE_WITH_TIMEOUT(head.memberCount(), 1, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("event server connected")), qPrintable(log), 20000);

        head.sendToAll(QStringLiteral("CUSTOMER_DISPLAY_REFRESH"),
            CustomerDisplayMessages::cart(Json::array({line("Tea", 3, 1), line("Pie", 2, 1)}), QStringLiteral("8080")));
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("cart of 2 lines")), qPrintable(log), 10000);

        SocketIoControl control(peer.url());
        QVERIFY(control.waitConnected());
        QVERIFY(control.say(QStringLiteral("8080"), CustomerDisplayMessages::cart(Json::array({line("Tea", 3, 1)}), QStringLiteral("8080"))));
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("cart of 1 lines")), qPrintable(log), 10000);

        QTest::qWait(200);
        QVERIFY2(!log.contains(QStringLiteral("Progress for host discovery")), qPrintable(log));
        QVERIFY2(!log.contains(key), "the relay key reached the log");
    }
};

QTEST_GUILESS_MAIN(TestDisplayProgram)
#include "tst_display_program.moc"
