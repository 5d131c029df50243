// The update check against the fake back-end: the decision and what it keeps
// and deletes, manifests that are not what the service sends, no host, and
// never the account's token nor a file beyond the update folder.
#include "platform/Get.h"
#include "settings/UpdateCenter.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
nlohmann::json windowsManifest(qint64 versionCode, const QString &versionName)
{
    return {{"versionName", versionName.toStdString()}, {"downloadUrl", "https://updates.example/kovra.exe"}, {"changeLog", "Fixes"},
        {"sourceUrl", "https://updates.example/"}, {"versionCode", versionCode}, {"minSupport", 100}};
}

void serveManifest(FakeBackend &backend, const nlohmann::json &windows)
{
    backend.serveRaw(UpdateCenter::manifestPath, QByteArray::fromStdString(nlohmann::json{{"windows", windows}}.dump()), "application/json");
}

bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}
}  // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<QTemporaryDir> outside;  // what a link in the update folder points to
    QString folder;
    QString prefsPath;

    std::unique_ptr<MemoryProvider> memory() const { return std::make_unique<MemoryProvider>(prefsPath, folder); }
    // A file, a link to a file outside, and a sub-folder with a file of its own.
    void fillFolder()
    {
        QVERIFY(QDir().mkpath(folder + "/sub"));
        QVERIFY(writeFile(folder + "/kovra-2.4.0.exe"));
        QVERIFY(writeFile(folder + "/sub/kept.txt"));
        QVERIFY(writeFile(outside->path() + "/precious.txt"));
        QVERIFY(QFile::link(outside->path() + "/precious.txt", folder + "/link.txt"));
        QVERIFY(QFile::link(outside->path(), folder + "/folder-link"));
    }
    void checkFolder(bool deleted)
    {
        QCOMPARE(QFileInfo::exists(folder + "/kovra-2.4.0.exe"), !deleted);
        QCOMPARE(QFileInfo(folder + "/link.txt").isSymLink(), !deleted);
        QCOMPARE(QFileInfo(folder + "/folder-link").isSymLink(), !deleted);
        QVERIFY(QFileInfo::exists(folder + "/sub/kept.txt"));
        QVERIFY(QFileInfo::exists(outside->path() + "/precious.txt"));
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        outside = std::make_unique<QTemporaryDir>();
        folder = env->dir() + "/Downloads/Update Center/";
        prefsPath = env->dir() + "/shared_preferences.json";
    }
    void cleanup()
    {
        outside.reset();
        env.reset();
    }

    void decidesFromTheBuildNumber_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<qint64>("versionCode");
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("newer, nothing stored") << "120" << 121LL << "" << true << false << "2.4.1";
        QTest::newRow("newer, another version stored") << "120" << 121LL << "2.4.0" << true << true << "2.4.1";
        QTest::newRow("newer, the same version stored") << "120" << 121LL << "2.4.1" << true << false << "2.4.1";
        QTest::newRow("this build") << "121" << 121LL << "2.4.0" << false << true << "2.4.0";
        QTest::newRow("a later build") << "130" << 121LL << "" << false << true << "";
    }
    void decidesFromTheBuildNumber()
    {
        QFETCH(QString, build);
        QFETCH(qint64, versionCode);
        QFETCH(QString, stored);
        QFETCH(bool, newer);
        QFETCH(bool, deleted);
        QFETCH(QString, storedAfter);
        fillFolder();
        auto provider = memory();
        if (!stored.isEmpty()) runTask(provider->saveVersionInfoWindows(stored));
        CheckProvider check(*provider);
        QCOMPARE(runTask(check.checkWindowsUpdate(windowsManifest(versionCode, "2.4.1"), {"2.4", build})), newer);
        checkFolder(deleted);
        QCOMPARE(provider->getVersionInfoWindows().value_or(QString()), storedAfter);
        // Kept apart from the settings, and still there after a restart.
        QVERIFY(!Pref::getPrefJson(QStringLiteral("version_info")));
        provider.reset();
        QCOMPARE(memory()->getVersionInfoWindows().value_or(QString()), storedAfter);
    }

    // Through the service: one GET with no header of the account's, twice on
    // creation (at once and after the next frame), the answer true.
    void checksTheServiceWithoutTheToken()
    {
        FakeBackend backend;
        runTask(Pref::setPref(QStringLiteral("token"), QStringLiteral("secret-bearer")));
        runTask(Pref::setPref(UpdateCenter::hostSetting, backend.baseUrl()));
        QVERIFY(Config::deploymentSettingKeys().contains(UpdateCenter::hostSetting));
        serveManifest(backend, windowsManifest(121, "2.4.1"));
        UpdateCenter center({}, [] { return CheckProvider::Package{"2.4", "120"}; }, [] { return true; }, memory());
        QVERIFY(runTask(center.check()));
        QTRY_COMPARE(backend.requestsTo(UpdateCenter::manifestPath).size(), 2);
        for (const FakeBackend::Request &request : backend.requests()) {
            QCOMPARE(request.method, QString("GET"));
            QVERIFY(request.headerValues("Authorization").isEmpty());
            QVERIFY(!request.body.contains("secret-bearer"));
        }
        QCOMPARE(center.memory().getVersionInfoWindows(), std::optional<QString>("2.4.1"));
    }

    void anythingElseGivesFalseAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("logged");
        const auto without = [](const char *key) {
            nlohmann::json w = windowsManifest(121, "2.4.1");
            w.erase(key);
            return QByteArray::fromStdString(nlohmann::json{{"windows", w}}.dump());
        };
        const auto with = [](const char *key, nlohmann::json value) {
            nlohmann::json w = windowsManifest(121, "2.4.1");
            w[key] = std::move(value);
            return QByteArray::fromStdString(nlohmann::json{{"windows", w}}.dump());
        };
        QTest::newRow("minSupport missing") << without("minSupport") << 200 << "120" << true;
        QTest::newRow("versionCode a real") << with("versionCode", 121.0) << 200 << "120" << true;
        QTest::newRow("versionCode a text") << with("versionCode", "121") << 200 << "120" << true;
        QTest::newRow("versionName a number") << with("versionName", 241) << 200 << "120" << true;
        QTest::newRow("windows not an object") << QByteArray(R"({"windows":[1]})") << 200 << "120" << true;
        QTest::newRow("no windows") << QByteArray(R"({"android":{}})") << 200 << "120" << true;
        QTest::newRow("an array") << QByteArray("[]") << 200 << "120" << true;
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 200 << "120" << true;
        QTest::newRow("cut short") << QByteArray(R"({"windows":{"versionName":"2.4.1")") << 200 << "120" << true;
        QTest::newRow("server error") << with("minSupport", 100) << 500 << "120" << true;
        QTest::newRow("empty body") << QByteArray() << 200 << "120" << false;
        QTest::newRow("build number not whole") << with("minSupport", 100) << 200 << "12a" << true;
    }
    void anythingElseGivesFalseAndChangesNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, build);
        QFETCH(bool, logged);
        fillFolder();
        FakeBackend backend;
        runTask(Pref::setPref(UpdateCenter::hostSetting, backend.baseUrl()));
        backend.serveRaw(UpdateCenter::manifestPath, body, "application/json", status);
        runTask(MemoryProvider(prefsPath, folder).saveVersionInfoWindows("2.4.0"));
        LogCapture log;
        UpdateCenter center({}, [build] { return CheckProvider::Package{"2.4", build}; }, [] { return true; }, memory());
        QVERIFY(!runTask(center.check()));
        QCOMPARE(log.contains("Error in UpdateCenter.check: "), logged);
        checkFolder(false);
        QCOMPARE(center.memory().getVersionInfoWindows(), std::optional<QString>("2.4.0"));
    }

    void noUsableHostNoRequest_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("not set") << "";
        QTest::newRow("plain http off this machine") << "http://updates.example";
        QTest::newRow("not an address") << "updates";
    }
    void noUsableHostNoRequest()
    {
        QFETCH(QString, host);
        FakeBackend backend;
        runTask(Pref::setPref(UpdateCenter::hostSetting, host));
        UpdateCenter center({}, [] { return CheckProvider::Package{"2.4", "120"}; }, [] { return true; }, memory());
        QVERIFY(!runTask(center.check()));
        QVERIFY(backend.requests().isEmpty());
    }

    void anUnmountedContextGivesFalse()
    {
        FakeBackend backend;
        runTask(Pref::setPref(UpdateCenter::hostSetting, backend.baseUrl()));
        serveManifest(backend, windowsManifest(121, "2.4.1"));
        UpdateCenter center({}, [] { return CheckProvider::Package{"2.4", "120"}; }, [] { return false; }, memory());
        QVERIFY(!runTask(center.check()));
        QVERIFY(!center.memory().getVersionInfoWindows());
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
