#include "catalogue/CategoryObject.h"
#include "catalogue/DiscountObject.h"
#include "data/StoreHolder.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/AttendanceObject.h"
#include "store/AuditRedaction.h"
#include "store/LoggerModel.h"
#include "store/RecordFields.h"
#include "store/StaffObject.h"
#include "support/TestEnv.h"

#include <QTest>
#include <limits>
#include <memory>

namespace {
// A record with its field table, its type erased for the data rows.
struct AnyRecord {
    const recordfields::RecordTable *table = nullptr;
    std::shared_ptr<const void> record;
};
template <class T>
AnyRecord anyRecord(T record)
{
    return {&T::fieldTable(), std::make_shared<const T>(std::move(record))};
}
}  // namespace
Q_DECLARE_METATYPE(AnyRecord)

// Audit rows: what their raw data may hold, their upload form, which rows go
// up and which are purged.
class TestAuditLog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void redaction_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("staff record") << "Staff" << R"({"id":5,"name":"Ana","pin":42})" << R"({"id":5,"name":"Ana"})";
        QTest::newRow("staff list") << "Staff" << R"([{"id":5,"pin":42},{"id":6,"pin":7}])" << R"([{"id":5},{"id":6}])";
        QTest::newRow("pin of another record stays") << "Tickets" << R"({"pin":3})" << R"({"pin":3})";
        QTest::newRow("settings token") << "Tickets" << R"({"TOKEN":"t","token":"u","USER_ID":"7"})" << R"({"USER_ID":"7"})";
        QTest::newRow("nested provider key") << "PaymentRecord" << R"({"settings":{"KEY":"k","USER":"u"},"secret":"s"})"
                                             << R"({"settings":{"USER":"u"}})";
        QTest::newRow("key/value pair") << "Table" << R"({"data":[{"key":"TOKEN","value":"t"},{"key":"1LEFT","value":"5"}]})"
                                        << R"({"data":[{"key":"TOKEN"},{"key":"1LEFT","value":"5"}]})";
        QTest::newRow("payment secrets") << "Tickets" << R"({"RAZORPAY_KEY_SECRET":"s","DELETE_AUTH_HEADER":"d","RAZORPAY_KEY_ID":"i"})"
                                         << R"({"RAZORPAY_KEY_ID":"i"})";
        QTest::newRow("settings change of the Windcave credential") << "Table"
            << R"({"data":[{"key":"WINDCAVE_AUTHORIZATION","value":"a292cmE6c2VjcmV0"},{"key":"HOST_WINDCAVE","value":"https://w"}]})"
            << R"({"data":[{"key":"WINDCAVE_AUTHORIZATION"},{"key":"HOST_WINDCAVE","value":"https://w"}]})";
        QTest::newRow("similar names stay") << "Tickets" << R"({"KEYS":1,"Token":2,"tokens":3})" << R"({"KEYS":1,"Token":2,"tokens":3})";
        QTest::newRow("empty object") << "Staff" << "{}" << "{}";
    }
    void redaction()
    {
        QFETCH(QString, area);
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(AuditRedaction::rawDataText(area, Json::parse(raw.toStdString())), expected);
    }

    // The raw data written straight from a record's table is the very text
    // its JSON form dumps to, redaction included.
    void rawDataFromTable_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<AnyRecord>("record");
        QTest::addColumn<bool>("throws");
        constexpr double inf = std::numeric_limits<double>::infinity();

        TicketsObject ticket;
        ticket.ticketId = QStringLiteral("T-1");
        ticket.ticketStatus = QStringLiteral("Café ☕ 🍕");
        static constexpr char16_t note[] = u"tab\tcr\rnl\nff\fbs\bnul\0" u"ctl\x01" u"\x1f" u"del\x7f" u"q\"b\\/<>";
        ticket.co_ref_note = QString::fromUtf16(note, qsizetype(std::size(note)) - 1);
        ticket.subtotal = 0.1 + 0.2;
        ticket.surcharge = -0.0;
        ticket.discount = 1e300;
        ticket.gratuity = 5e-324;
        ticket.paid = 123456789012.5;
        ticket.readKds = {QStringLiteral("a\"b"), QStringLiteral("é"), QString()};
        ticket.markOrder = {QStringLiteral("1")};
        QTest::newRow("ticket: texts, reals, kitchen lists") << "Tickets" << anyRecord(ticket) << false;

        OrderObject line;
        line.orderId = QString(QChar(0xD800)) + QStringLiteral("lone surrogate");
        line.userId = std::numeric_limits<qint64>::max();
        line.tagId = std::numeric_limits<qint64>::min();
        line.productCount = 1e-7;
        line.tempRate = std::nan("");
        line.notePrice = inf;
        line.rateOfDiscount = -inf;
        line.modifier = QString();
        line.marked_as_complete_by_kds = true;
        QTest::newRow("order line: limits, non-finite reals, nulls") << "OrderObject" << anyRecord(line) << false;
        QTest::newRow("order line: defaults") << "OrderObject" << anyRecord(OrderObject{}) << false;

        CategoryObject category;
        category.catName = QStringLiteral("Desserts");
        category.createdAt = DateValue::fromEpochMs(1'700'000'000'123, true);
        category.updatedAt = DateValue::fromEpochMs(-1, false);
        QTest::newRow("category: dates") << "Category" << anyRecord(category) << false;

        DiscountObject kept;
        kept.discountName = QStringLiteral("Staff 10%");
        kept.meta_data = QStringLiteral(R"({"a":[1,2.50,"x\u00e9",{"n":null}],"b":true})");
        QTest::newRow("kept JSON text") << "Discounts" << anyRecord(kept) << false;
        kept.meta_data = QStringLiteral("{oops");
        QTest::newRow("kept JSON text, broken") << "Discounts" << anyRecord(kept) << false;
        kept.meta_data = QStringLiteral(R"({"USER":"u","nested":{"TOKEN":"t"}})");
        QTest::newRow("kept JSON text holding a secret") << "Discounts" << anyRecord(kept) << false;
        kept.meta_data = QStringLiteral(R"([{"key":"KEY","value":"k"}])");
        QTest::newRow("kept JSON text holding a key/value secret") << "Discounts" << anyRecord(kept) << false;

        StaffObject staff;
        staff.name = QStringLiteral("Ana");
        staff.pin = 42;
        QTest::newRow("staff record: pin dropped") << "Staff" << anyRecord(staff) << false;
        QTest::newRow("staff record elsewhere: pin kept") << "Tickets" << anyRecord(staff) << false;

        AttendanceObject shift;
        shift.breaks = QStringLiteral(R"([{"start":1,"end":2}])");
        QTest::newRow("strictly kept JSON") << "Attendance" << anyRecord(shift) << false;
        shift.breaks = QStringLiteral("oops");
        QTest::newRow("strictly kept JSON, broken") << "Attendance" << anyRecord(shift) << true;
    }
    void rawDataFromTable()
    {
        QFETCH(QString, area);
        QFETCH(AnyRecord, record);
        QFETCH(bool, throws);
        const recordfields::RecordTable &table = *record.table;
        const void *r = record.record.get();
        if (throws) {
            QVERIFY_THROWS_EXCEPTION(JsonConversionError, table.write(r));
            std::string text;
            QVERIFY_THROWS_EXCEPTION(JsonConversionError, table.writeText(r, text));
            QVERIFY_THROWS_EXCEPTION(JsonConversionError, AuditRedaction::rawDataText(area, table, r));
            return;
        }
        std::string text;
        QVERIFY(table.writeText(r, text));
        QCOMPARE(QByteArray::fromStdString(text),
            QByteArray::fromStdString(table.write(r).dump(-1, ' ', false, Json::error_handler_t::replace)));
        QCOMPARE(AuditRedaction::rawDataText(area, table, r), AuditRedaction::rawDataText(area, table.write(r)));
    }

    void uploadForm()
    {
        LoggerModel row{3, 7, 2, std::nullopt, name(loggerAction::Update), "KOVRA", "windows",
                        name(loggerArea::Staff), R"({"id":5,"pin":42})", std::nullopt, 1000, 0};
        QCOMPARE(QString::fromStdString(row.toJson().dump()),
                 QStringLiteral(R"({"id":3,"res_id":7,"terminal_id":2,"staff_id":null,"action":"Update",)"
                                R"("domain":"KOVRA","os":"windows","associated_area":"Staff","raw_data_posted":{"id":5},)"
                                R"("meta_data":{},"time":1000})"));
        row.metaData = R"({"method":"insertOrUpdateStaff","name":"Down Sync"})";
        QCOMPARE(QString::fromStdString(row.toJson()["meta_data"].dump()), QStringLiteral(R"({"method":"insertOrUpdateStaff","name":"Down Sync"})"));
        row.rawData.clear();
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, row.toJson());
        QCOMPARE(toString(loggerArea::QiuckNoteRoot), QStringLiteral("loggerArea.QiuckNoteRoot"));
        QCOMPARE(toString(loggerAction::Delete), QStringLiteral("loggerAction.Delete"));
    }

    void uploadAccepted_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200 ok") << 200 << QByteArray(R"({"status":true})") << true;
        QTest::newRow("200 status false") << 200 << QByteArray(R"({"status":false,"message":"x"})") << false;
        QTest::newRow("201 no JSON") << 201 << QByteArray("done") << true;
        QTest::newRow("500") << 500 << QByteArray(R"({"status":true})") << false;
        QTest::newRow("no answer") << 0 << QByteArray() << false;
        QTest::newRow("302") << 302 << QByteArray() << false;
    }
    void uploadAccepted()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QCOMPARE(LoggerModel::uploadAccepted(status, body), accepted);
    }

    void batchAndPurge()
    {
        auto holder = runTask(StoreHolder::create());
        auto &box = holder->store->box<LoggerModel>();
        const qint64 now = 100LL * 24 * 60 * 60 * 1000;
        const qint64 day = 24LL * 60 * 60 * 1000;
        std::vector<LoggerModel> rows;
        for (int i = 0; i < 510; ++i) rows.push_back(LoggerModel{0, 7, 1, 1, "Insert", "KOVRA", "windows", "Tickets", "{}", {}, now - 1000 + i, 0});
        box.putMany(rows);
        const auto batch = LoggerModel::pendingUpload(box);
        QCOMPARE(batch.size(), size_t(500));
        QCOMPARE(batch.front().id, rows.front().id);
        box.removeAll();

        struct Case { qint64 age; qint64 isSync; bool purged; };
        const Case cases[] = {
            {2 * day + 1, 1, true},   {2 * day, 1, false},     {2 * day + 1, 0, false},
            {30 * day + 1, 0, true},  {30 * day, 0, false},    {1, 1, false},
        };
        std::vector<qint64> kept;
        for (const Case &c : cases) {
            LoggerModel row{0, 7, 1, 1, "Insert", "KOVRA", "windows", "Tickets", "{}", {}, now - c.age, c.isSync};
            box.put(row);
            if (!c.purged) kept.push_back(row.id);
        }
        QCOMPARE(LoggerModel::purgeOld(box, now), qint64(2));
        std::vector<qint64> left;
        for (const auto &row : box.getAll()) left.push_back(row.id);
        QCOMPARE(left, kept);
    }
};

QTEST_GUILESS_MAIN(TestAuditLog)
#include "tst_audit_log.moc"
