// A reservation changed on this terminal survives the downloads that come
// before its up-sync: the per-kind and the grouped down-sync leave it as
// stored (with one log line) and store the rest of their list; the up-sync
// that carried the row clears the mark, and the next download replaces it.
// A reservation only downloaded takes each download. Real store, fake back-end.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/DownloadStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/TableBookingObject.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/TestEnv.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QTest>

namespace {
Json cloudRow(qint64 id, const std::string &reservation, qint64 table, const std::string &name = "Ann")
{
    return Json{{"id", id}, {"reservation_id", reservation}, {"reservation_status", "ACCEPT"}, {"reservation_date", "2026-12-24"},
        {"reservation_time", "19:30:00"}, {"customer_name", name}, {"table_id", table}};
}
const QString kKept = QStringLiteral("keeps its change made here");
}  // namespace

class TestBookingDownSync : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    DatabaseController *db = nullptr;
    std::unique_ptr<SyncController> sync;

    TableBookingObject stored(const QString &reservation) const
    {
        return *testBoxes(db).tableBookingObjects->query(TableBookingObject_::reservationId.equals(reservation)).build().findFirst();
    }
    // The cloud's list, through the per-kind or the grouped down-sync.
    void download(bool grouped, const Json &rows)
    {
        if (grouped) {
            const Json data{{"payment_record", Json::array()}, {"ticket", Json::array()}, {"orders", Json::array()},
                {"ordermodifier", Json::array()}, {"attendance", Json::array()}, {"printer", Json::array()},
                {"customer", Json::array()}, {"open_drawer", Json::array()}, {"table_bookings", rows}};
            backend->serve(FakeBackend::api("down-sync"), Json{{"status", true}, {"data", data}, {"lastUpdatedTime", "g1"}});
            runTask(sync->downSyncs().totalDownSync());
        } else {
            backend->serveEnvelope(FakeBackend::api("downsync_table_booking"), rows);
            QVERIFY(runTask(sync->downSyncs().tableBookingDownSync()));
        }
    }

private Q_SLOTS:
    void init()
    {
        Timing::setScale(1.0);
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        sync = std::make_unique<SyncController>();
    }
    void cleanup()
    {
        sync.reset();
        backend.reset();
        Get::remove<DatabaseController>();
        db = nullptr;
        env.reset();
    }

    void changeSurvivesDownloads_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("per-kind down-sync") << false;
        QTest::newRow("grouped down-sync") << true;
    }
    void changeSurvivesDownloads()
    {
        QFETCH(bool, grouped);
        download(grouped, Json::array({cloudRow(7, "R7", 3), cloudRow(8, "R8", 4)}));
        QCOMPARE(stored("R7").tableId, std::optional<qint64>(3));

        TableBookingObject moved = stored("R7");
        moved.tableId = 9;
        runTask(db->people().updateTableBooking(moved));

        // The cloud has not seen the move: it still says table 3, and R8 moved there.
        LogCapture log;
        download(grouped, Json::array({cloudRow(7, "R7", 3, "Ann B"), cloudRow(8, "R8", 5), cloudRow(10, "R10", 6)}));
        QCOMPARE(stored("R7").tableId, std::optional<qint64>(9));
        QCOMPARE(stored("R7").customerName, std::optional<QString>("Ann"));
        QCOMPARE(stored("R7").isSync, std::optional<qint64>(0));
        QCOMPARE(stored("R8").tableId, std::optional<qint64>(5));  // only downloaded: takes the download
        QCOMPARE(stored("R10").tableId, std::optional<qint64>(6));
        QCOMPARE(log.count(kKept), 1);
        QVERIFY(log.contains("R7"));

        // The up-sync carries the move; afterwards the cloud's word counts again.
        backend->serve(FakeBackend::api("up-sync"), Json{{"status", true}});
        QVERIFY(runTask(sync->upSyncs().allUpsync()));
        const Json sent = backend->requestsTo(FakeBackend::api("up-sync")).first().json()["data"]["table_bookings"];
        const auto r7 = std::find_if(sent.begin(), sent.end(), [](const Json &row) { return row["reservation_id"] == "R7"; });
        QVERIFY(r7 != sent.end());
        QCOMPARE((*r7)["table_id"], Json(9));
        QCOMPARE(stored("R7").isSync, std::optional<qint64>(1));
        download(grouped, Json::array({cloudRow(7, "R7", 11)}));
        QCOMPARE(stored("R7").tableId, std::optional<qint64>(11));
        QCOMPARE(log.count(kKept), 1);
    }

    // A change made while the up-sync was on its way is not the row that was
    // sent: it stays unsent and marked, and downloads still leave it alone.
    void changeDuringUpSyncStaysMarked()
    {
        download(false, Json::array({cloudRow(7, "R7", 3)}));
        TableBookingObject moved = stored("R7");
        moved.tableId = 9;
        runTask(db->people().updateTableBooking(moved));
        const std::vector<TableBookingObject> sent = runTask(db->downloads().getUnSyncTableBookings());
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].tableId, std::optional<qint64>(9));
        moved.tableId = 12;
        runTask(db->people().updateTableBooking(moved));
        runTask(db->downloads().completeTableBookingSync(sent));
        QCOMPARE(stored("R7").isSync, std::optional<qint64>(0));
        download(false, Json::array({cloudRow(7, "R7", 9)}));
        QCOMPARE(stored("R7").tableId, std::optional<qint64>(12));
    }

    // A downloaded booking without its times, date or table: the reader's
    // fallbacks, or the whole list refused with nothing half-written.
    void badRows_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::addColumn<bool>("stored");
        QTest::newRow("no table") << "table_id" << true;
        QTest::newRow("no start, end or time") << "reservation_time" << false;
        QTest::newRow("no date") << "reservation_date" << false;
    }
    void badRows()
    {
        QFETCH(QString, drop);
        QFETCH(bool, stored);
        download(false, Json::array({cloudRow(7, "R7", 3)}));
        TableBookingObject moved = this->stored("R7");
        moved.tableId = 9;
        runTask(db->people().updateTableBooking(moved));
        Json bad = cloudRow(8, "R8", 4);
        bad.erase(drop.toStdString());
        backend->serveEnvelope(FakeBackend::api("downsync_table_booking"), Json::array({cloudRow(7, "R7", 3), bad}), "t2");
        (void)runTask(sync->downSyncs().tableBookingDownSync());
        QCOMPARE(this->stored("R7").tableId, std::optional<qint64>(9));
        const auto r8 = testBoxes(db).tableBookingObjects->query(TableBookingObject_::reservationId.equals("R8")).build().findFirst();
        QCOMPARE(bool(r8), stored);
        if (r8) {
            QVERIFY(!r8->tableId);
            QCOMPARE(r8->reservationUpto.value_or(0) - r8->reservationFrom.value_or(0), qint64(15 * 60 * 1000));
        }
        QCOMPARE(Pref::getPref("TABLE_BOOKING_SYNC_TIME", ""), stored ? QString("t2") : QString("2024-06-01 10:00:00"));
    }

    // The mark is ours: never in the JSON form, so neither the cloud nor a
    // download sets it.
    void markStaysOutOfTheJsonForm()
    {
        TableBookingObject b = TableBookingObject::fromJson(cloudRow(7, "R7", 3));
        QVERIFY(!b.changedHere);
        b.changedHere = 1;
        QVERIFY(!b.toJson().contains("changedHere"));
        QCOMPARE(b.toJson().size(), std::size_t(19));
    }
};

QTEST_GUILESS_MAIN(TestBookingDownSync)
#include "tst_booking_downsync.moc"
