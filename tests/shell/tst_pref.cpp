#include "platform/Clock.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "shell/PreferenceControllder.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using Json = nlohmann::ordered_json;

class TestPref : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static SettingsFile &store() { return Get::find<PreferenceControllder>()->store(); }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void getPrefReadsOnlyTexts_data()
    {
        QTest::addColumn<QString>("stored");  // JSON text, or empty for a missing key
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << "" << "x";
        QTest::newRow("text") << R"("abc")" << "abc";
        QTest::newRow("empty text") << R"("")" << "";
        QTest::newRow("boolean") << "true" << "x";
        QTest::newRow("number") << "7" << "x";
        QTest::newRow("list") << "[1,2]" << "x";
    }
    void getPrefReadsOnlyTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        if (!stored.isEmpty()) runTask(store().set("K", Json::parse(stored.toStdString())));
        QCOMPARE(Pref::getPref("K", "x"), expected);
        // The strict reader gives the default for a wrong type too, never an error.
        QCOMPARE(Pref::getPrefDef("K", "x"), expected);
    }

    void getPrefBool_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("expectedStrict");
        QTest::newRow("missing, default false") << "" << false << false << false;
        QTest::newRow("missing, default true") << "" << true << true << true;
        QTest::newRow("true") << "true" << false << true << true;
        QTest::newRow("false over default true") << "false" << true << false << false;
        QTest::newRow("text True") << R"("True")" << false << true << false;
        QTest::newRow("text TRUE") << R"("TRUE")" << false << true << false;
        QTest::newRow("text yes") << R"("yes")" << true << false << true;
        QTest::newRow("text 1") << R"("1")" << true << false << true;
        QTest::newRow("number") << "1" << true << true << true;
    }
    void getPrefBool()
    {
        QFETCH(QString, stored);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        QFETCH(bool, expectedStrict);
        if (!stored.isEmpty()) runTask(store().set("B", Json::parse(stored.toStdString())));
        QCOMPARE(Pref::getPrefBool("B", defaultValue), expected);
        QCOMPARE(Pref::getPrefBoolDef("B", defaultValue), expectedStrict);
    }

    void writesAreVisibleAtOnceAndSurviveARestart()
    {
        auto pending = Pref::setPref("TERMINAL_ID", "42");
        QCOMPARE(Pref::getPref("TERMINAL_ID", "0"), QString("42"));  // before the disk write
        runTask(std::move(pending));
        runTask(Pref::setPrefBool("AUTO_LOCK_SCREEN", true));
        runTask(Pref::setPrefJson("TABLE_MAP", Json::parse(R"([{"a":1},"b",[2.5]])")));
        runTask(Pref::setPrefJson("CONF", Json::parse(R"({"x":{"y":null}})")));
        runTask(Pref::removePref("NEVER_THERE"));
        env->restart();
        QCOMPARE(Pref::getPref("TERMINAL_ID", "0"), QString("42"));
        QCOMPARE(Pref::getPrefBool("AUTO_LOCK_SCREEN"), true);
        QCOMPARE(Pref::getPrefJson("TABLE_MAP")->dump(), std::string(R"([{"a":1},"b",[2.5]])"));
        QCOMPARE(Pref::getPrefJson("CONF")->dump(), std::string(R"({"x":{"y":null}})"));
        QCOMPARE(Pref::getPreferenceValues(), (QStringList{"TERMINAL_ID", "AUTO_LOCK_SCREEN", "TABLE_MAP", "CONF"}));
    }

    void settingsFileIsOwnerOnly()
    {
        runTask(Pref::setPref("TOKEN", "secret"));
        const QFileInfo info(env->settingsPath());
        QVERIFY(info.exists());
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void removeAndClearAll()
    {
        QVERIFY(Pref::getPreferenceValues().isEmpty());
        runTask(Pref::setPref("A", "1"));
        runTask(Pref::setPref("TERMINAL_ID", "5"));
        runTask(Pref::removePref("A"));
        QCOMPARE(Pref::getPreferenceValues(), QStringList{"TERMINAL_ID"});
        runTask(Pref::clearAll());
        QCOMPARE(Pref::getPref("TERMINAL_ID", "0"), QString("0"));
        env->restart();
        QVERIFY(Pref::getPreferenceValues().isEmpty());
    }

    void damagedFileStartsEmptyAndIsKeptAside()
    {
        runTask(Pref::setPref("TERMINAL_ID", "42"));
        env->restart();
        const QString path = env->settingsPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        file.resize(whole.size() / 2);  // a write cut short
        file.close();
        env->restart();
        QCOMPARE(Pref::getPref("TERMINAL_ID", "0"), QString("0"));
        const QString aside = Get::find<PreferenceControllder>()->store().damagedCopy();
        QVERIFY(!aside.isEmpty());
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), whole.left(whole.size() / 2));
        // The store works on: the next write makes a valid file again.
        runTask(Pref::setPref("TERMINAL_ID", "43"));
        env->restart();
        QCOMPARE(Pref::getPref("TERMINAL_ID", "0"), QString("43"));
    }

    void staffIdReachesTheCentralStateFirst()
    {
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        auto *state = Get::find<GlobalStateController>();
        QSignalSpy spy(state, &GlobalStateController::staffIdChanged);
        QString storedWhenNotified = "unset";
        connect(state, &GlobalStateController::staffIdChanged, this,
                [&] { storedWhenNotified = Pref::getPref("STAFF_ID", "none"); });
        runTask(Pref::setPref("STAFF_ID", "12"));
        QCOMPARE(state->staffId(), qint64(12));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(storedWhenNotified, QString("none"));
        QCOMPARE(Pref::getPref("STAFF_ID", ""), QString("12"));
        // Not a number: stored as given, the staff stays.
        runTask(Pref::setPref("STAFF_ID", "abc"));
        QCOMPARE(state->staffId(), qint64(12));
    }

    void batchIdCountsPerDay()
    {
        const qint64 day = QDateTime(QDate(2026, 12, 13), QTime(23, 59, 0)).toMSecsSinceEpoch();
        Clock::setFixedMs(day);
        QCOMPARE(runTask(Pref::getBatchId()), qint64(1));
        QCOMPARE(runTask(Pref::getBatchId()), qint64(2));
        QCOMPARE(runTask(Pref::getBatchId()), qint64(3));
        QCOMPARE(Pref::getPrefJson("13-12-2026")->dump(), std::string("3"));
        Clock::advanceMs(2 * 60 * 1000);  // past midnight
        QCOMPARE(runTask(Pref::getBatchId()), qint64(1));
        env->restart();
        QCOMPARE(runTask(Pref::getBatchId()), qint64(2));
    }

    void batchIdFromStoredValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("text 7") << R"("7")" << qint64(8);
        QTest::newRow("number 7") << "7" << qint64(8);
        QTest::newRow("unparsable text") << R"("seven")" << qint64(1);
        QTest::newRow("boolean") << "true" << qint64(1);
        QTest::newRow("real") << "7.5" << qint64(1);
    }
    void batchIdFromStoredValue()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, expected);
        Clock::setFixedMs(QDateTime(QDate(2026, 12, 14), QTime(9, 0)).toMSecsSinceEpoch());
        runTask(store().set("14-12-2026", Json::parse(stored.toStdString())));
        QCOMPARE(runTask(Pref::getBatchId()), expected);
    }

    void twoBatchIdsWithoutWaitingDiffer()
    {
        auto first = Pref::getBatchId();
        auto second = Pref::getBatchId();
        const qint64 a = runTask(std::move(first));
        const qint64 b = runTask(std::move(second));
        QCOMPARE(a, qint64(1));
        QCOMPARE(b, qint64(2));
    }

    // Many writes left to finish behind their callers, each waiting for the
    // disk, while the writer coalesces them: every one ends, nothing breaks.
    // The day's count in the file on disk, or -1 without one.
    qint64 dayCountOnDisk(const QString &day) const
    {
        QFile file(env->settingsPath());
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const Json parsed = Json::parse(file.readAll().toStdString(), nullptr, false);
        return parsed.is_object() && parsed.contains(day.toStdString()) ? parsed[day.toStdString()].get<qint64>() : -1;
    }

    // A count taken without waiting costs no file replace of its own: it
    // reaches the disk with the next write, when someone waits for the disk,
    // at close, or a little later on its own.
    void countTakenBehindReachesTheDiskLazily_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("another setting written") << "set";
        QTest::newRow("waited for the disk") << "persisted";
        QTest::newRow("closed") << "restart";
        QTest::newRow("left alone") << "wait";
    }
    void countTakenBehindReachesTheDiskLazily()
    {
        QFETCH(QString, then);
        Clock::setFixedMs(QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch());
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        QCOMPARE(runTask(Pref::getBatchId(false)), qint64(1));
        QCOMPARE(runTask(Pref::getBatchId(false)), qint64(2));
        QTest::qWait(100);
        QCOMPARE(dayCountOnDisk("15-12-2026"), qint64(-1));
        if (then == "set") runTask(Pref::setPref("STAFF_ID", "4"));
        if (then == "persisted") runTask(Pref::persisted());
        if (then == "restart") env->restart();
        if (then == "wait") QTRY_COMPARE_WITH_TIMEOUT(dayCountOnDisk("15-12-2026"), qint64(2), SettingsFile::kBehindDelayMs + 3000);
        QCOMPARE(dayCountOnDisk("15-12-2026"), qint64(2));
        QCOMPARE(runTask(Pref::getBatchId()), qint64(3));
    }

    void manyWritesBehindTheirCallers()
    {
        for (int i = 0; i < 3000; ++i) {
            (void)Pref::getBatchId(false);
            if (i % 50 == 0) QCoreApplication::processEvents();
        }
        runTask(Pref::persisted());
        QTest::qWait(50);  // a write resumed a second time would break by now
        QCOMPARE(runTask(Pref::getBatchId()), qint64(3001));
    }
};

QTEST_GUILESS_MAIN(TestPref)
#include "tst_pref.moc"
