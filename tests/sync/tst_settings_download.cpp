// The settings down-sync against the fake back-end.
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"

#include <QTest>

class SettingsDownloadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SyncController> controller;

    static QString path() { return FakeBackend::api("pref"); }
    static Json answer(const Json &prefdata, const Json &time = Json("1718000000"))
    {
        Json body = {{"data", {{"prefdata", prefdata}}}};
        body["lastUpdatedTime"] = time;
        return body;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        controller = std::make_unique<SyncController>();
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        runTask(Pref::setPref("MAIN_TERMINAL", "local"));
        runTask(Pref::setPref("untouched", "kept"));
    }
    void cleanup()
    {
        controller.reset();
        backend.reset();
        env.reset();
    }

    void writesTextsAndBooleansAsSentInOrder()
    {
        runTask(Pref::setPref("PREF_TIME", "1700000000"));
        Json prefdata = Json::object();
        prefdata["shopName"] = "Harbour Café";
        prefdata["MAIN_TERMINAL"] = "from cloud";
        prefdata["TIP_ENABLED"] = true;
        prefdata["flag_text"] = "true";
        prefdata["SYNC_DURATION"] = 15;  // a number is not written
        prefdata["nothing"] = nullptr;
        prefdata["STAFF_ID"] = "9";  // straight into the store, like any other key
        prefdata["HOST_API"] = "https://elsewhere.example";  // a deployment key stays local
        prefdata["FULL_SYNC_INCOMPLETE"] = true;  // so does this terminal's own sync state
        backend->serve(path(), answer(prefdata));
        QVERIFY(runTask(controller->downSyncs().prefDownSync()));

        const auto requests = backend->requestsTo(path());
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].query.queryItemValue("timestamp"), QString("1700000000"));
        QCOMPARE(requests[0].query.queryItemValue("terminalId"), QString("7"));

        QCOMPARE(Pref::getPref("shopName"), QString("Harbour Café"));
        QCOMPARE(Pref::getPrefJson("TIP_ENABLED"), std::optional<Json>(true));
        QCOMPARE(Pref::getPrefJson("flag_text"), std::optional<Json>("true"));
        QCOMPARE(Pref::getPref("MAIN_TERMINAL"), QString("local"));
        QVERIFY(!Pref::getPrefJson("SYNC_DURATION"));
        QVERIFY(!Pref::getPrefJson("nothing"));
        QCOMPARE(Pref::getPref("STAFF_ID"), QString("9"));
        QVERIFY(Pref::getPref("HOST_API") != QString("https://elsewhere.example"));
        QVERIFY(!Pref::getPrefJson("FULL_SYNC_INCOMPLETE"));
        QCOMPARE(Pref::getPref("untouched"), QString("kept"));
        const QStringList keys = Pref::getPreferenceValues();
        QVERIFY(keys.indexOf("shopName") < keys.indexOf("TIP_ENABLED"));
        QCOMPARE(Pref::getPref("PREF_TIME"), QString("1718000000"));
        QCOMPARE(Pref::getPrefBool("PREFDOWN"), true);
    }

    void failuresLeaveTheMarksAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no data") << "no data";
        QTest::newRow("prefdata not an object") << "list";
        QTest::newRow("500") << "500";
        QTest::newRow("HTML") << "html";
    }
    void failuresLeaveTheMarksAlone()
    {
        QFETCH(QString, kind);
        if (kind == "no data") backend->serve(path(), Json{{"lastUpdatedTime", "1718000000"}});
        else if (kind == "list") backend->serve(path(), answer(Json::array({"a"})));
        else if (kind == "500") backend->fail(path(), FakeBackend::Failure::Status500);
        else backend->fail(path(), FakeBackend::Failure::Html);
        QVERIFY(!runTask(controller->downSyncs().prefDownSync()));  // the full sync names it
        QCOMPARE(backend->requestsTo(path()).size(), 1);
        QCOMPARE(DownSyncCalls::getLastSyncTime("PREF_TIME"), QString("0"));
        QVERIFY(!Pref::getPrefJson("PREFDOWN"));
    }

    void emptySettingsStillMoveTheTime_data()
    {
        QTest::addColumn<QString>("time");  // as JSON text
        QTest::addColumn<QString>("stored");
        QTest::newRow("text") << R"("1718000000")" << "1718000000";
        QTest::newRow("number") << "1718000001" << "1718000001";
        QTest::newRow("absent") << "null" << "0";
    }
    void emptySettingsStillMoveTheTime()
    {
        QFETCH(QString, time);
        QFETCH(QString, stored);
        backend->serve(path(), answer(Json::object(), Json::parse(time.toStdString())));
        QVERIFY(runTask(controller->downSyncs().prefDownSync()));
        QCOMPARE(DownSyncCalls::getLastSyncTime("PREF_TIME"), stored);
        QCOMPARE(Pref::getPrefBool("PREFDOWN"), true);
        QCOMPARE(Pref::getPref("untouched"), QString("kept"));
    }
};

QTEST_GUILESS_MAIN(SettingsDownloadTest)
#include "tst_settings_download.moc"
