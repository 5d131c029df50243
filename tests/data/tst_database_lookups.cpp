#include "DataTestSupport.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "catalogue/ComboObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/SurchargeObject.h"
#include "data/TableDataModel.h"
#include "sales/CustomerObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TicketsObject.h"
#include "sales/WalletPoint.h"
#include "store/PrinterObject.h"
#include "store/StaffObject.h"
#include "store/TableModelObject.h"

#include "platform/Clock.h"
#include "sales/SalesReadModel.h"
#include "sales/Totals.h"
#include "shell/Pref.h"

#include <QTest>

// Single-record and short-list lookups, and the store reads registered for the
// records' own helpers, over a real store.
class TestDatabaseLookups : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    void table(qint64 id, qint64 floor, std::optional<qint64> position = std::nullopt, qint64 deleted = 0)
    {
        TableModelObject t;
        t.id = id;
        t.tablesgroupId = floor;
        t.position = position;
        t.isDelete = deleted;
        t.name = "T" + QString::number(id);
        testBoxes(db).table->put(t);
    }
    void ticket(const QString &id, std::optional<qint64> tableId, const QString &status)
    {
        TicketsObject t;
        t.ticketId = id;
        t.tableId = tableId;
        t.ticketStatus = status;
        testBoxes(db).tickets->put(t);
    }
    void surcharge(qint64 id, qint64 automatic, qint64 deleted, qint64 value = 5, const QString &days = "1,2,3,4,5,6,7")
    {
        SurchargeObject s;
        s.id = id;
        s.isAutomatic = automatic;
        s.isDelete = deleted;
        s.value = value;
        s.activeDays = days;
        testBoxes(db).surchargeBox->put(s);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = openGateway(*env);
        ComboObject combo;
        combo.comboId = 7;
        combo.comboName = "Lunch";
        testBoxes(db).comboCore->put(combo);
        CustomerObject c;
        c.customerId = "C1";
        testBoxes(db).customer->put(c);
        ProductObject p;
        p.id = 3;
        p.name = "Tea";
        p.isDelete = 1;  // lookups do not test the deleted mark
        testBoxes(db).products->put(p);
        StaffObject s;
        s.id = 4;
        testBoxes(db).staff->put(s);
        table(5, 1);
        WalletPoint w;
        w.orderType = "dining";
        testBoxes(db).walletPoints->put(w);
    }
    void cleanup()
    {
        Clock::reset();
        db.reset();
        env.reset();
    }

    // Each lookup finds the stored record and gives none for a missing or null key.
    void lookups_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("key");  // null: no key
        QTest::addColumn<bool>("found");
        QTest::newRow("combo") << "combo" << "7" << true;
        QTest::newRow("combo missing") << "combo" << "8" << false;
        QTest::newRow("combo null") << "combo" << QString() << false;
        QTest::newRow("combo text null") << "combo" << "null" << false;
        QTest::newRow("customer") << "customer" << "C1" << true;
        QTest::newRow("customer other case") << "customer" << "c1" << false;
        QTest::newRow("customer null") << "customer" << QString() << false;
        QTest::newRow("product, deleted") << "product" << "3" << true;
        QTest::newRow("product missing") << "product" << "9" << false;
        QTest::newRow("product by object id") << "productSync" << "3" << true;
        QTest::newRow("product by object id missing") << "productSync" << "9" << false;
        QTest::newRow("staff") << "staff" << "4" << true;
        QTest::newRow("staff missing") << "staff" << "9" << false;
        QTest::newRow("staff null") << "staff" << QString() << false;
        QTest::newRow("table") << "table" << "5" << true;
        QTest::newRow("table missing") << "table" << "9" << false;
        QTest::newRow("table null") << "table" << QString() << false;
        QTest::newRow("wallet points") << "wallet" << "dining" << true;
        QTest::newRow("wallet points missing") << "wallet" << "bar" << false;
        QTest::newRow("price tag missing") << "priceTag" << "9" << false;
    }
    void lookups()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, key);
        QFETCH(bool, found);
        const std::optional<QString> text = key.isNull() ? std::nullopt : std::optional<QString>(key);
        const std::optional<qint64> id = key.isNull() ? std::nullopt : std::optional<qint64>(key.toLongLong());
        bool got = false;
        if (lookup == "combo") got = db->menu().comboCoreSingle(text).has_value();
        if (lookup == "customer") got = runTask(db->people().getCustomerById(text)).has_value();
        if (lookup == "product") got = db->menu().getFoodById(*id).has_value();
        if (lookup == "productSync") got = db->menu().productByIdSync(*id).has_value();
        if (lookup == "staff") got = runTask(db->menu().getStaffById(id)).has_value();
        if (lookup == "table") got = runTask(db->menu().getTableById(id)).has_value();
        if (lookup == "wallet") got = db->menu().getWalletPoints(key).has_value();
        if (lookup == "priceTag") got = db->tickets().priceTag(*id).has_value();
        QCOMPARE(got, found);
    }

    void comboIdThatIsNoNumberFails()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, db->menu().comboCoreSingle(QString("7a")));
    }

    void tablesOfAFloor_data()
    {
        QTest::addColumn<bool>("byPosition");
        QTest::addColumn<QList<qint64>>("order");
        QTest::newRow("by id") << false << QList<qint64>{5, 6, 7};
        QTest::newRow("by position") << true << QList<qint64>{5, 7, 6};
    }
    void tablesOfAFloor()
    {
        QFETCH(bool, byPosition);
        QFETCH(QList<qint64>, order);
        runTask(Pref::setPrefBool("sortTableByPosition", byPosition));
        table(6, 1, 2);
        table(7, 1, 1);
        table(8, 1, 0, 1);  // deleted
        table(9, 2);        // another floor
        ticket("hold", 6, "HOLD");
        ticket("paid", 6, "PAID");
        ticket("unpaid", 6, "UNPAID");
        ticket("elsewhere", 9, "UNPAID");
        ticket("no table", std::nullopt, "UNPAID");

        const std::vector<TableDataModel> entries = runTask(db->menu().getTableDataModelByGroup(1));
        QList<qint64> tables;
        for (const TableDataModel &e : entries) {
            tables << e.table.id;
            QCOMPARE(e.rect, QRectF(QPointF(10, 20), QPointF(30, 40)));
            QCOMPARE(e.flip, TableFlip::none);
            QStringList open;
            for (const TicketsObject &t : e.tickets) open << t.ticketId;
            QCOMPARE(open, (e.table.id == 6 ? QStringList{"hold", "unpaid"} : QStringList{}));
        }
        QCOMPARE(tables, order);
        QVERIFY(runTask(db->menu().getTableDataModelByGroup(3)).empty());
    }

    void automaticSurcharges()
    {
        surcharge(1, 1, 0);
        surcharge(2, 0, 0);  // added by hand only
        surcharge(3, 1, 1);  // deleted
        surcharge(4, 1, 0);  // excluded
        surcharge(5, 1, 0);
        DataExlusionObject x;
        x.type = "SURCHARGE";
        x.excludedId = 4;
        testBoxes(db).dataExlusionObject->put(x);
        QList<qint64> ids;
        for (const SurchargeObject &s : db->menu().getSurcharges()) ids << s.id;
        QCOMPARE(ids, (QList<qint64>{1, 5}));
    }

    void paymentTypes_data()
    {
        QTest::addColumn<bool>("pinEnabled");
        QTest::addColumn<bool>("storeOne");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none stored, PIN off") << false << false << QStringList{};
        QTest::newRow("none stored, PIN on") << true << false << QStringList{"CRYPTO"};
        QTest::newRow("stored, PIN on") << true << true << QStringList{"Cash", "CRYPTO"};
    }
    void paymentTypes()
    {
        QFETCH(bool, pinEnabled);
        QFETCH(bool, storeOne);
        QFETCH(QStringList, names);
        runTask(Pref::setPrefBool("PIN_ENABLE", pinEnabled));
        runTask(Pref::setPref("USER_ID", "42"));
        if (storeOne) {
            PaymentTypeObject cash;
            cash.id = 10;
            cash.name = "Cash";
            cash.isPos = 1;
            testBoxes(db).paymentTypes->put(cash);
            PaymentTypeObject online = cash;
            online.id = 11;
            online.name = "Online";
            online.isPos = 0;  // not offered on the till
            testBoxes(db).paymentTypes->put(online);
        }
        const std::vector<PaymentTypeObject> types = runTask(db->menu().getAllPaymentType());
        QStringList got;
        for (const PaymentTypeObject &t : types) got << t.name;
        QCOMPARE(got, names);
        if (pinEnabled) {
            QCOMPARE(types.back().userId, qint64(42));
            QCOMPARE(types.back().color, QString("RED"));
        }
        QVERIFY(!testBoxes(db).paymentTypes->get(1));  // never stored
    }

    void printers()
    {
        for (auto [id, type, deleted] : {std::tuple{1, "KITCHEN", false}, {2, "KITCHEN", true}, {3, "BAR", false}}) {
            PrinterObject p;
            p.id = id;
            p.printerId = id;
            p.printerType = type;
            p.isDelete = deleted;
            testBoxes(db).printerBox->put(p);
        }
        QCOMPARE(db->menu().loadAllPrinterSync().size(), std::size_t(2));
        QCOMPARE(runTask(db->menu().loadPrinterByType("KITCHEN")).size(), std::size_t(1));
        QVERIFY(runTask(db->menu().loadPrinterByType("RECEIPT")).empty());
    }

    // The helpers of the records find the store through the locator once it
    // is open, and lose it with the gateway.
    void salesReadsRegisteredWithTheStore()
    {
        const SalesReadModel *reads = SalesReadModel::current();
        QVERIFY(reads);
        Clock::setFixedMs(QDateTime(QDate(2026, 1, 14), QTime(12, 0)).toMSecsSinceEpoch());  // a Wednesday
        surcharge(1, 1, 0, 8, "1,2");
        surcharge(2, 1, 0, 6, "3");
        QCOMPARE(utils::getSurcharge(), 6.0);

        OrderObject line;
        line.orderId = "L1";
        line.ticketId = "T1";
        line.productId = 3;
        line.tempRate = 2.5;
        line.productCount = 2;
        testBoxes(db).orders->put(line);
        TicketsObject t;
        t.ticketId = "T1";
        QCOMPARE(utils::ticketPrice(t), 5.0);
        QCOMPARE(reads->getOrdersByTicketIdSync("T1").size(), 1);
        QCOMPARE(reads->comboCoreSingle("7")->comboName, QString("Lunch"));
        QVERIFY(!reads->comboCoreSingle(QString()));

        ProductPriceTagObject price;
        price.pricetagsId = 2;
        price.productId = 3;
        price.price = 1.75;
        testBoxes(db).productPriceTag->put(price);
        ProductObject tea;
        tea.id = 3;
        tea.salePrice = 2.5;
        QCOMPARE(utils::getProductPriceByPriceTag(2, tea), 1.75);
        QCOMPARE(utils::getProductPriceByPriceTag(9, tea), 2.5);

        db.reset();
        QVERIFY(!SalesReadModel::current());
        QCOMPARE(utils::getSurcharge(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseLookups)
#include "tst_database_lookups.moc"
