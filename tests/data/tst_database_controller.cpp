#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "sales/TicketsObject.h"
#include "sales/windcaveDataStore.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"

#include "platform/Clock.h"
#include "shell/Pref.h"

#include <QSignalSpy>
#include <QTest>

using Json = nlohmann::ordered_json;

// Opening, wiping and the audit rows of the gateway, over a real store.
class TestDatabaseController : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    QString objDir() const { return QDir(env->dir()).filePath("obj"); }

    static std::vector<LoggerModel> rows(DatabaseController &db) { return testBoxes(db).loggerModel->getAll(); }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void readyOnlyOnceEveryBoxIsSet()
    {
        DatabaseController db;
        QVERIFY(!db.isDbReady());
        bool boxesSetWhenTold = false;
        connect(&db, &DatabaseController::isDbReadyChanged, this,
                [&] { boxesSetWhenTold = testBoxes(db).loggerModel.isSet() && testBoxes(db).categoryBox.isSet(); });
        runTask(db.initialiseDbsIn(objDir()));
        QVERIFY(db.isDbReady());
        QVERIFY(boxesSetWhenTold);
        QCOMPARE(db.tickets().lastCreatedTicketTotal, -1.0);
    }

    void aBoxUsedBeforeOpeningFailsInsteadOfOpeningAStore()
    {
        DatabaseController db;
        QVERIFY_THROWS_EXCEPTION(StoreNotInitialised, testBoxes(db).tickets->count());
        QVERIFY_THROWS_EXCEPTION(StoreNotInitialised, db.store());
        // The audit writer swallows it: nothing stored, nothing raised.
        db.tickets().insertLog(loggerAction::Insert, loggerArea::Tickets, Json{{"method", "x"}}, Json::object());
        QVERIFY(!QDir(objDir()).exists());
    }

    void bothPrinterFieldsAreOneBox()
    {
        auto db = openGateway(*env);
        PrinterObject p;
        p.printerId = 7;
        testBoxes(db).printerObjects->put(p);
        QCOMPARE(testBoxes(db).printerBox->count(), qint64(1));
        QCOMPARE(&testBoxes(db).printerBox.get(), &testBoxes(db).printerObjects.get());
    }

    void deleteDbEmptiesEveryBoxAndStaysUsable()
    {
        auto db = openGateway(*env);
        runTask(db->deleteDb());  // already empty
        TicketsObject t;
        t.ticketId = "T1";
        testBoxes(db).tickets->put(t);
        PrinterObject p;
        testBoxes(db).printerObjects->put(p);
        LoggerModel row;
        testBoxes(db).loggerModel->put(row);
        windcaveDataStore w;
        testBoxes(db)._windcaveDataStore->put(w);
        runTask(db->deleteDb());
        QCOMPARE(testBoxes(db).tickets->count(), qint64(0));
        QCOMPARE(testBoxes(db).printerBox->count(), qint64(0));
        QCOMPARE(testBoxes(db).loggerModel->count(), qint64(0));
        QCOMPARE(testBoxes(db)._windcaveDataStore->count(), qint64(0));
        QVERIFY(db->isDbReady());
        testBoxes(db).tickets->put(t);
        QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
    }

    void toDouble_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hours");
        QTest::newRow("13:45") << QTime(13, 45) << 13.75;
        QTest::newRow("00:30") << QTime(0, 30) << 0.5;
        QTest::newRow("23:59") << QTime(23, 59) << 23 + 59 / 60.0;
        QTest::newRow("midnight") << QTime(0, 0) << 0.0;
    }
    void toDouble()
    {
        QFETCH(QTime, time);
        QFETCH(double, hours);
        QCOMPARE(DatabaseController::toDouble(time), hours);
    }

    void auditRowFields_data()
    {
        QTest::addColumn<QVariantMap>("settings");  // absent key: not set
        QTest::addColumn<qint64>("staff");
        QTest::addColumn<qint64>("terminal");
        QTest::addColumn<qint64>("account");
        QTest::newRow("nothing set") << QVariantMap{} << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("all set") << QVariantMap{{"STAFF_ID", "12"}, {"TERMINAL_ID", "9"}, {"USER_ID", "44"}}
                                 << qint64(12) << qint64(9) << qint64(44);
        QTest::newRow("terminal not a number") << QVariantMap{{"TERMINAL_ID", "abc"}} << qint64(1) << qint64(1)
                                               << qint64(0);
        // A damaged staff or account setting still leaves the row, with the default.
        QTest::newRow("staff empty") << QVariantMap{{"STAFF_ID", ""}} << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("account letters") << QVariantMap{{"USER_ID", "x1"}} << qint64(1) << qint64(0) << qint64(0);
    }
    void auditRowFields()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(qint64, staff);
        QFETCH(qint64, terminal);
        QFETCH(qint64, account);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it) runTask(Pref::setPref(it.key(), it->toString()));
        Clock::setFixedMs(1'700'000'000'123);
        auto db = openGateway(*env);
        db->tickets().insertLog(loggerAction::Update, loggerArea::ModifierCateGory, Json{{"method", "m"}, {"name", "Down Sync"}},
                      Json::object());
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(1));
        const LoggerModel row = rows(*db).front();
        QCOMPARE(row.staffId, std::optional<qint64>(staff));
        QCOMPARE(row.terminalId, std::optional<qint64>(terminal));
        QCOMPARE(row.resId, account);
        QCOMPARE(row.action, QString("Update"));
        QCOMPARE(row.associatedArea, QString("ModifierCateGory"));
        QCOMPARE(row.os, QString("windows"));
        QCOMPARE(row.domain, QString("KOVRA"));
        QCOMPARE(row.rawData, QString("{}"));
        QCOMPARE(row.metaData, std::optional<QString>(R"({"method":"m","name":"Down Sync"})"));
        QCOMPARE(row.time, qint64(1'700'000'000'123));
        QCOMPARE(row.isSync, qint64(0));
        Clock::reset();
    }

    void auditRowFollowsTheFlavourInForce()
    {
        auto db = openGateway(*env);
        const auto saved = Config::appFlavor;
        Config::appFlavor = Flavor::KDS;
        db->tickets().insertLog(loggerAction::Insert, loggerArea::Tickets, Json{{"method", "m"}}, Json::object());
        Config::appFlavor = saved;
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(1));
        QCOMPARE(rows(*db).front().domain, QString("KDS"));
    }

    void auditRowNeverHoldsAStaffPin()
    {
        auto db = openGateway(*env);
        db->tickets().insertLog(loggerAction::Update, loggerArea::Staff, Json{{"method", "insertOrUpdateStaff"}},
                      Json{{"id", 3}, {"name", "Ann"}, {"pin", 1234}});
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(1));
        const Json raw = Json::parse(rows(*db).front().rawData.toStdString());
        QVERIFY(!raw.contains("pin"));
        QCOMPARE(raw.value("name", ""), "Ann");
    }
};

QTEST_GUILESS_MAIN(TestDatabaseController)
#include "tst_database_controller.moc"
