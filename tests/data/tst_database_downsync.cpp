#include "DataTestSupport.h"
#include "data/PeopleStore.h"
#include "data/DownloadStore.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SurchargeObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/StaffObject.h"

#include "platform/Timing.h"

#include <QTest>
#include <sqlite3.h>

// Down-sync stores and the catalogue and audit-log up-sync bookkeeping over a
// real store.
class TestDatabaseDownsync : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    qint64 auditRows(const std::string &method)
    {
        qint64 n = 0;
        for (const LoggerModel &row : testBoxes(db).loggerModel->getAll()) {
            const Json meta = Json::parse(row.metaData.value_or("{}").toStdString());
            n += meta.value("method", "") == method;
        }
        return n;
    }
    // A real store failure: the store's file refuses rows of one id.
    void refuseRow(const char *table, qint64 id)
    {
        sqlite3 *raw = nullptr;
        const QByteArray path = QDir(env->dir()).filePath("obj/objects.db").toUtf8();
        QCOMPARE(sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const QByteArray sql = QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" WHEN NEW.id = %2 "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(table)
                                   .arg(id)
                                   .toUtf8();
        char *error = nullptr;
        const int rc = sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &error);
        sqlite3_free(error);
        sqlite3_close(raw);
        QCOMPARE(rc, SQLITE_OK);
    }
    static ProductObject product(qint64 id, const QString &name, qint64 sync = 1)
    {
        ProductObject p;
        p.id = id;
        p.name = name;
        p.is_sync = sync;
        return p;
    }
    static Json staffRow(qint64 id, Json pin)
    {
        return Json{{"id", id},        {"user_id", 1},     {"name", "Ann"},     {"pin", pin},
                    {"role", "2"},     {"is_delete", 0},   {"created_at", ""}, {"updated_at", ""}};
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        db = openGateway(*env);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void categoriesFollowIntoPrinterLists_data()
    {
        QTest::addColumn<bool>("storedBefore");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("new category joins a list") << false << false << "[3, 5]" << "[3, 5, 9]";
        QTest::newRow("new category, printer with no categories") << false << false << "[]" << "[]";
        QTest::newRow("deleted category leaves the list") << true << true << "[3, 9, 5]" << "[3, 5]";
        QTest::newRow("deleted category not in the list") << true << true << "[3,5]" << "[3,5]";
        QTest::newRow("changed category, not deleted") << true << false << "[3,9]" << "[3,9]";
        QTest::newRow("unreadable list") << false << false << "[3, x]" << "[3, x]";
    }
    void categoriesFollowIntoPrinterLists()
    {
        QFETCH(bool, storedBefore);
        QFETCH(bool, deleted);
        QFETCH(QString, before);
        QFETCH(QString, after);
        CategoryObject c;
        c.catId = 9;
        c.catName = "Drinks";
        if (storedBefore) testBoxes(db).categoryBox->put(c);
        PrinterObject p;
        p.printerId = 1;
        p.associatedCategory = before;
        p.isSync = 1;
        testBoxes(db).printerObjects->put(p);
        PrinterObject none = p;
        none.id = 0;
        none.printerId = 2;
        none.associatedCategory.reset();
        testBoxes(db).printerObjects->put(none);
        c.isDelete = deleted ? 1 : 0;
        c.catName = "Drinks and more";
        runTask(db->downloads().insertCategory({c}));
        const PrinterObject stored = *testBoxes(db).printerObjects->get(p.id);
        QCOMPARE(stored.associatedCategory, std::optional<QString>(after));
        QCOMPARE(stored.isSync, qint64(after == before ? 1 : 0));  // a new list goes up with the printers
        QVERIFY(!testBoxes(db).printerObjects->get(none.id)->associatedCategory);
        QCOMPARE(testBoxes(db).categoryBox->get(9)->catName, QString("Drinks and more"));
        QTRY_COMPARE(auditRows("insertCategory"), qint64(after == before ? 1 : 2));
    }

    void aFailedStoreStoresNothing()
    {
        testBoxes(db).products->put(product(1, "Old tea"));
        refuseRow("ProductObject", 3);
        QVERIFY(fails(db->downloads().insertProducts({product(1, "Tea"), product(2, "Cake"), product(3, "Soup")})));
        QCOMPARE(testBoxes(db).products->count(), qint64(1));
        QCOMPARE(testBoxes(db).products->get(1)->name, QString("Old tea"));
        QTest::qWait(20);  // an audit row would be there by now
        QCOMPARE(auditRows("insertProducts"), qint64(0));
    }

    void aFailedCategoryStoreTouchesNoPrinter()
    {
        refuseRow("CategoryObject", 9);
        PrinterObject p;
        p.printerId = 1;
        p.associatedCategory = "[3]";
        testBoxes(db).printerObjects->put(p);
        CategoryObject fine;
        fine.catId = 8;
        CategoryObject refused;
        refused.catId = 9;
        QVERIFY(fails(db->downloads().insertCategory({fine, refused})));
        QCOMPARE(testBoxes(db).categoryBox->count(), qint64(0));
        QCOMPARE(testBoxes(db).printerObjects->get(p.id)->associatedCategory, std::optional<QString>("[3]"));
    }

    void storingAListTwiceKeepsOneRowPerId()
    {
        runTask(db->downloads().insertProducts({product(1, "Tea"), product(2, "Cake")}));
        runTask(db->downloads().insertProducts({product(1, "Tea"), product(2, "Cake, deleted")}));
        QCOMPARE(testBoxes(db).products->count(), qint64(2));
        QCOMPARE(testBoxes(db).products->get(2)->name, QString("Cake, deleted"));
        QTRY_COMPARE(auditRows("insertProducts"), qint64(2));
        const Json meta = Json::parse(testBoxes(db).loggerModel->getAll().front().metaData->toStdString());
        QCOMPARE(meta, (Json{{"method", "insertProducts"}, {"name", "Down Sync"}}));
    }

    void replacingStores()
    {
        CategoryAvailability rule;
        rule.id = 4;
        testBoxes(db).categoryAvailabilty->put(rule);
        db->downloads().insertCategoryAvalability({});
        QCOMPARE(testBoxes(db).categoryAvailabilty->count(), qint64(0));

        runTask(db->downloads().insertSurcharge(std::nullopt));
        QCOMPARE(testBoxes(db).surchargeBox->count(), qint64(0));
        QTRY_COMPARE(auditRows("insertSurcharge"), qint64(1));

        ModifierCategoryObject group;
        group.id = group.modicatId = 7;
        group.modifierscategoriesName = "Milk";
        testBoxes(db).modifierCategory->put(group);
        group.id = 0;  // matched by its key, not by the id it came with
        group.modifierscategoriesName = "Milks";
        runTask(db->downloads().insertOrUpdateModifierCategory({group}));
        QCOMPARE(testBoxes(db).modifierCategory->count(), qint64(1));
        QCOMPARE(testBoxes(db).modifierCategory->get(7)->modifierscategoriesName, QString("Milks"));

        PrinterObject printer;
        printer.printerId = 5;
        printer.printerName = "Bar";
        testBoxes(db).printerObjects->put(printer);
        printer.printerName = "Bar 2";
        runTask(db->downloads().insertPrinter(printer));
        QCOMPARE(testBoxes(db).printerObjects->count(), qint64(1));
        QCOMPARE(runTask(db->people().getPrinterById(qint64(5)))->printerName, QString("Bar 2"));
    }

    void staffDownloadHashesPins()
    {
        runTask(db->downloads().insertOrUpdateStaff(Json::array({staffRow(1, 1234)})));
        const StaffObject s = *testBoxes(db).staff->get(1);
        QVERIFY(s.pin != 1234);
        QCOMPARE(s.pin, testBoxes(db).pinHasher->hash(1234));
        QCOMPARE(StaffObject::findByTypedPin(*testBoxes(db).staff, *testBoxes(db).pinHasher, "1234")->id, qint64(1));
        QCOMPARE(runTask(db->people().getCurrentUser(1234))->id, qint64(1));

        // One unreadable row stores nothing of its list.
        QVERIFY(fails(db->downloads().insertOrUpdateStaff(Json::array({staffRow(2, 1111), staffRow(3, "2222")}))));
        QVERIFY(fails(db->downloads().insertOrUpdateStaff(Json::object())));
        QCOMPARE(testBoxes(db).staff->count(), qint64(1));
    }

    void productCompletionMarksOnlyWhatWasSent()
    {
        testBoxes(db).products->put(product(1, "Tea", 0));
        testBoxes(db).products->put(product(2, "Cake", 0));
        testBoxes(db).products->put(product(3, "Soup", 0));
        std::vector<ProductObject> sent = runTask(db->downloads().unSyncProducts());
        QCOMPARE(sent.size(), std::size_t(3));
        sent.pop_back();                           // Soup was not in this upload
        testBoxes(db).products->put(product(2, "Cake!", 0));  // edited while the upload ran
        runTask(db->downloads().completeProductUpSync(sent));
        QCOMPARE(testBoxes(db).products->get(1)->is_sync, std::optional<qint64>(1));
        QCOMPARE(testBoxes(db).products->get(2)->is_sync, std::optional<qint64>(0));
        QCOMPARE(testBoxes(db).products->get(3)->is_sync, std::optional<qint64>(0));
        QCOMPARE(runTask(db->downloads().unSyncProducts()).size(), std::size_t(2));
    }

    void auditRowsMarkedOnlyWhenTaken_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("marked");
        QTest::newRow("accepted") << 200 << QByteArray("{\"status\":true}") << true;
        QTest::newRow("answer without status") << 201 << QByteArray("[]") << true;
        QTest::newRow("refused in the body") << 200 << QByteArray("{\"status\":false}") << false;
        QTest::newRow("server error") << 500 << QByteArray("{}") << false;
        QTest::newRow("no answer") << 0 << QByteArray() << false;
    }
    void auditRowsMarkedOnlyWhenTaken()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, marked);
        for (qint64 time : {1, 2, 3}) {
            LoggerModel row;
            row.time = time;
            testBoxes(db).loggerModel->put(row);
        }
        const std::vector<LoggerModel> batch = runTask(db->downloads().unsyncLogger());
        QCOMPARE(batch.size(), std::size_t(3));
        testBoxes(db).loggerModel->remove(batch[0].id);  // purged while the upload ran
        QCOMPARE(db->downloads().markAsSynced(batch, status, body), marked);
        // The marks are written one after another, the purged row's first: once
        // the others are in, its write is over too, however slow the machine.
        QTRY_COMPARE_WITH_TIMEOUT(runTask(db->downloads().unsyncLogger()).size(), std::size_t(marked ? 0 : 2), 10000);
        QTest::qWait(50);  // unmarked: a write bringing the purged row back would be done by now
        QCOMPARE(testBoxes(db).loggerModel->count(), qint64(2));  // the purged row is not brought back
    }
};

QTEST_GUILESS_MAIN(TestDatabaseDownsync)
#include "tst_database_downsync.moc"
