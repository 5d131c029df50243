#include "platform/Get.h"
#include "shell/Pref.h"
#include "shell/PushNotice.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

using PushNotice::PushData;

class TestPushNotice : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    RecordingPushPlatform *push = nullptr;
    RecordingCallNotices *calls = nullptr;

    void record()
    {
        push = new RecordingPushPlatform();
        calls = new RecordingCallNotices();
        Get::put<PushPlatform>(push);
        Get::put<CallNoticeService>(calls);
    }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void messages_data()
    {
        QTest::addColumn<PushData>("data");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("extra");  // the notice's extra data as JSON

        const QString order = R"({"orderId":"W-1042","total":"23.50","lines":[{"name":"Pad Thai","qty":2}]})";
        QTest::newRow("an order") << PushData{{"encrypted", order}} << true << order;
        QTest::newRow("other keys beside it") << PushData{{"encrypted", order}, {"kind", "order"}} << true << order;
        QTest::newRow("an empty object") << PushData{{"encrypted", "{}"}} << true << "{}";
        QTest::newRow("no encrypted") << PushData{{"order", order}} << false << "";
        QTest::newRow("an empty map") << PushData{} << false << "";
        QTest::newRow("a JSON list") << PushData{{"encrypted", "[{\"orderId\":\"W-1\"}]"}} << false << "";
        QTest::newRow("a JSON text") << PushData{{"encrypted", "\"W-1042\""}} << false << "";
        QTest::newRow("not JSON") << PushData{{"encrypted", "{\"orderId\": \"W-1042\""}} << false << "";
        QTest::newRow("empty") << PushData{{"encrypted", ""}} << false << "";
    }
    void messages()
    {
        QFETCH(PushData, data);
        QFETCH(bool, shown);
        QFETCH(QString, extra);
        record();
        if (!shown) {
            // Said in the log, without the order's details.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Online-order push message .*no notice$"));
            QTest::failOnWarning(QRegularExpression("W-1"));
        }
        const auto error = runTask(PushNotice::firebaseMessagingBackgroundHandler(data));
        QCOMPARE(push->initialised, 1);
        QCOMPARE(error.has_value(), !shown);
        QCOMPARE(calls->notices.size(), shown ? 1 : 0);
        if (!shown) return;
        const CallNotice &n = calls->notices.first();
        const QJsonObject expected = QJsonDocument::fromJson(extra.toUtf8()).object();
        QCOMPARE(n.extra, expected);
        QCOMPARE(n.headers, expected);
        QCOMPARE(QUuid::fromString(n.id).version(), QUuid::Random);
        QCOMPARE(n.callerName, QString("Kovra Online Order"));
        QCOMPARE(n.appName, QString("Kovra"));
        QCOMPARE(n.handle, QString("0123456789"));
        QCOMPARE(n.type, 0);
        QCOMPARE(n.ringingMs, 30000);
        QCOMPARE(n.acceptText, QString("Accept"));
        QCOMPARE(n.declineText, QString("Decline"));
        QVERIFY(n.missedNotification);
        QCOMPARE(n.missedSubtitle, QString("Missed Order"));
        QCOMPARE(n.callbackText, QString("Open Order"));
        QCOMPARE(n.ringtone, QString("system_ringtone_default"));
        QCOMPARE(n.avatar, QString());  // none unless the deployment sets one
    }

    void twoMessagesGiveTwoNotices()
    {
        record();
        const PushData data{{"encrypted", R"({"orderId":"W-7"})"}};
        QVERIFY(!runTask(PushNotice::firebaseMessagingBackgroundHandler(data)));
        QVERIFY(!runTask(PushNotice::firebaseMessagingBackgroundHandler(data)));
        QCOMPARE(calls->notices.size(), 2);
        QVERIFY(calls->notices[0].id != calls->notices[1].id);
        QVERIFY(!QUuid::fromString(calls->notices[1].id).isNull());
    }

    void theAvatarIsADeploymentSetting()
    {
        record();
        QVERIFY(Config::deploymentSettingKeys().contains("CALL_NOTICE_AVATAR"));
        runTask(Pref::setPref("CALL_NOTICE_AVATAR", "https://images.example.test/order.png"));
        QVERIFY(!runTask(PushNotice::showCallkitIncoming("id-1", {{"encrypted", "{}"}})));
        QCOMPARE(calls->notices.first().avatar, QString("https://images.example.test/order.png"));
        QCOMPARE(calls->notices.first().id, QString("id-1"));
    }

    void withoutAPlatformNothingIsShown()
    {
        // This machine's services: nothing connects; the notice is one log line.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^No call notice on this platform for Kovra Online Order "));
        QVERIFY(!runTask(PushNotice::firebaseMessagingBackgroundHandler({{"encrypted", R"({"orderId":"W-9"})"}})));
    }
};

QTEST_MAIN(TestPushNotice)
#include "tst_push_notice.moc"
