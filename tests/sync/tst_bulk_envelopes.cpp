// The bulk down-syncs read straight from the bytes: well-formed answers read
// exactly as the ordinary reading does, and malformed ones store nothing and
// keep the kind's last-sync time.
#include "sync/DownSyncCalls.h"
#include "sync/DownSyncTerminal.h"
#include "support/TestBoxes.h"
#include "data/DataTestSupport.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/BulkEnvelopeReader.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/SyncController.h"

#include <QTest>

namespace {
using Member = QCoro::Task<void> (*)(SyncController *);

// The run of one download, whatever it gives back.
template <auto download>
QCoro::Task<void> run(SyncController *controller)
{
    co_await (controller->downSyncs().*download)();
}

struct Kind {
    const char *name;
    Member member;
    const char *path;
    const char *timeKey;
    const char *requiredKey;
    Json row;  // a row its record reads
};

std::vector<Kind> kinds()
{
    TicketsObject t;
    t.ticketId = "7-1";
    OrderObject o;
    o.orderId = "7-1-0";
    o.ticketId = "7-1";
    OrderModifierObject m;
    m.ordermodifierId = "7-1-1";
    m.orderId = "7-1-0";
    CustomerObject c;
    c.customerId = "c1";
    PaymentRecordObject p;
    p.recordId = "r1";
    p.ticketId = "7-1";
    return {
        {"products", &run<&DownSyncCalls::syncProducts>, "product", "PRODUCT_TIME", "name", FakeBackend::productRows(1)[0]},
        {"modifiers", &run<&DownSyncCalls::modifierDownSync>, "modifiers", "MODIFIER_TIME", "modifiers_name",
            FakeBackend::fixture("catalogue/ModifiersObject.json")[0]},
        {"orders", &run<&DownSyncCalls::orderDownSync>, "orders", "ORDER_TIME", "order_id", o.toJson()},
        {"order modifiers", &run<&DownSyncCalls::orderModifierDownSync>, "ordermodifier", "ORDERMODIFIER_TIME",
            "ordermodifier_id", m.toJson()},
        {"tickets", &run<&DownSyncCalls::ticketDownSync>, "ticket", "TICKET_TIME", "ticket_id", t.toJson()},
        {"customers", &run<&DownSyncCalls::customerDownSync>, "customers", "CUSTOMER_TIME", "customer_id", c.toJson()},
        {"payment records", &run<&DownSyncCalls::paymentRecordDownSync>, "paymentrecord", "PAYMENTRECORD_TIME", "record_id",
            p.toJson()},
        {"grouped", &run<&DownSyncCalls::totalDownSync>, "down-sync", "ALL_DOWN_SYNC_TIME", "ticket_id", t.toJson()},
    };
}

bool grouped(const Kind &k) { return QByteArray(k.name) == "grouped"; }

// The kind's answer around its rows.
QByteArray answer(const Kind &k, const Json &rows)
{
    Json body = {{"status", true}};
    if (grouped(k)) {
        body["data"] = Json{{"payment_record", Json::array()}, {"ticket", rows}, {"orders", Json::array()},
            {"ordermodifier", Json::array()}, {"attendance", Json::array()}, {"printer", Json::array()},
            {"customer", Json::array()}, {"open_drawer", Json::array()}};
    } else {
        body["data"] = rows;
    }
    body["lastUpdatedTime"] = "new";
    return QByteArray::fromStdString(body.dump());
}

qint64 storedRows(DatabaseController &db)
{
    return testBoxes(db).products->count() + testBoxes(db).modifiers->count() + testBoxes(db).orders->count() + testBoxes(db).orderModifier->count()
        + testBoxes(db).tickets->count() + testBoxes(db).customer->count() + testBoxes(db).paymentRecord->count();
}
}  // namespace

class BulkEnvelopesTest : public QObject, DownSyncTerminal {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    // The fast reading gives the very records the ordinary reading gives,
    // including where JSON allows more than one spelling of the same thing.
    void sameRecordsAsTheOrdinaryReading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("fast");
        Json rows = FakeBackend::productRows(200);
        QTest::newRow("catalogue") << QByteArray::fromStdString(Json{{"status", true}, {"data", rows}, {"lastUpdatedTime", "t"}}.dump()) << true;
        const std::string row = FakeBackend::productRows(1)[0].dump();
        const auto with = [&](const std::string &extra) {
            std::string r = row;
            r.insert(r.size() - 1, extra);
            return QByteArray::fromStdString("{\"status\":true,\"data\":[" + r + "],\"lastUpdatedTime\":\"t\"}");
        };
        QTest::newRow("escaped key and text") << with(R"(,"short_n\u0061me":"caf\u00e9 \ud83d\ude00")") << true;
        QTest::newRow("later duplicate wins") << with(R"(,"position":3,"position":9)") << true;
        QTest::newRow("integer in a real field") << with(R"(,"cost":2)") << true;
        QTest::newRow("minus zero") << with(R"(,"position":-0)") << true;
        QTest::newRow("unknown nested member") << with(R"(,"extra":{"a":[1,2.5e3,null,true,"x"]})") << true;
        QTest::newRow("white space around") << QByteArray(" \n") + with("") + QByteArray("\r\n\t ") << true;
        QTest::newRow("trailing content") << with("") + QByteArray(" {}") << false;
        QTest::newRow("bad literal in an unknown member") << with(R"(,"extra":nul)") << false;
        QTest::newRow("lone surrogate escape") << with(R"(,"short_name":"\ud800")") << false;
    }
    void sameRecordsAsTheOrdinaryReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, fast);
        Json shell;
        std::vector<ProductObject> rows;
        BulkEnvelopeReader::ListMember list{"data", BulkEnvelopeReader::sinkFor(rows)};
        QCOMPARE(BulkEnvelopeReader::read(text, {&list, 1}, false, shell), fast);

        std::optional<Json> ordinary, read;
        try {
            ordinary = ProductModel::fromJson(Json::parse(text.toStdString())).toJson();
        } catch (const std::exception &) {
        }
        try {
            read = productModelFromJson(text).toJson();
        } catch (const std::exception &) {
        }
        QCOMPARE(read.has_value(), ordinary.has_value());
        if (read) QCOMPARE(QString::fromStdString(read->dump()), QString::fromStdString(ordinary->dump()));
    }

    void groupedReadsAsTheOrdinaryReading()
    {
        const Kind k = kinds().back();
        TicketsObject t;
        t.ticketId = "7-2";
        t.readKds = QStringList{"1", "2"};
        const QByteArray text = answer(k, Json::array({k.row, t.toJson()}));
        const GroupSyncModel fast = groupSyncModelFromJson(text);
        const GroupSyncModel ordinary = GroupSyncModel::fromJson(Json::parse(text.toStdString()));
        QCOMPARE(fast.data.ticket.size(), std::size_t(2));
        for (std::size_t i = 0; i < 2; ++i)
            QCOMPARE(QString::fromStdString(fast.data.ticket[i].toJson().dump()),
                QString::fromStdString(ordinary.data.ticket[i].toJson().dump()));
        QCOMPARE(fast.lastUpdatedTime, ordinary.lastUpdatedTime);
    }

    void malformedAnswersStoreNothingAndKeepTheTime_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("body");
        const std::vector<Kind> all = kinds();
        for (int i = 0; i < int(all.size()); ++i) {
            const Kind &k = all[i];
            const QByteArray good = answer(k, Json::array({k.row}));
            QTest::newRow(QByteArray(k.name).append(": truncated").constData()) << i << good.left(good.size() - 20);
            QByteArray badUtf8 = answer(k, Json::array({k.row, k.row}));
            badUtf8.replace("\"new\"", "\"n\xC3\x28w\"");
            QTest::newRow(QByteArray(k.name).append(": invalid UTF-8").constData()) << i << badUtf8;
            const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
            QByteArray nested = answer(k, Json::array({k.row}));
            nested.replace("\"new\"", deep);
            QTest::newRow(QByteArray(k.name).append(": 100,000 deep").constData()) << i << nested;
            Json huge = k.row;
            huge[k.requiredKey] = 0;
            QByteArray number = answer(k, Json::array({huge}));
            number.replace(QByteArray("\"") + k.requiredKey + "\":0", QByteArray("\"") + k.requiredKey + "\":1e999");
            QTest::newRow(QByteArray(k.name).append(": 1e999").constData()) << i << number;
            Json wrong = k.row;
            wrong[k.requiredKey] = Json::array({1});
            QTest::newRow(QByteArray(k.name).append(": wrong type").constData()) << i << answer(k, Json::array({k.row, wrong}));
        }
    }
    void malformedAnswersStoreNothingAndKeepTheTime()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, body);
        const Kind k = kinds()[kind];
        runTask(Pref::setPref(QLatin1String(k.timeKey), "old"));
        const QString path = FakeBackend::api(QLatin1String(k.path));
        // The same answer well formed is stored and moves the time: the fixture reads.
        backend->serveRaw(path, answer(k, Json::array({k.row})), "application/json");
        runTask(k.member(controller.get()));
        QVERIFY(storedRows(*db) > 0);
        QCOMPARE(Pref::getPref(QLatin1String(k.timeKey)), QString("new"));

        runTask(Pref::setPref(QLatin1String(k.timeKey), "old"));
        const qint64 before = storedRows(*db);
        backend->serveRaw(path, body, "application/json");
        runTask(k.member(controller.get()));
        QCOMPARE(Pref::getPref(QLatin1String(k.timeKey)), QString("old"));
        QCOMPARE(storedRows(*db), before);
    }
};

QTEST_GUILESS_MAIN(BulkEnvelopesTest)
#include "tst_bulk_envelopes.moc"
