// The per-entity and grouped down-syncs against the fake back-end and a real store.
#include "sync/DownSyncCalls.h"
#include "sync/DownSyncTerminal.h"
#include "support/TestBoxes.h"
#include "data/DataTestSupport.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "data/DatabaseHelper.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "store/StaffObject.h"
#include "store/TableModelObject.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/ProgressEventSync.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncDataSeams.h"

#include <QTest>
#include <sqlite3.h>

namespace {
using Member = QCoro::Task<bool> (DownSyncCalls::*)();
struct MemberRow {
    const char *op;
    Member member;
    const char *path;
    const char *key;
    bool fromZero;
    const char *terminalKey;
};
#define M(op, path, key, zero, terminal) {#op, &DownSyncCalls::op, path, key, zero, terminal}
const MemberRow kMembers[] = {
    M(walletPointRatioDownSync, "downsync_wallet_points_ratio_redumption", "WALLET_POINT_TIME", true, nullptr),
    M(tableDownSync, "table", "TABLE_TIME", false, nullptr),
    M(categoryDownSync, "category", "CATEGORY_TIME", false, nullptr),
    M(subcategoryDownSync, "subcategory", "SUBCATEGORY_TIME", false, nullptr),
    M(staffDownSync, "staff", "STAFF_TIME", false, nullptr),
    M(syncProducts, "product", "PRODUCT_TIME", false, nullptr),
    M(modifierDownSync, "modifiers", "MODIFIER_TIME", false, nullptr),
    M(modifierCategoryDownSync, "modifierscategory", "MODIFIERCATEGORY_TIME", false, nullptr),
    M(productModifierDownSync, "productmodifiersmapping", "PRODUCTMODIFIER_TIME", false, nullptr),
    M(voidReasonDownSync, "voidreason", "VOIDREASON_TIME", false, nullptr),
    M(priceTagDownSync, "pricetag", "PRICETAG_TIME", false, nullptr),
    M(tableGroupDownSync, "tablegroup", "TABLEGROUP_TIME", false, nullptr),
    M(ticketDownSync, "ticket", "TICKET_TIME", false, "terminal_id"),
    M(orderDownSync, "orders", "ORDER_TIME", false, "terminal_id"),
    M(orderModifierDownSync, "ordermodifier", "ORDERMODIFIER_TIME", false, nullptr),
    M(customerDownSync, "customers", "CUSTOMER_TIME", false, nullptr),
    M(productPriceTagDownSync, "productpricetags", "PRODUCTPRICETAG_TIME", false, nullptr),
    M(modifiersToProductDirectMapping, "modifier_map_to_products_getapp", "PRODUC_MODIFIER_DIRECT_MAPPING_TIME", false, nullptr),
    M(paymentTypeDownSync, "paymenttype", "PAYMENTTYPE_TIME", false, nullptr),
    M(paymentRecordDownSync, "paymentrecord", "PAYMENTRECORD_TIME", false, nullptr),
    M(modCatNewDownSync, "ProductModcatMappings", "MODCATNEW_TIME", false, nullptr),
    M(printerDownSync, "printer", "PRINTER_TIME", false, "terminalId"),
    M(sizeDownSync, "productsize", "PRODUCTSIZE_TIME", false, nullptr),
    M(discountDownSync, "discount", "DISCOUNT_TIME", false, nullptr),
    M(roleDownSync, "role", "ROLE_TIME", false, nullptr),
    M(promosDownSync, "get_promotion_app", "PROMO_TIME", false, nullptr),
    M(promosRulsDownSync, "get_promotion_rules_app", "PROMOS_RULES_TIME", false, nullptr),
    M(comboDownSync, "get_combos", "COMBO_CORE_TIME", false, nullptr),
    M(attendanceDownSync, "attendance", "ATTENDACE_TIME", false, nullptr),
    M(comboProd, "get_combo_prod_map", "COMBO_PROD_TIME", false, nullptr),
    M(comboGroupDownSync, "combogroups_get_app", "COMBO_GROUP_TIME", false, nullptr),
    M(comboGroupProducts, "combogroup_product_mapping_get_app", "COMBO_GROUP_PRODUCTS_TIME", false, nullptr),
    M(comboCategoryGrouping, "get_combo_cat_app", "COMBO_CATEGORY_GROUPING_TIME", false, nullptr),
    M(quickNoteDownSync, "quicknote", "QUIKNOTE_TIME", false, nullptr),
    M(comboProductsMappingDownSync, "product_combo_mapping_app", "PRODUCT_COMBO_MAPPING_TIME", false, nullptr),
    M(categoryAvailablityDownSync, "cat_availability", "CATEGORY_AVAILABILITY_TIME", true, nullptr),
    M(excludedModifiersDownSync, "get_productsize_excluded", "EXLCUDED_SIZE_TIME", false, nullptr),
    M(productTags, "product_tags_mobile", "PRODUCT_TAG_TIME", false, nullptr),
    M(membershipDownSync, "downsync_customer_membership_type", "MEMBERSHIP_SYNC_TIME", false, nullptr),
    M(filesDownSync, "files_get", "FILES_TIME", false, nullptr),
    M(dataExclusionDownSync, "dataexclusions", "DATA_EXCLUSION_TIME", false, nullptr),
    M(downSyncSurcharge, "get_surcharge_mobile", "SURCHARGE_TIME", false, nullptr),
    M(downSyncCustomerPromotions, "down-sync-customer-promotion", "CUSTOMER_PROMO_TIME", false, nullptr),
    M(tableBookingDownSync, "downsync_table_booking", "TABLE_BOOKING_SYNC_TIME", false, nullptr),
};
#undef M

Json envelope(Json rows, Json time)
{
    Json body = {{"status", true}};
    body["data"] = std::move(rows);
    if (!time.is_null()) body["lastUpdatedTime"] = std::move(time);
    return body;
}

Json ticketRow(qint64 id, const std::string &ticketId)
{
    TicketsObject t;
    t.id = id;
    t.ticketId = QString::fromStdString(ticketId);
    t.ticketStatus = QStringLiteral("UNPAID");
    t.isSync = 1;
    return t.toJson();
}
}  // namespace

class DownSyncTest : public QObject, DownSyncTerminal {
    Q_OBJECT

    // The store's file refuses every insert into one table.
    void refuseInserts(const char *table)
    {
        sqlite3 *raw = nullptr;
        const QByteArray path = QDir(env->dir()).filePath("obj/objects.db").toUtf8();
        QCOMPARE(sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const QByteArray sql = QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(QLatin1String(table))
                                   .toUtf8();
        const int rc = sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        QCOMPARE(rc, SQLITE_OK);
    }
    int dataEvents(std::function<void()> run)
    {
        QObject context;
        int events = 0;
        DatabaseHelper::databaseEvents().on<UIUPDATEEVENT>(&context, [&](const UIUPDATEEVENT &) { ++events; });
        DatabaseHelper::databaseEvents().on<TableChangedEvent>(&context, [&](const TableChangedEvent &) { ++events; });
        run();
        QTest::qWait(20);  // delivery is queued; rows expecting none need the time as well
        return events;
    }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void everyMemberAsksFromItsTimeAndMovesIt_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kMembers)); ++i) QTest::newRow(kMembers[i].op) << i;
    }
    void everyMemberAsksFromItsTimeAndMovesIt()
    {
        QFETCH(int, index);
        const MemberRow &m = kMembers[index];
        const QString path = FakeBackend::api(QLatin1String(m.path));
        runTask(Pref::setPref(QLatin1String(m.key), "2024-01-01 00:00:00+10"));
        backend->serve(path, envelope(Json::array(), "2024-06-01 10:00:00"));
        QVERIFY(runTask((controller->downSyncs().*m.member)()));

        const auto requests = backend->requestsTo(path);
        QCOMPARE(requests.size(), 1);
        // "+" survives: the stored time is percent-encoded into the query.
        QCOMPARE(requests[0].queryValue("timestamp"), m.fromZero ? QString("0") : QString("2024-01-01 00:00:00+10"));
        if (m.terminalKey) QCOMPARE(requests[0].queryValue(QLatin1String(m.terminalKey)), QString("7"));
        QCOMPARE(requests[0].query.queryItems().size(), m.terminalKey ? 2 : 1);
        QCOMPARE(Pref::getPref(QLatin1String(m.key)), QString("2024-06-01 10:00:00"));
        // A failed run says so, for the full sync to name it.
        backend->fail(path, FakeBackend::Failure::Status500);
        QVERIFY(!runTask((controller->downSyncs().*m.member)()));
    }

    void freshTerminalAsksForEverything()
    {
        backend->serveDefaults();
        runTask(controller->downSyncs().categoryDownSync());
        QCOMPARE(backend->requestsTo(FakeBackend::api("category")).first().queryValue("timestamp"), QString("0"));
        QVERIFY(testBoxes(db).categoryBox->count() > 0);
    }

    // A run that stores nothing keeps its time, so the same rows come again.
    void failedRunKeepsItsTime_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("server error") << "500";
        QTest::newRow("html page") << "html";
        QTest::newRow("no answer") << "none";
        QTest::newRow("envelope without data") << "nodata";
        QTest::newRow("row its record rejects") << "badrow";
        QTest::newRow("store refuses the rows") << "store";
    }
    void failedRunKeepsItsTime()
    {
        QFETCH(QString, how);
        const QString path = FakeBackend::api("category");
        runTask(Pref::setPref("CATEGORY_TIME", "old"));
        const Json rows = FakeBackend::fixture("catalogue/CategoryObject.json");
        backend->serve(path, envelope(rows, "new"));
        if (how == "500") backend->fail(path, FakeBackend::Failure::Status500);
        if (how == "html") backend->fail(path, FakeBackend::Failure::Html);
        if (how == "none") backend->fail(path, FakeBackend::Failure::NoAnswer);
        if (how == "nodata") backend->serve(path, Json{{"status", true}, {"lastUpdatedTime", "new"}});
        if (how == "badrow") {
            Json bad = rows;
            bad[1] = "not a row";
            backend->serve(path, envelope(bad, "new"));
        }
        if (how == "store") refuseInserts("CategoryObject");
        QVERIFY(!runTask(controller->downSyncs().categoryDownSync()));
        QCOMPARE(backend->requestsTo(path).size(), 1);
        QCOMPARE(Pref::getPref("CATEGORY_TIME"), QString("old"));
        QCOMPARE(testBoxes(db).categoryBox->count(), qint64(0));
    }

    void absentTimeFollowsItsKind_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *op, const char *expected) {
            for (int i = 0; i < int(std::size(kMembers)); ++i)
                if (QByteArray(kMembers[i].op) == op) QTest::newRow(op) << i << QString(expected);
        };
        row("tableDownSync", "old");
        row("syncProducts", "old");
        row("comboGroupDownSync", "0");
        row("downSyncSurcharge", "0");
        row("downSyncCustomerPromotions", "0");
        row("tableBookingDownSync", "old");
        row("promosDownSync", "old");      // its envelope allows any time, none kept
        row("printerDownSync", "old");
    }
    void absentTimeFollowsItsKind()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        const MemberRow &m = kMembers[index];
        runTask(Pref::setPref(QLatin1String(m.key), "old"));
        Json body = {{"status", true}, {"data", Json::array()}};
        backend->serve(FakeBackend::api(QLatin1String(m.path)), body);
        runTask((controller->downSyncs().*m.member)());
        QCOMPARE(Pref::getPref(QLatin1String(m.key)), expected);
    }

    void tablesAnnounceOnlyWhatCameWithATime()
    {
        const QString path = FakeBackend::api("table");
        TableModelObject sample;
        sample.id = 4;
        sample.name = QStringLiteral("T4");
        const Json rows = Json::array({sample.toJson()});
        backend->serve(path, envelope(Json::array(), "t1"));
        QCOMPARE(dataEvents([&] { runTask(controller->downSyncs().tableDownSync()); }), 0);
        backend->serve(path, envelope(rows, "t2"));
        QCOMPARE(dataEvents([&] { runTask(controller->downSyncs().tableDownSync()); }), 1);
        QCOMPARE(testBoxes(db).table->count(), qint64(1));
        backend->serve(path, Json{{"status", true}, {"data", rows}});
        QCOMPARE(dataEvents([&] { runTask(controller->downSyncs().tableDownSync()); }), 0);  // stored, no time, no event
    }

    void ticketsAnnounceOnceAndFollowTheGate_data()
    {
        QTest::addColumn<bool>("localSync");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("tickets");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("events");
        QTest::newRow("one ticket") << false << "t0" << 1 << 1 << 1;
        QTest::newRow("no ticket") << false << "t0" << 0 << 1 << 0;
        QTest::newRow("LAN member, first download") << true << "0" << 2 << 1 << 1;
        QTest::newRow("LAN member, later") << true << "t0" << 1 << 0 << 0;
    }
    void ticketsAnnounceOnceAndFollowTheGate()
    {
        QFETCH(bool, localSync);
        QFETCH(QString, time);
        QFETCH(int, tickets);
        QFETCH(int, requests);
        QFETCH(int, events);
        runTask(Pref::setPrefBool("LOCAL_SYNC", localSync));
        runTask(Pref::setPref("TICKET_TIME", time));
        Json rows = Json::array();
        for (int i = 1; i <= tickets; ++i) rows.push_back(ticketRow(100 + i, "7-" + std::to_string(i)));
        const QString path = FakeBackend::api("ticket");
        backend->serve(path, envelope(rows, "t1"));
        QCOMPARE(dataEvents([&] { runTask(controller->downSyncs().ticketDownSync()); }), events);
        QCOMPARE(backend->requestsTo(path).size(), requests);
        QCOMPARE(int(testBoxes(db).tickets->count()), requests ? tickets : 0);
    }

    void numericTimeIsKeptAsItsText()
    {
        backend->serve(FakeBackend::api("get_promotion_app"), envelope(Json::array(), 1718000000123));
        runTask(controller->downSyncs().promosDownSync());
        QCOMPARE(Pref::getPref("PROMO_TIME"), QString("1718000000123"));
    }

    void productsPostProgressAndStoreTenThousandInOneTransaction()
    {
        QObject context;
        QList<ProgressEventSync> events;
        Sync::syncEventBus().on<ProgressEventSync>(&context, [&](const ProgressEventSync &e) { events << e; });
        backend->serve(FakeBackend::api("product"), envelope(FakeBackend::productRows(10'000), "p1"));
        int commits = 0;
        const quint32 entity = testBoxes(db).products->entityId();
        const auto connection = connect(&db->store(), &objectstore::Store::changed, &context, [&](quint32 id) { commits += id == entity; });
        runTask(controller->downSyncs().syncProducts());
        QCOMPARE(testBoxes(db).products->count(), qint64(10'000));
        QCOMPARE(Pref::getPref("PRODUCT_TIME"), QString("p1"));
        QCOMPARE(commits, 1);
        disconnect(connection);
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(events[0].text, QString("Products..."));
        QCOMPARE(events[0].percent, 18.0);
        QVERIFY(!events[0].done);
    }

    void staffPinsAreStoredHashed()
    {
        Json staff = {{"id", 5},      {"user_id", 1},     {"name", "Ann"},     {"pin", 4321},
                      {"role", "2"},  {"is_delete", 0},   {"created_at", ""}, {"updated_at", ""}};
        backend->serve(FakeBackend::api("staff"), envelope(Json::array({staff}), "s1"));
        runTask(controller->downSyncs().staffDownSync());
        QCOMPARE(testBoxes(db).staff->count(), qint64(1));
        QVERIFY(testBoxes(db).staff->get(5)->pin != 4321);
        QCOMPARE(Pref::getPref("STAFF_TIME"), QString("s1"));
    }

    void payLaterTicketsComeOnce()
    {
        const QString path = FakeBackend::api("ticket_unpaid_later");
        backend->serve(path, envelope(Json::array({ticketRow(9, "7-9")}), "x"));
        backend->fail(path, FakeBackend::Failure::Status500);
        runTask(controller->downSyncs().ticketDownSyncLater());
        QVERIFY(!Pref::getPrefBool("laterSynced", false));  // a failed run tries again
        backend->clearFailure(path);
        runTask(controller->downSyncs().ticketDownSyncLater());
        runTask(controller->downSyncs().ticketDownSyncLater());
        QCOMPARE(backend->requestsTo(path).size(), 2);
        QVERIFY(Pref::getPrefBool("laterSynced", false));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
    }

    void oneCustomerLeavesTheCustomerTime()
    {
        runTask(Pref::setPref("CUSTOMER_TIME", "c0"));
        CustomerObject c;
        c.id = 3;
        c.name = QStringLiteral("Mia");
        const QString path = FakeBackend::api("customers_one");
        backend->serve(path, envelope(Json::array({c.toJson()}), "c9"));
        runTask(controller->downSyncs().customerDownSyncOne("a&b=c"));
        QCOMPARE(backend->requestsTo(path).first().queryValue("customer_id"), QString("a&b=c"));
        QCOMPARE(testBoxes(db).customer->count(), qint64(1));
        QCOMPARE(Pref::getPref("CUSTOMER_TIME"), QString("c0"));
    }

    void singleRowFetches()
    {
        const Json product = FakeBackend::fixture("catalogue/ProductObject.json").at(0);
        backend->serve(FakeBackend::api("product_one"), Json{{"status", true}, {"data", product}});
        const auto found = runTask(controller->downSyncs().singleProduct("101"));
        QVERIFY(found);
        QCOMPARE(found->data.id, qint64(101));
        QCOMPARE(testBoxes(db).products->count(), qint64(0));  // the caller stores it

        backend->serve(FakeBackend::api("modifiers_one"), Json{{"status", true}, {"data", "none"}});
        QVERIFY(!runTask(controller->downSyncs().singleModifier("5")));
        backend->fail(FakeBackend::api("product_one"), FakeBackend::Failure::Html);
        QVERIFY(!runTask(controller->downSyncs().singleProduct("101")));
    }

    // The gateway asks the cloud for a product it does not hold, and stores it.
    void gatewayFetchesAMissingProduct()
    {
        SyncDataSeams::registerIn(controller.get());
        Json product = FakeBackend::fixture("catalogue/ProductObject.json").at(0);
        product["id"] = 555;
        backend->serve(FakeBackend::api("product_one"), Json{{"status", true}, {"data", product}});
        const auto found = runTask(db->menu().getFoodByIdSync(555));
        QVERIFY(found);
        QCOMPARE(backend->requestsTo(FakeBackend::api("product_one")).first().queryValue("id"), QString("555"));
        QVERIFY(testBoxes(db).products->get(555));
        Get::remove<SingleProductDownload>();
        Get::remove<SingleModifierDownload>();
        Get::remove<CustomerDownload>();
    }

    // --- grouped down-sync -------------------------------------------------
    static Json groupedData()
    {
        return Json{{"payment_record", Json::array()}, {"ticket", Json::array({ticketRow(21, "3-1")})},
                    {"orders", Json::array()},         {"ordermodifier", Json::array()},
                    {"attendance", Json::array()},     {"printer", Json::array()},
                    {"customer", Json::array()},       {"open_drawer", Json::array()}};
    }

    void groupedAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("tickets");
        QTest::addColumn<QString>("time");
        Json ok = {{"status", true}, {"data", groupedData()}, {"lastUpdatedTime", "g1"}};
        QTest::newRow("stored, time moves") << QString::fromStdString(ok.dump()) << 1 << "g1";
        Json off = ok;
        off["status"] = false;
        QTest::newRow("status false") << QString::fromStdString(off.dump()) << 0 << "g0";
        Json noDrawer = ok;
        noDrawer["data"].erase("open_drawer");
        QTest::newRow("open_drawer missing") << QString::fromStdString(noDrawer.dump()) << 0 << "g0";
        Json bookings = ok;
        bookings["data"]["table_bookings"] = nullptr;
        QTest::newRow("no table bookings") << QString::fromStdString(bookings.dump()) << 1 << "g1";
        Json noTime = ok;
        noTime.erase("lastUpdatedTime");
        QTest::newRow("no time asks for all next") << QString::fromStdString(noTime.dump()) << 1 << "0";
    }
    void groupedAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, tickets);
        QFETCH(QString, time);
        runTask(Pref::setPref("ALL_DOWN_SYNC_TIME", "g0"));
        const QString path = FakeBackend::api("down-sync");
        backend->serve(path, Json::parse(answer.toStdString()));
        runTask(controller->downSyncs().totalDownSync());
        const auto requests = backend->requestsTo(path);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].queryValue("timestamp"), QString("g0"));
        QCOMPARE(requests[0].queryValue("terminal_id"), QString("7"));
        QCOMPARE(int(testBoxes(*db).tickets->count()), tickets);
        QCOMPARE(DownSyncCalls::getLastSyncTime("ALL_DOWN_SYNC_TIME"), time);
    }

    void groupedStoreErrorKeepsTheTime()
    {
        runTask(Pref::setPref("ALL_DOWN_SYNC_TIME", ""));
        Json data = groupedData();
        CustomerObject c;
        c.id = 8;
        data["customer"] = Json::array({c.toJson()});
        refuseInserts("CustomerObject");
        backend->serve(FakeBackend::api("down-sync"), Json{{"status", true}, {"data", data}, {"lastUpdatedTime", "g1"}});
        runTask(controller->downSyncs().totalDownSync());
        QCOMPARE(backend->requestsTo(FakeBackend::api("down-sync")).first().queryValue("timestamp"), QString("0"));
        QCOMPARE(testBoxes(*db).tickets->count(), qint64(1));  // stored before the failing kind
        QCOMPARE(DownSyncCalls::getLastSyncTime("ALL_DOWN_SYNC_TIME"), QString("0"));
    }
};

QTEST_GUILESS_MAIN(DownSyncTest)
#include "tst_downsync.moc"
