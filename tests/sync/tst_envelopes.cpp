// Reading the download envelopes: every kind reads its rows, each shape keeps
// its rules, and anything malformed rejects the whole envelope.
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/DownloadEnvelopes.h"

#include <QTest>
#include <functional>
#include <map>

namespace {
// A decoder by name, giving the envelope back as JSON.
using Decode = std::function<Json(const QByteArray &)>;
const std::map<QString, Decode> &decoders()
{
    static const std::map<QString, Decode> all = [] {
        std::map<QString, Decode> m;
#define KOVRA_ENVELOPE(Envelope, decoder, Record, Shape) m[#decoder] = [](const QByteArray &t) { return decoder(t).toJson(); };
#include "sync/DownloadEnvelopes.def"
#undef KOVRA_ENVELOPE
        return m;
    }();
    return all;
}

QByteArray text(const Json &j) { return QByteArray::fromStdString(j.dump()); }

Json catalogueRows(const char *kind) { return FakeBackend::fixture(QStringLiteral("catalogue/%1.json").arg(kind)); }

// Runs the decoder; the error's key when it fails.
std::optional<std::string> rejection(const QString &decoder, const QByteArray &body, Json *out = nullptr)
{
    try {
        Json j = decoders().at(decoder)(body);
        if (out) *out = j;
        return std::nullopt;
    } catch (const JsonConversionError &e) {
        return e.key();
    }
}
}  // namespace

class EnvelopesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void emptyEnvelopeReadsInEveryKind_data()
    {
        QTest::addColumn<QString>("decoder");
        for (const auto &[name, decode] : decoders()) QTest::newRow(qPrintable(name)) << name;
    }
    void emptyEnvelopeReadsInEveryKind()
    {
        QFETCH(QString, decoder);
        Json out;
        const auto failed = rejection(decoder, R"({"status":true,"data":[],"lastUpdatedTime":"2024-06-01 10:00:00"})", &out);
        QVERIFY2(!failed, failed ? failed->c_str() : "");
        QCOMPARE(out, Json::parse(R"({"status":true,"data":[],"lastUpdatedTime":"2024-06-01 10:00:00"})"));
    }

    void catalogueFixturesRead_data()
    {
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QString>("fixture");
        const std::pair<const char *, const char *> kinds[] = {
            {"categoryModelFromJson", "CategoryObject"}, {"subCategoryModelFromJson", "SubCategoryObject"},
            {"productModelFromJson", "ProductObject"}, {"modifiersRootFromJson", "ModifiersObject"},
            {"modifiersCategoryRootFromJson", "ModifierCategoryObject"}, {"productModifierMappingFromJson", "ProductModifierObject"},
            {"productModifierDirectMappingFromJson", "ProductModifierDirectMappingObject"}, {"proModiCatFromJson", "ProModiCatObject"},
            {"priceTagResponseRootFromJson", "PriceTagObject"}, {"productPriceTagRootFromJson", "ProductPriceTagObject"},
            {"sizesResponseRootFromJson", "SizesObject"}, {"discountResponseRootFromJson", "DiscountObject"},
            {"promotionsFromJson", "PromotionsObject"}, {"promotionRulesFromJson", "PromotionRulesObject"},
            {"combosFromJson", "ComboObject"}, {"comboProductMappingFromJson", "ComboProductMappingObject"},
            {"comboGroupFromJson", "ComboGroupObject"}, {"comboGroupProductsFromJson", "ComboGroupProductObject"},
            {"comboCategoryFromJson", "ComboCategoryGroupingObject"}, {"qucikNoteFromJson", "QuickNoteRoot"},
            {"productsComboFromJson", "ProductsComboObject"}, {"categoryAvailablityFromJson", "CategoryAvailability"},
            {"sizeExcludedModifiersFromJson", "SizeExcludedModifiersObject"}, {"productTagsFromJson", "ProductTagObject"},
            {"dataExclusionsFromJson", "DataExlusionObject"}, {"surchargeFromJson", "SurchargeObject"},
        };
        for (const auto &[decoder, fixture] : kinds) QTest::newRow(decoder) << decoder << fixture;
    }
    void catalogueFixturesRead()
    {
        QFETCH(QString, decoder);
        QFETCH(QString, fixture);
        const Json rows = catalogueRows(qPrintable(fixture));
        QVERIFY(rows.size() >= 1);
        Json out;
        const auto failed = rejection(decoder, text(Json{{"status", true}, {"data", rows}, {"lastUpdatedTime", "T1"}}), &out);
        QVERIFY2(!failed, failed ? failed->c_str() : "");
        QCOMPARE(out["data"].size(), rows.size());
        QCOMPARE(out["lastUpdatedTime"], Json("T1"));
        // What the envelope writes reads back the same, where its record's own
        // form does (promotions write their schedule in their stored form).
        if (decoder.startsWith("promotion")) return;
        Json again;
        QVERIFY(!rejection(decoder, text(out), &again));
        QCOMPARE(again, out);
    }

    void shapes_data()
    {
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("rejectedAt");  // the failing key, or "-" when it reads
        QTest::addColumn<QByteArray>("expected");  // what it reads to, when it reads
        const QByteArray empty = "[]";
        // status
        QTest::newRow("strict, no status") << "categoryModelFromJson" << QByteArray(R"({"data":[],"lastUpdatedTime":"T"})") << "status" << empty;
        QTest::newRow("strict, status text") << "categoryModelFromJson" << QByteArray(R"({"status":"true","data":[],"lastUpdatedTime":"T"})") << "status" << empty;
        QTest::newRow("strict, status null") << "orderResponseRootFromJson" << QByteArray(R"({"status":null,"data":[],"lastUpdatedTime":"T"})") << "status" << empty;
        QTest::newRow("products, no status") << "productModelFromJson" << QByteArray(R"({"data":[],"lastUpdatedTime":"T"})") << "-"
                                             << QByteArray(R"({"status":null,"data":[],"lastUpdatedTime":"T"})");
        QTest::newRow("optional, no status") << "comboGroupFromJson" << QByteArray(R"({"data":[],"lastUpdatedTime":"T"})") << "-"
                                             << QByteArray(R"({"status":null,"data":[],"lastUpdatedTime":"T"})");
        // lastUpdatedTime
        QTest::newRow("strict, time a number") << "categoryModelFromJson" << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":1717})") << "lastUpdatedTime" << empty;
        QTest::newRow("strict, no time") << "orderModifierRootFromJson" << QByteArray(R"({"status":true,"data":[]})") << "lastUpdatedTime" << empty;
        QTest::newRow("any time, a number") << "promotionsFromJson" << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":1717})") << "-"
                                            << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":1717})");
        QTest::newRow("any time, absent") << "productTagsFromJson" << QByteArray(R"({"status":true,"data":[]})") << "-"
                                          << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":null})");
        QTest::newRow("tickets, a number as text") << "ticketsResponseRootFromJson" << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":1717.5})") << "-"
                                                   << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":"1717.5"})");
        QTest::newRow("products, time a number") << "productModelFromJson" << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":5})") << "lastUpdatedTime" << empty;
        QTest::newRow("optional, time a number") << "membershipResponseRootFromJson" << QByteArray(R"({"data":[],"lastUpdatedTime":5})") << "lastUpdatedTime" << empty;
        // Surcharges: a member of another kind reads as absent, and no list writes no "data".
        QTest::newRow("lenient, time a number") << "surchargeFromJson" << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":5})") << "-"
                                                << QByteArray(R"({"status":true,"data":[],"lastUpdatedTime":null})");
        QTest::newRow("lenient, no data") << "surchargeFromJson" << QByteArray(R"({"status":true,"lastUpdatedTime":"T"})") << "-"
                                          << QByteArray(R"({"status":true,"lastUpdatedTime":"T"})");
        QTest::newRow("lenient, data null, status text") << "surchargeFromJson" << QByteArray(R"({"status":"yes","data":null})") << "-"
                                                         << QByteArray(R"({"status":null,"lastUpdatedTime":null})");
        QTest::newRow("lenient, a bad row still fails") << "surchargeFromJson" << QByteArray(R"({"data":[1]})") << "data[0]" << empty;
        PaymentRecordObject record;
        record.recordId = "R1";
        QTest::newRow("payment records, time null: no row taken")
            << "paymentRecordModelFromJson"
            << text(Json{{"status", true}, {"data", Json::array({record.toJson()})}, {"lastUpdatedTime", nullptr}}) << "lastUpdatedTime"
            << empty;
        // data
        // The loyalty envelopes: data absent or null is no list, and none is written back.
        QTest::newRow("loyalty, no data") << "membershipResponseRootFromJson" << QByteArray(R"({"status":true})") << "-"
                                          << QByteArray(R"({"status":true,"lastUpdatedTime":null})");
        QTest::newRow("loyalty, data null") << "walletPointsResponseRootFromJson" << QByteArray(R"({"status":true,"data":null,"lastUpdatedTime":"T"})")
                                            << "-" << QByteArray(R"({"status":true,"lastUpdatedTime":"T"})");
        QTest::newRow("loyalty, promotions data null") << "customerPromotionsDownSyncFromJson" << QByteArray(R"({"data":null})") << "-"
                                                       << QByteArray(R"({"status":null,"lastUpdatedTime":null})");
        QTest::newRow("optional, no data") << "comboGroupFromJson" << QByteArray(R"({"status":true})") << "-"
                                           << QByteArray(R"({"status":true,"data":null,"lastUpdatedTime":null})");
        QTest::newRow("optional, data null") << "tableBookingModelRootFromJson" << QByteArray(R"({"data":null})") << "data" << empty;
        QTest::newRow("strict, no data") << "discountResponseRootFromJson" << QByteArray(R"({"status":true,"lastUpdatedTime":"T"})") << "data" << empty;
        QTest::newRow("products, no data") << "productModelFromJson" << QByteArray(R"({"status":true,"lastUpdatedTime":"T"})") << "data" << empty;
        QTest::newRow("strict, data null") << "filesRootFromJson" << QByteArray(R"({"status":true,"data":null,"lastUpdatedTime":"T"})") << "data" << empty;
        QTest::newRow("optional, data an object") << "tableBookingModelRootFromJson" << QByteArray(R"({"data":{"id":1}})") << "data" << empty;
        QTest::newRow("a row not an object") << "voidReasonResponseRootFromJson" << QByteArray(R"({"status":true,"data":[1],"lastUpdatedTime":"T"})") << "data[0]" << empty;
        QTest::newRow("a list row") << "productModelFromJson" << QByteArray(R"({"status":true,"data":[[]],"lastUpdatedTime":"T"})") << "data[0]" << empty;
        // the text
        QTest::newRow("empty text") << "categoryModelFromJson" << QByteArray("") << "" << empty;
        QTest::newRow("not JSON") << "categoryModelFromJson" << QByteArray("<html>502 Bad Gateway</html>") << "" << empty;
        QTest::newRow("a list") << "categoryModelFromJson" << QByteArray("[]") << "" << empty;
        QTest::newRow("null") << "ticketsResponseRootFromJson" << QByteArray("null") << "" << empty;
        QTest::newRow("cut short") << "productModelFromJson" << QByteArray(R"({"status":true,"data":[{"id":1)") << "" << empty;
    }
    void shapes()
    {
        QFETCH(QString, decoder);
        QFETCH(QByteArray, body);
        QFETCH(QString, rejectedAt);
        QFETCH(QByteArray, expected);
        Json out;
        const auto failed = rejection(decoder, body, &out);
        if (rejectedAt == "-") {
            QVERIFY2(!failed, failed ? failed->c_str() : "");
            QCOMPARE(out, Json::parse(expected.toStdString()));
        } else {
            QVERIFY2(failed, "read, but must be rejected");
            QCOMPARE(QString::fromStdString(*failed), rejectedAt);
        }
    }

    void oneBadRowRejectsTheWholeList()
    {
        Json rows = catalogueRows("CategoryObject");
        QVERIFY(rows.size() >= 2);
        rows[1]["cat_name"] = 42;  // a number where a text belongs
        CategoryModel model;
        try {
            model = categoryModelFromJson(text(Json{{"status", true}, {"data", rows}, {"lastUpdatedTime", "T"}}));
            QFAIL("a bad row must reject the envelope");
        } catch (const JsonConversionError &e) {
            QCOMPARE(QString::fromStdString(e.key()), QString("data[1].cat_name"));
        }
        QVERIFY(!model.data);  // no half-read list
    }

    void lastSyncText_data()
    {
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QString>("kept");  // "-" for none
        QTest::newRow("text") << QByteArray(R"("2024-06-01 10:00:00")") << "2024-06-01 10:00:00";
        QTest::newRow("integer") << QByteArray("1717") << "1717";
        QTest::newRow("null") << QByteArray("null") << "-";
    }
    void lastSyncText()
    {
        QFETCH(QByteArray, time);
        QFETCH(QString, kept);
        const Promotions p = promotionsFromJson(R"({"status":true,"data":[],"lastUpdatedTime":)" + time + "}");
        QCOMPARE(p.lastUpdatedText().value_or("-"), kept);
    }

    void singleRowEnvelopes()
    {
        const Json product = catalogueRows("ProductObject")[0];
        const Json modifier = catalogueRows("ModifiersObject")[0];
        // ProductModelN: status and time optional, data required and an object.
        const auto n = ProductModelN::fromJson(Json{{"data", product}});
        QVERIFY(!n.status);
        QCOMPARE(n.data.toJson(), ProductObject::fromJson(product).toJson());
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, ProductModelN::fromJson(Json{{"status", true}}));
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, ProductModelN::fromJson(Json{{"data", Json::array({product})}}));
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, ProductModelN::fromJson(Json{{"data", product}, {"lastUpdatedTime", 3}}));
        // ModifiersRootOne: status required, any lastUpdatedTime ignored.
        const auto one = ModifiersRootOne::fromJson(Json{{"status", true}, {"data", modifier}, {"lastUpdatedTime", 99}});
        QCOMPARE(one.toJson(), Json({{"status", true}, {"data", ModifiersObject::fromJson(modifier).toJson()}}));
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, ModifiersRootOne::fromJson(Json{{"data", modifier}}));
    }
};

QTEST_GUILESS_MAIN(EnvelopesTest)
#include "tst_envelopes.moc"
