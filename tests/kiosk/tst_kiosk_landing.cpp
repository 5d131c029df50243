// The landing's pictures: the back-end's answer read strictly, the stored
// copy kept through bad answers and restarts, and the fallback to it.
#include "kiosk/LandingImages.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QTest>

namespace {
const QString kImages = QStringLiteral("KIOSK_IMAGES");

Json goodAnswer()
{
    return Json{{"data", Json::array({Json{{"id", 7}, {"path", "http://127.0.0.1:1/a.png"}, {"metadata", "{\"text\":\"Fresh Burgers\"}"},
                                          {"is_delete", 0}, {"type", nullptr}},
                             Json{{"id", 8}, {"path", "http://127.0.0.1:1/b.png"}}})},
        {"extra", "ignored"}};
}

std::vector<qint64> ids(const std::optional<std::vector<KioskImage>> &list)
{
    std::vector<qint64> out;
    if (list)
        for (const KioskImage &i : *list) out.push_back(i.id.value_or(-1));
    return out;
}
}  // namespace

class TestKioskLanding : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    QString path;

    void startTerminal() { Get::putReplaceable(new SyncController()); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        path = FakeBackend::api(QStringLiteral("kiosk_images"));
        startTerminal();
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        backend.reset();
        env.reset();
    }

    void rotationPeriod_data()
    {
        QTest::addColumn<QVariant>("stored");  // invalid: unset
        QTest::addColumn<int>("seconds");
        QTest::newRow("unset") << QVariant() << 60;
        QTest::newRow("5") << QVariant("5") << 5;
        QTest::newRow("0") << QVariant("0") << 0;
        QTest::newRow("-3") << QVariant("-3") << -3;
        QTest::newRow("not whole") << QVariant("2.5") << 0;
        QTest::newRow("text") << QVariant("fast") << 0;
    }
    void rotationPeriod()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, seconds);
        if (stored.isValid()) runTask(Pref::setPref("KiskImageRotationDuration", stored.toString()));
        QCOMPARE(LandingImages::rotationSeconds(), seconds);
    }

    void headlineLines_data()
    {
        QTest::addColumn<QVariant>("metadata");  // invalid: none
        QTest::addColumn<QString>("lineOne");
        QTest::addColumn<QString>("lineTwo");
        QTest::newRow("two words") << QVariant("{\"text\":\"Fresh Burgers\"}") << "FRESH" << "BURGERS";
        QTest::newRow("two blanks, second line trimmed") << QVariant("{\"text\":\"Hot  Coffee \"}") << "HOT" << "COFFEE";
        QTest::newRow("the rest on line two") << QVariant("{\"text\":\"Try our new wraps\"}") << "TRY" << "OUR NEW WRAPS";
        QTest::newRow("one word, small") << QVariant("{\"text\":\"deals\"}") << "DEALS" << "";
        QTest::newRow("empty text") << QVariant("{\"text\":\"\"}") << "" << "";
        QTest::newRow("no metadata") << QVariant() << "" << "";
        QTest::newRow("no text key") << QVariant("{\"title\":\"x\"}") << "" << "";
        QTest::newRow("not JSON") << QVariant("{text") << "" << "";
        QTest::newRow("not an object") << QVariant("[\"a b\"]") << "" << "";
        QTest::newRow("text a number") << QVariant("{\"text\":5}") << "" << "";
        QTest::newRow("text a list") << QVariant("{\"text\":[\"a b\"]}") << "" << "";
    }
    void headlineLines()
    {
        QFETCH(QVariant, metadata);
        QFETCH(QString, lineOne);
        QFETCH(QString, lineTwo);
        KioskImage image;
        if (metadata.isValid()) image.metadata = metadata.toString();
        QCOMPARE(LandingImages::headline(image), (LandingImages::Headline{lineOne, lineTwo}));
    }

    void goodAnswerIsReturnedAndStored()
    {
        backend->serve(path, goodAnswer());
        const std::optional<std::vector<KioskImage>> list = runTask(LandingImages::getSelfKioskImages());
        QCOMPARE(ids(list), (std::vector<qint64>{7, 8}));
        QCOMPARE(*list->front().metadata, QString("{\"text\":\"Fresh Burgers\"}"));
        QVERIFY(!list->back().metadata);
        // The answer is stored as it came, and reads back as the same list.
        QVERIFY(jsonDecode(Pref::getPref(kImages), "stored") == goodAnswer());
        QCOMPARE(ids(LandingImages::stored()), (std::vector<qint64>{7, 8}));
    }

    // A bad answer after a good one: a log line, nothing stored, the good
    // pictures still shown, also after a restart.
    void badAnswerKeepsTheGoodPicturesThroughARestart_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("mime");
        QTest::addColumn<int>("status");
        QTest::newRow("html") << QByteArray("<html><body>Bad gateway</body></html>") << QByteArray("text/html") << 200;
        QTest::newRow("500") << QByteArray("{\"message\":\"boom\"}") << QByteArray("application/json") << 500;
        QTest::newRow("not an object") << QByteArray("[1,2]") << QByteArray("application/json") << 200;
        QTest::newRow("data not a list") << QByteArray("{\"data\":\"x\"}") << QByteArray("application/json") << 200;
        QTest::newRow("entry not an object") << QByteArray("{\"data\":[{\"id\":1},5]}") << QByteArray("application/json") << 200;
        QTest::newRow("id a text") << QByteArray("{\"data\":[{\"id\":\"1\"}]}") << QByteArray("application/json") << 200;
        QTest::newRow("metadata an object") << QByteArray("{\"data\":[{\"metadata\":{\"text\":\"A\"}}]}") << QByteArray("application/json") << 200;
    }
    void badAnswerKeepsTheGoodPicturesThroughARestart()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, mime);
        QFETCH(int, status);
        backend->serve(path, goodAnswer());
        QVERIFY(runTask(Get::find<SyncController>()->kioskImages()));
        const QString good = Pref::getPref(kImages);

        backend->serveRaw(path, body, mime, status);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: "));
        QVERIFY(!runTask(Get::find<SyncController>()->kioskImages()));
        QCOMPARE(Pref::getPref(kImages), good);
        QCOMPARE(ids(runTask(LandingImages::getSelfKioskImages())), (std::vector<qint64>{7, 8}));

        env->restart();
        startTerminal();
        QCOMPARE(Pref::getPref(kImages), good);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: "));
        QCOMPARE(ids(runTask(LandingImages::getSelfKioskImages())), (std::vector<qint64>{7, 8}));
    }

    // No list in the answer, or an empty one: a plain landing, stored as such.
    void answerWithoutPicturesGivesAnEmptyList_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("no data") << "{}";
        QTest::newRow("null data") << "{\"data\":null}";
        QTest::newRow("empty list") << "{\"data\":[]}";
    }
    void answerWithoutPicturesGivesAnEmptyList()
    {
        QFETCH(QString, body);
        backend->serveRaw(path, body.toUtf8(), "application/json");
        const std::optional<std::vector<KioskImage>> list = runTask(LandingImages::getSelfKioskImages());
        QVERIFY(list);
        QVERIFY(list->empty());
        QVERIFY(!Pref::getPref(kImages).isEmpty());
    }

    // A failed request and nothing usable stored: the landing has no list.
    void noAnswerAndNothingStoredGivesNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("unset") << "";
        QTest::newRow("not JSON") << "{oops";
        QTest::newRow("entry not an object") << "{\"data\":[3]}";
    }
    void noAnswerAndNothingStoredGivesNone()
    {
        QFETCH(QString, stored);
        if (!stored.isEmpty()) runTask(Pref::setPref(kImages, stored));
        backend->fail(path, FakeBackend::Failure::Status500);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: no answer"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("landing pictures: "));
        QVERIFY(!runTask(LandingImages::getSelfKioskImages()));
        QCOMPARE(Pref::getPref(kImages), stored);
    }
};

QTEST_MAIN(TestKioskLanding)
#include "tst_kiosk_landing.moc"
