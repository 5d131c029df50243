#include "DataTestSupport.h"
#include "data/UpkeepStore.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "store/AttendanceObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/SelfKioskImage.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

#include "platform/Clock.h"
#include "platform/Timing.h"
#include "shell/Pref.h"

#include <QTest>

// Attendance, housekeeping, customers and the other people records over a
// real store.
class TestDatabasePeople : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    RecordingRelay *relay = nullptr;

    static constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
    // 2024-05-01 10:00:00.000 local time.
    const qint64 t0 = QDateTime(QDate(2024, 5, 1), QTime(10, 0)).toMSecsSinceEpoch();

    struct FakeKitchen : KitchenPrint {
        QStringList printed;
        QCoro::Task<void> printToKitchen(QString ticketId, bool reprintKot, bool autoPrint) override
        {
            if (!reprintKot && autoPrint) printed << ticketId;
            co_return;
        }
    };

    // "uploading": no LAN sync; "lan": a LAN member; "head": the cluster head.
    void setTerminal(const QString &kind)
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", kind != "uploading"));
        runTask(Pref::setPrefBool("CLUSTER_HEAD", kind == "head"));
    }

    // A ticket with one line, one modifier on it and one payment. The parts
    // are older than the ticket, so only going with it keeps them.
    void storeSale(const QString &id, qint64 updateAt, qint64 ticketSync, qint64 partSync, bool training)
    {
        const qint64 partsAt = Clock::nowMs() - 20 * kDay;
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = "UNPAID";
        t.updateAt = updateAt;
        t.isSync = ticketSync;
        t.trainingMode = training;
        testBoxes(db).tickets->put(t);
        OrderObject o;
        o.orderId = id + "-1";
        o.ticketId = id;
        o.updateAt = partsAt;
        o.isSync = partSync;
        o.trainingMode = training;
        testBoxes(db).orders->put(o);
        OrderModifierObject m;
        m.ordermodifierId = id + "-m";
        m.orderId = o.orderId;
        m.createAt = partsAt;
        m.isSync = partSync;
        m.trainingMode = training;
        testBoxes(db).orderModifier->put(m);
        PaymentRecordObject p;
        p.recordId = id + "-p";
        p.ticketId = id;
        p.date = partsAt;
        p.isSync = partSync;
        p.trainingMode = training;
        testBoxes(db).paymentRecord->put(p);
    }

    AttendanceObject stored(const QString &attendanceId)
    {
        return *testBoxes(db).attendance->query(AttendanceObject_::attendanceId.equals(attendanceId)).build().findFirst();
    }
    int framesOf(const QString &event)
    {
        int n = 0;
        for (const auto &f : relay->frames) n += f.first == event;
        return n;
    }
    CustomerObject storeCustomer(const QString &id, const QString &name, const QString &email = QString(),
                                 qint64 deleted = 0)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        c.email = email;
        c.isDelete = deleted;
        c.isSync = 1;
        testBoxes(db).customer->put(c);
        return c;
    }
    qint64 auditRows(const QString &method)
    {
        qint64 n = 0;
        for (const LoggerModel &row : testBoxes(db).loggerModel->getAll())
            n += Json::parse(row.metaData.value_or("{}").toStdString()).value("method", "") == method.toStdString();
        return n;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        Clock::setFixedMs(t0);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        db = openGateway(*env);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
        Clock::reset();
    }

    // --- the sales purge ------------------------------------------------------

    void purgeKeepsWhatTheCloudHasNotTaken_data()
    {
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<int>("ticketSync");
        QTest::addColumn<int>("partSync");
        QTest::addColumn<bool>("training");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<int>("neverUploaded");
        QTest::newRow("uploaded UNPAID, 8 days") << "uploading" << 8 << 1 << 1 << false << true << 0;
        QTest::newRow("uploaded, 6 days") << "uploading" << 6 << 1 << 1 << false << false << 0;
        QTest::newRow("unsent, 10 days, uploading terminal") << "uploading" << 10 << 0 << 0 << false << false << 0;
        QTest::newRow("unsent, 10 days, cluster head") << "head" << 10 << 0 << 0 << false << false << 0;
        QTest::newRow("unsent, 10 days, LAN member") << "lan" << 10 << 0 << 0 << false << true << 0;
        // The ticket, its line, modifier and payment: four records never uploaded.
        QTest::newRow("unsent, 31 days, uploading terminal") << "uploading" << 31 << 0 << 0 << false << true << 4;
        QTest::newRow("sent ticket, unsent line, 31 days") << "uploading" << 31 << 1 << 0 << false << true << 3;
        QTest::newRow("unsent training sale, 10 days") << "uploading" << 10 << 0 << 0 << true << true << 0;
        QTest::newRow("sent ticket with an unsent line") << "uploading" << 10 << 1 << 0 << false << false << 0;
    }
    void purgeKeepsWhatTheCloudHasNotTaken()
    {
        QFETCH(QString, terminal);
        QFETCH(int, ageDays);
        QFETCH(int, ticketSync);
        QFETCH(int, partSync);
        QFETCH(bool, training);
        QFETCH(bool, removed);
        QFETCH(int, neverUploaded);
        setTerminal(terminal);
        storeSale("T1", t0 - ageDays * kDay - 1000, ticketSync, partSync, training);
        const auto purged = runTask(db->upkeep().purgeOldSales(7));
        const qint64 left = removed ? 0 : 1;
        QCOMPARE(testBoxes(db).tickets->count(), left);
        QCOMPARE(testBoxes(db).orders->count(), left);  // the parts go with their ticket, not by their own time
        QCOMPARE(testBoxes(db).orderModifier->count(), left);
        QCOMPARE(testBoxes(db).paymentRecord->count(), left);
        QCOMPARE(purged.neverUploaded, qint64(neverUploaded));
    }

    void purgeTakesRecordsWithoutTicketByTheirOwnTime_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<int>("sync");
        QTest::addColumn<bool>("removed");
        QTest::newRow("cash out, uploaded, 10 days") << "cash" << "uploading" << 10 << 1 << true;
        QTest::newRow("cash out, unsent, 10 days") << "cash" << "uploading" << 10 << 0 << false;
        QTest::newRow("cash out, unsent, LAN member") << "cash" << "lan" << 10 << 0 << true;
        QTest::newRow("cash out, uploaded, 3 days") << "cash" << "uploading" << 3 << 1 << false;
        QTest::newRow("line of no stored ticket, uploaded") << "line" << "uploading" << 10 << 1 << true;
        QTest::newRow("line of no stored ticket, unsent") << "line" << "uploading" << 10 << 0 << false;
        QTest::newRow("modifier of no stored line, uploaded") << "modifier" << "uploading" << 10 << 1 << true;
        QTest::newRow("modifier of no stored line, 3 days") << "modifier" << "uploading" << 3 << 1 << false;
    }
    void purgeTakesRecordsWithoutTicketByTheirOwnTime()
    {
        QFETCH(QString, kind);
        QFETCH(QString, terminal);
        QFETCH(int, ageDays);
        QFETCH(int, sync);
        QFETCH(bool, removed);
        setTerminal(terminal);
        const qint64 at = t0 - ageDays * kDay;
        qint64 before = 0;
        std::function<qint64()> count;
        if (kind == "cash") {
            PaymentRecordObject p;
            p.recordId = "32341x";
            p.name = "CashInRecord";
            p.date = at;
            p.isSync = sync;
            testBoxes(db).paymentRecord->put(p);
            count = [&] { return testBoxes(db).paymentRecord->count(); };
        } else if (kind == "line") {
            OrderObject o;
            o.orderId = "L1";
            o.ticketId = "gone";
            o.updateAt = at;
            o.isSync = sync;
            testBoxes(db).orders->put(o);
            count = [&] { return testBoxes(db).orders->count(); };
        } else {
            OrderModifierObject m;
            m.ordermodifierId = "M1";
            m.orderId = "gone";
            m.createAt = at;
            m.isSync = sync;
            testBoxes(db).orderModifier->put(m);
            count = [&] { return testBoxes(db).orderModifier->count(); };
        }
        before = count();
        runTask(db->upkeep().purgeOldSales(7));
        QCOMPARE(count(), removed ? before - 1 : before);
    }

    void purgeLeavesNewerTicketsAndTheirOldLinesAlone()
    {
        storeSale("new", t0 - kDay, 1, 1, false);
        storeSale("old", t0 - 9 * kDay, 1, 1, false);
        const auto purged = runTask(db->upkeep().purgeOldSales(7));
        QCOMPARE(purged.tickets, qint64(1));
        QCOMPARE(purged.orders, qint64(1));
        QVERIFY(testBoxes(db).orders->query(OrderObject_::ticketId.equals("new")).build().findFirst());
        QVERIFY(!testBoxes(db).orders->query(OrderObject_::ticketId.equals("old")).build().findFirst());
        QVERIFY(testBoxes(db).orderModifier->query(OrderModifierObject_::orderId.equals("new-1")).build().findFirst());
    }

    void dailyPurgeReadsKeepDuration_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<qint64>("ticketsLeft");
        QTest::newRow("default 7 days") << QString() << qint64(1);
        QTest::newRow("0 keeps every sale") << "0" << qint64(2);
        QTest::newRow("not a number keeps every sale") << "week" << qint64(2);
    }
    void dailyPurgeReadsKeepDuration()
    {
        QFETCH(QString, setting);
        QFETCH(qint64, ticketsLeft);
        if (!setting.isNull()) runTask(Pref::setPref("dataKeepDuration", setting));
        storeSale("new", t0 - kDay, 1, 1, false);
        storeSale("old", t0 - 9 * kDay, 1, 1, false);
        LoggerModel uploaded;
        uploaded.isSync = 1;
        uploaded.time = t0 - 49LL * 3600 * 1000;
        testBoxes(db).loggerModel->put(uploaded);
        LoggerModel recent = uploaded;
        recent.id = 0;
        recent.time = t0 - 47LL * 3600 * 1000;
        testBoxes(db).loggerModel->put(recent);
        db->upkeep().startHousekeeping();
        // The audit log goes in any case: the 49 h row, not the 47 h one.
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(1));
        QTRY_COMPARE(testBoxes(db).tickets->count(), ticketsLeft);
        QCOMPARE(testBoxes(db).loggerModel->getAll().front().time, recent.time);
    }

    void trainingDataIsDeleted()
    {
        storeSale("train", t0, 0, 0, true);
        storeSale("real", t0, 0, 0, false);
        runTask(db->upkeep().deleteTrainingData());
        QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
        QCOMPARE(testBoxes(db).orders->count(), qint64(1));
        QCOMPARE(testBoxes(db).orderModifier->count(), qint64(1));
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(1));
        QCOMPARE(testBoxes(db).tickets->getAll().front().ticketId, QString("real"));
    }

    // --- kitchen retry and cash ---------------------------------------------------

    void unprintedLinesWindow_data()
    {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("reported");
        QTest::newRow("100 s") << qint64(100) << false;
        QTest::newRow("120 s") << qint64(120) << true;
        QTest::newRow("5 h") << qint64(18000) << true;
        QTest::newRow("5 h and 1 s") << qint64(18001) << false;
    }
    void unprintedLinesWindow()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, reported);
        OrderObject o;
        o.orderId = "L1";
        o.ticketId = "T1";
        o.updateAt = t0 - ageSeconds * 1000;
        testBoxes(db).orders->put(o);
        QCOMPARE(runTask(db->upkeep().getUnPrintedOrders()).size(), std::size_t(reported ? 1 : 0));
    }

    void twoUnprintedLinesGiveOneTicketAndOneRetry()
    {
        runTask(Pref::setPrefBool("AutoReTryForkitchenPrint", true));
        auto *kitchen = static_cast<FakeKitchen *>(Get::put<KitchenPrint>(new FakeKitchen));
        TicketsObject t;
        t.ticketId = "T1";
        testBoxes(db).tickets->put(t);
        for (const char *id : {"a", "b"}) {
            OrderObject o;
            o.orderId = id;
            o.ticketId = "T1";
            o.updateAt = t0 - 600 * 1000;
            testBoxes(db).orders->put(o);
        }
        OrderObject printed;
        printed.orderId = "c";
        printed.ticketId = "T2";
        printed.kotPrint = 1;
        printed.updateAt = t0 - 600 * 1000;
        testBoxes(db).orders->put(printed);
        const auto found = runTask(db->upkeep().getUnPrintedOrders());
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front()->ticketId, QString("T1"));
        QTRY_COMPARE(kitchen->printed, QStringList{"T1"});
    }

    void cashOutIsStoredNegative()
    {
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        runTask(db->upkeep().withdrawCash("float", -20));
        const PaymentRecordObject r = testBoxes(db).paymentRecord->getAll().front();
        QCOMPARE(r.amount, -20.0);
        QCOMPARE(r.name, QString("CashInRecord"));
        QVERIFY(r.recordId.startsWith("32347"));
        QVERIFY(!r.ticketId);
        QCOMPARE(r.isSync, qint64(0));
        QCOMPARE(r.date, std::optional<qint64>(t0));
        QTRY_COMPARE(framesOf("PAYMENT_RECORD"), 1);
    }

    void watchOrderDeliversEachLineOnce()
    {
        for (qint64 at : {t0 - 10, t0, t0 + 10, t0 + 20}) {
            OrderObject o;
            o.orderId = QString::number(at);
            o.updateAt = at;
            testBoxes(db).orders->put(o);
        }
        QStringList seen;
        runTask([&]() -> QCoro::Task<void> {
            auto stream = db->upkeep().watchOrder(t0 - 10, t0 + 20);  // both ends excluded
            QCORO_FOREACH(const OrderObject &line, stream) seen << line.orderId;
        }());
        QCOMPARE(seen, (QStringList{QString::number(t0), QString::number(t0 + 10)}));
    }

    // --- attendance ----------------------------------------------------------------

    void breakTime_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("counted");
        QTest::newRow("unpaid") << "unpaid" << qint64(930);
        QTest::newRow("paid") << "paid" << qint64(0);
    }
    void breakTime()
    {
        QFETCH(QString, type);
        QFETCH(qint64, counted);
        const AttendanceObject in = runTask(db->people().checkinStaff(4, QDateTime::fromMSecsSinceEpoch(t0)));
        QCOMPARE(in.currentDate, QString("2024-05-01"));
        QVERIFY(in.id != 0);
        runTask(db->people().logBreakIn(in.attendanceId, type));
        Clock::advanceMs(930900);
        runTask(db->people().logBreakOut(in.attendanceId));
        const AttendanceObject a = stored(in.attendanceId);
        QCOMPARE(a.total_break, std::optional<qint64>(counted));
        const Json breaks = Json::parse(a.breaks->toStdString());
        QCOMPARE(breaks.size(), std::size_t(1));
        QCOMPARE(breaks[0]["breakDiff"].get<qint64>(), qint64(930));
        QCOMPARE(a.isSync, qint64(0));
        QTRY_COMPARE(framesOf("ATTENDANCE"), 3);
    }

    void secondClockInCountsTheGap()
    {
        const AttendanceObject in = runTask(db->people().checkinStaff(4, QDateTime::fromMSecsSinceEpoch(t0)));
        runTask(db->people().checkout(in.attendanceId));
        QCOMPARE(stored(in.attendanceId).checkOutTime, std::optional<qint64>(t0));
        Clock::advanceMs(2 * 3600 * 1000);
        runTask(db->people().secondCheckin(in.attendanceId));
        const AttendanceObject a = stored(in.attendanceId);
        QCOMPARE(a.total_break, std::optional<qint64>(7200));
        QVERIFY(!a.checkOutTime);
        QCOMPARE(Json::parse(a.breaks->toStdString())[0]["type"].get<std::string>(), std::string("multiCheckIn"));
    }

    void breakEndClosesEveryOpenBreakAndKeepsARecordWithout()
    {
        const AttendanceObject in = runTask(db->people().checkinStaff(4, QDateTime::fromMSecsSinceEpoch(t0)));
        runTask(db->people().logBreakOut(in.attendanceId));
        QCOMPARE(stored(in.attendanceId), in);  // no breaks: stored unchanged
        runTask(db->people().logBreakIn(in.attendanceId, "unpaid"));
        Clock::advanceMs(60000);
        runTask(db->people().logBreakIn(in.attendanceId, "unpaid"));
        Clock::advanceMs(60000);
        runTask(db->people().logBreakOut(in.attendanceId));
        const Json breaks = Json::parse(stored(in.attendanceId).breaks->toStdString());
        QCOMPARE(breaks.size(), std::size_t(2));
        for (const Json &b : breaks) QCOMPARE(b["breakEnd"].get<qint64>(), t0 + 120000);
        QCOMPARE(stored(in.attendanceId).total_break, std::optional<qint64>(180));
    }

    void forcedClockOutAndUnknownIds()
    {
        runTask(Pref::setPrefBool("TRAINING_MODE", true));  // attendance is relayed all the same
        const AttendanceObject in = runTask(db->people().checkinStaff(4, QDateTime::fromMSecsSinceEpoch(t0)));
        const QDateTime at(QDate(2024, 5, 1), QTime(18, 30));
        runTask(db->people().forceCheckout(in.attendanceId, at));
        const AttendanceObject a = stored(in.attendanceId);
        QCOMPARE(a.notes, std::optional<QString>("force checkout by manager @ 2024-05-01 18:30:00.000"));
        QCOMPARE(a.checkOutTime, std::optional<qint64>(at.toMSecsSinceEpoch()));
        QTRY_COMPARE(framesOf("ATTENDANCE"), 2);
        runTask(db->people().checkout("nobody"));
        runTask(db->people().logBreakIn("nobody", "paid"));
        QCOMPARE(testBoxes(db).attendance->count(), qint64(1));
        QTest::qWait(50);  // a relay for the unknown ids would have gone by now
        QCOMPARE(framesOf("ATTENDANCE"), 2);
    }

    void dayQueries()
    {
        const QDateTime today = QDateTime::fromMSecsSinceEpoch(t0);
        const AttendanceObject first = runTask(db->people().checkinStaff(4, today));
        runTask(db->people().checkinStaff(4, today.addDays(-1)));
        runTask(db->people().checkinStaff(5, today));
        QCOMPARE(db->people().getStaffAttendanceSync(4, today).size(), std::size_t(1));
        QCOMPARE(runTask(db->people().getStaffAttendance(4)).size(), std::size_t(1));
        QCOMPARE(db->people().getAllStaffAttendanceSync(today).size(), std::size_t(2));
        QCOMPARE(runTask(db->people().getCurrentDayLastCheck(4, today))->attendanceId, first.attendanceId);
        QVERIFY(db->people().attendanceController(first.attendanceId, today));
        QVERIFY(!db->people().attendanceController(first.attendanceId, today.addDays(1)));
    }

    // --- customers --------------------------------------------------------------

    void customerSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("accented, lower case") << "émile" << QStringList{"Émile Zola"};
        QTest::newRow("accented, capitals") << "ÉMILE" << QStringList{"Émile Zola"};
        QTest::newRow("literal percent") << "50%" << QStringList{"50% Club"};
        QTest::newRow("percent alone") << "%" << QStringList{"50% Club"};
        QTest::newRow("underscore is no wildcard") << "5_0" << QStringList{};
        QTest::newRow("by e-mail") << "ZOLA.FR" << QStringList{"Émile Zola"};
        QTest::newRow("two matches") << "club" << QStringList{"50% Club", "500 Club"};
    }
    void customerSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        storeCustomer("c1", "Émile Zola", "emile@zola.fr");
        storeCustomer("c2", "50% Club");
        storeCustomer("c3", "500 Club");
        storeCustomer("c4", "Émile Deleted", "old@zola.fr", 1);
        QStringList names;
        for (const CustomerObject &c : runTask(db->people().filterCustomer(text))) names << c.name;
        QCOMPARE(names, found);
    }

    void customerByEmailMatchesWholeAddress()
    {
        storeCustomer("c1", "Émile", "emile@zola.fr", 1);
        QCOMPARE(db->people().getCustomerByEmail(QString("EMILE@ZOLA.FR"))->customerId, QString("c1"));
        QVERIFY(!db->people().getCustomerByEmail(QString("emile@zola")));
        QVERIFY(!db->people().getCustomerByEmail(std::nullopt));
        QVERIFY(runTask(db->people().findCustomerByEmail("Emile@Zola.fr")));
    }

    void creditAddsUpAndIsUploaded()
    {
        storeCustomer("c1", "Ann");
        runTask(db->people().addCreditToCustomer("c1", 10.0));
        runTask(db->people().updateCustomerCredit("c1", -4.0));
        runTask(db->people().addCreditToCustomer("nobody", 5.0));
        const CustomerObject c = *db->people().getCustomerByIdSync(QString("c1"));
        QCOMPARE(c.credit, 6.0);
        QCOMPARE(c.isSync, qint64(0));
        QCOMPARE(testBoxes(db).customer->count(), qint64(1));
        QTRY_COMPARE(framesOf("CUSTOMER"), 2);
    }

    void updateCustomerReplacesByKey()
    {
        CustomerObject c = storeCustomer("c1", "Ann");
        c.name = "Anna";
        c.id = 5;
        runTask(db->people().updateCustomer("c1", c));
        runTask(db->people().updateCustomer("c1", std::nullopt));
        QCOMPARE(testBoxes(db).customer->count(), qint64(1));
        QCOMPARE(db->people().getCustomerByIdSync(QString("c1"))->name, QString("Anna"));
    }

    // --- staff, printers, bookings, tables, kiosk ---------------------------------

    void pinFindsLiveStaffOnly()
    {
        StaffObject live;
        live.id = 1;
        live.pin = testBoxes(db).pinHasher->hash(1234);
        testBoxes(db).staff->put(live);
        StaffObject gone;
        gone.id = 2;
        gone.pin = testBoxes(db).pinHasher->hash(4321);
        gone.isDelete = 1;
        testBoxes(db).staff->put(gone);
        QCOMPARE(runTask(db->people().getCurrentUser(1234))->id, qint64(1));
        QVERIFY(!runTask(db->people().getCurrentUser(4321)));
        QCOMPARE(runTask(db->people().getAllStaffs()).size(), std::size_t(1));
    }

    void deletedPrinterStaysStoredButUnlisted()
    {
        PrinterObject p;
        p.printerId = 3;
        p.printerType = "PRINTER_ORDER";
        p.isSync = 1;
        testBoxes(db).printerObjects->put(p);
        runTask(db->people().deletePrinter(99));
        QCOMPARE(runTask(db->people().loadAllPrinter()).size(), std::size_t(1));
        runTask(db->people().deletePrinter(3));
        QVERIFY(runTask(db->people().loadAllPrinter()).empty());
        QVERIFY(!runTask(db->people().getPrinterByType()));
        const auto stored = runTask(db->people().getPrinterById(qint64(3)));
        QVERIFY(stored->isDelete);
        QCOMPARE(stored->isSync, qint64(0));
    }

    void bookingsFromTwentyDaysBack()
    {
        const qint64 midnight = QDateTime(QDate(2024, 5, 1).addDays(-20), QTime(0, 0)).toMSecsSinceEpoch();
        for (qint64 at : {midnight, midnight + 1}) {
            TableBookingObject b;
            b.reservationId = QString::number(at);
            b.reservationFrom = at;
            testBoxes(db).tableBookingObjects->put(b);
        }
        const auto found = db->people().getallTableBookingsAfterTodays();
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().reservationFrom, midnight + 1);
        runTask(db->people().updateBookingStatus("none", "ACCEPT"));
        QTest::qWait(20);  // an audit row would be there by now
        QCOMPARE(auditRows("updateTableBookingStatus"), qint64(0));
    }

    void bookingTablesStartWithPlaceholder()
    {
        TableGroupObject floor;
        floor.id = 2;
        QCOMPARE(db->people().getAllTablesForBookinh(floor), std::vector<TableModelObject>{TableModelObject::noTablePlaceholder()});
        TableModelObject t;
        t.id = 8;
        t.tablesgroupId = 2;
        t.isDelete = 1;
        testBoxes(db).table->put(t);
        const auto tables = db->people().getAllTablesForBookinh(floor);
        QCOMPARE(tables.size(), std::size_t(2));
        QCOMPARE(tables[0].name, QString("UN"));
        QCOMPARE(tables[1].id, qint64(8));
    }

    void kioskImageUpdateNeedsAStoredImage()
    {
        SelfKioskImage image;
        image.id = 41;
        image.imagePath = "/a.png";
        QVERIFY_THROWS_EXCEPTION(std::exception, db->people().updateSelfKiosk(image));
        image.id = 0;
        testBoxes(db).selfKioskImages->put(image);
        image.label = "Hi";
        QCOMPARE(db->people().updateSelfKiosk(image), image.id);
        QTRY_COMPARE(auditRows("updateSelfKiosk"), qint64(1));
        QTest::qWait(20);  // a second row would be there by now
        QCOMPARE(auditRows("updateSelfKiosk"), qint64(1));  // only the change that was stored
        runTask(db->people().deleteSelfKioskImage(image.id));
        QVERIFY(runTask(db->people().getSelfKioskImages()).empty());
    }
};

QTEST_GUILESS_MAIN(TestDatabasePeople)
#include "tst_database_people.moc"
