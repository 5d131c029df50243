// The cart line's JSON form (what the customer display reads) and its copy.
#include "FakeSalesReadModel.h"

#include "cart/CartRows.h"
#include "sales/OrderModel.h"
#include "support/TestEnv.h"

#include <QtTest>

namespace {
OrderModel line()
{
    OrderModel m;
    m.id = "0";
    m.count = 2;
    m.tempRate = 4.5;
    m.rateOfDiscount = 0.0;
    m.notePrice = 0.0;
    m.menu.id = 7;
    m.menu.name = "Tea";
    m.menu.cost = 0.4;
    m.menu.createdAt = m.menu.updatedAt = DateValue::fromEpochMs(1'700'000'000'000);
    m.modifiers = {ModifierModel{3, 2, 11, "Milk", 0.5, "OM1"}};
    return m;
}
}  // namespace

class TestOrderModel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void twentyTwoKeysInOrder()
    {
        const Json j = line().toJson();
        QStringList keys;
        for (const auto &[key, value] : j.items()) keys << QString::fromStdString(key);
        QCOMPARE(keys, QString("id count voidItem voidReason kitchenNote notePrice rateOfDiscount tempRate menu size "
                               "paidcount tag price_tag_name promoId customerPromoId combo_id combo_name "
                               "combo_batch_id combo_combined_price modifiers type_of_wallet_discount "
                               "wallet_point_consumed").split(' '));
        // No tag and no combo.
        QCOMPARE(j["tag"], Json(""));
        QCOMPARE(j["price_tag_name"], Json(""));
        QCOMPARE(j["combo_id"], Json(nullptr));
        QCOMPARE(j["combo_name"], Json(""));
        QCOMPARE(j["combo_batch_id"], Json(""));
        QCOMPARE(j["combo_combined_price"], Json(""));
        QVERIFY(j["count"].is_number_float());
        // A modifier keeps only its four keys.
        QCOMPARE(QString::fromStdString(j["modifiers"][0].dump()), QString(R"({"id":3,"quantity":2,"name":"Milk","price":0.5})"));
    }

    void comboNameFromTheStore_data()
    {
        QTest::addColumn<QString>("comboId");
        QTest::addColumn<QString>("name");  // JSON
        QTest::addColumn<int>("reads");
        QTest::newRow("empty id") << "" << R"("")" << 0;
        QTest::newRow("stored combo") << "5" << R"("Lunch")" << 1;
        QTest::newRow("unknown combo") << "6" << "null" << 1;
        QTest::newRow("text null") << "null" << "null" << 0;
    }
    void comboNameFromTheStore()
    {
        QFETCH(QString, comboId);
        QFETCH(QString, name);
        QFETCH(int, reads);
        FakeSalesReadModel store;
        ComboObject combo;
        combo.comboId = 5;
        combo.comboName = "Lunch";
        store.combos << combo;
        OrderModel m = line();
        m.comboId = comboId;
        QCOMPARE(m.toJson(&store)["combo_name"], Json::parse(name.toStdString()));
        QCOMPARE(store.reads, reads);
    }

    void readsBackWhatItWrites()
    {
        OrderModel m = line();
        m.paidCount = 2;
        m.comboCombinedPrice = 12.5;
        PriceTagObject tag;
        tag.id = 4;
        tag.tagName = "Happy hour";
        m.tag = tag;
        const OrderModel back = OrderModel::fromJson(m.toJson());
        QCOMPARE(back.paidCount, qint64(2));  // "paidcount" is read, not lost
        QCOMPARE(back.comboCombinedPrice, std::optional<double>(12.5));
        QVERIFY(back.tag && back.tag->tagName == "Happy hour");
        QCOMPARE(back.menu.name, QString("Tea"));
        QCOMPARE(back.modifiers.size(), 1);
        QCOMPARE(back.modifiers[0].ordermodifierId, std::optional<QString>());
        // The product map follows the product's own reader (a null description
        // reads as ""), so it settles after one pass; every other key is kept.
        const Json a = back.toJson(), b = m.toJson();
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.key() != "menu") QVERIFY2(a[it.key()] == it.value(), it.key().c_str());
        QCOMPARE(OrderModel::fromJson(a).toJson().dump(), a.dump());
    }

    void fromJsonCases_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("fails");
        const QString menu = QString::fromUtf8(R"({"id":1,"name":"Tea","sale_price":2,"cost":0,"created_at":"2024-05-01T10:00:00.000","updated_at":"2024-05-01T10:00:00.000"})");
        const QString base = QString(R"("rateOfDiscount":0,"tempRate":1.5,"menu":{"id":1,"name":"Tea","sale_price":2,"cost":0,"created_at":"2024-05-01T10:00:00.000","updated_at":"2024-05-01T10:00:00.000"},"modifiers":[])");
        QTest::newRow("minimal") << QString("{%1}").arg(base) << false;
        QTest::newRow("tag empty text") << QString(R"({%1,"tag":""})").arg(base) << false;
        QTest::newRow("tag empty map") << QString(R"({%1,"tag":{}})").arg(base) << false;
        QTest::newRow("old paidCount") << QString(R"({%1,"paidCount":3})").arg(base) << false;
        QTest::newRow("no tempRate") << QString(R"({"rateOfDiscount":0,"menu":%1,"modifiers":[]})").arg(menu) << true;
        QTest::newRow("no modifiers") << QString(R"({"rateOfDiscount":0,"tempRate":1,"menu":%1})").arg(menu) << true;
        QTest::newRow("product without cost") << QString(R"({"rateOfDiscount":0,"tempRate":1,"menu":{"id":1,"name":"Tea","sale_price":2,"created_at":"2024-05-01T10:00:00.000","updated_at":"2024-05-01T10:00:00.000"},"modifiers":[]})") << true;
        QTest::newRow("count as text") << QString(R"({%1,"count":"2"})").arg(base) << true;
        QTest::newRow("id as number") << QString(R"({%1,"id":4})").arg(base) << true;
        QTest::newRow("modifier without price") << QString(R"({"rateOfDiscount":0,"tempRate":1,"menu":%1,"modifiers":[{"id":1,"quantity":1,"name":"x"}]})").arg(menu) << true;
    }
    void fromJsonCases()
    {
        QFETCH(QString, json);
        QFETCH(bool, fails);
        const Json in = Json::parse(json.toStdString());
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(JsonConversionError, OrderModel::fromJson(in));
            return;
        }
        const OrderModel m = OrderModel::fromJson(in);
        QCOMPARE(m.count, 0.0);
        QCOMPARE(m.batch, QString(""));
        QVERIFY(!m.tag);
        QCOMPARE(m.paidCount, qint64(in.contains("paidCount") ? 3 : 0));
    }

    void copiesOwnTheirModifiers()
    {
        OrderModel m = line();
        m.isFreeProduct = true;
        m.discountReason = "staff";
        m.consumedEligibleProducts = QStringList{"7"};
        m.voidReason = "x";
        OrderModel c = m.copyWith();
        QVERIFY(!c.isFreeProduct);
        QCOMPARE(c.discountReason, std::optional<QString>());
        QCOMPARE(c.consumedEligibleProducts, std::optional<QStringList>());
        QCOMPARE(QString::fromStdString(c.toJson().dump()), QString::fromStdString(m.toJson().dump()));
        c.modifiers[0].quantity = 9;
        QCOMPARE(m.modifiers[0].quantity, qint64(2));  // the source is untouched

        OrderModel::Changes cleared;
        cleared.voidReason = setNull<QString>();
        QCOMPARE(m.copyWith(cleared).voidReason, std::optional<QString>());
        QCOMPARE(m.copyWithCount(0.5).count, 0.5);
        QCOMPARE(m.copyWithId(std::nullopt).id, std::optional<QString>());
    }

    void lookups()
    {
        FakeSalesReadModel store;
        OrderModel m = line();
        QVERIFY(!m.getSubCategoryById(&store));
        QCOMPARE(store.reads, 0);  // no sub-category: no query
        CategoryObject cat;
        cat.catId = 3;
        store.categories << cat;
        m.menu.categoryId = 3;
        QVERIFY(m.getCategory(&store));
        QVERIFY(!CartRows::isCompleted(m));
    }
};

QTEST_GUILESS_MAIN(TestOrderModel)
#include "tst_order_model.moc"
