// The catalogue records' three forms (cloud JSON, stored table, record) checked
// kind by kind from the shared fixtures: one table-driven test per rule.
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/DiscountObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProductModifierDirectMappingObject.h"
#include "catalogue/ProductModifierObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SizesObject.h"
#include "data/StoreHolder.h"
#include "platform/Clock.h"
#include "store/RecordFields.h"
#include "store/RecordJson.h"
#include "support/CatalogueRecordKinds.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTest>
#include <ctime>
#include <map>
#include <set>

using namespace catalogue_kinds;

namespace {

// A zone east of UTC with summer time, so UTC and local forms differ. Set
// before main, before anything reads the zone.
[[maybe_unused]] const bool zoneSet = [] {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

objectstore::Store *g_store = nullptr;

QString fixtureDir() { return qEnvironmentVariable("KOVRA_SOURCE_DIR") + "/tests/support/fixtures/catalogue/"; }

Json readJsonFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return Json::parse(f.readAll().toStdString());
}

// [full, minimal] elements of one kind, as the back end lists them.
Json fixture(const QString &kind) { return readJsonFile(fixtureDir() + kind + ".json"); }

QString keysOf(const Json &object)
{
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys << QString::fromStdString(it.key());
    return keys.join(',');
}

QString dump(const Json &j) { return QString::fromStdString(j.dump()); }


// What toJson makes of a fixture value, where the cloud form and the written
// form differ by rule.
Json expectedWritten(const QString &kindName, const std::string &key, const Json &sent)
{
    if (key == "availability") return Json(recordfields::wrapAvailability(sent).toStdString());
    if (kindName.startsWith("Promotion") && (key == "startdate" || key == "enddate"))
        return Json(DateValue::parseIso(QString::fromStdString(sent.get<std::string>()))->epochMs());
    if (kindName == "ProductObject" && key == "description")
        return Json(QString::fromStdString(sent.get<std::string>())
                        .replace("<br>", "\n").replace("</br>", "\n").toStdString());
    return sent;
}

}  // namespace

class TestCatalogueRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<StoreHolder> holder;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        holder = runTask(StoreHolder::create());
        g_store = holder->store.get();
    }
    void cleanup()
    {
        g_store = nullptr;
        holder.reset();
        env.reset();
        Clock::reset();
    }

    // Every kind's toJson writes the keys of its cloud form in their order,
    // from a full record and from an empty stored one alike.
    void keyOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keys");
        QTest::newRow("ProductObject") << "ProductObject" << "id,category_id,subcategory_id,user_id,name,short_name,description,sale_price,photo,color,vat_id,code,tags,banner,show_only,askprice,askqty,kitchennote,weight,discountable,cost,is_delete,created_at,updated_at,is_inventory,position,is_inactive,is_hidden,is_sync,inactive_reason,is_loyalty_product,loyalty_consumable,loyalty_credit_disable,availability";
        QTest::newRow("CategoryObject") << "CategoryObject" << "id,cat_id,user_id,cat_name,cat_description,color,is_delete,created_at,updated_at,icons,position,image,associatedCategory,hide_from_menu,is_pos,is_sync,inactive,availability";
        QTest::newRow("SubCategoryObject") << "SubCategoryObject" << "id,sub_id,category_id,user_id,sub_name,sub_description,position,is_delete,created_at,updated_at";
        QTest::newRow("CategoryAvailability") << "CategoryAvailability" << "id,user_id,cat_id,day,is_active,start,end,is_delete,created_at,updated_at,group_id";
        QTest::newRow("ModifierCategoryObject") << "ModifierCategoryObject" << "modicat_id,user_id,modifierscategories_name,is_delete,created_at,updated_at,position,min_modifier,max_modifier,allow_same,is_mandatory,hide_online";
        QTest::newRow("ModifiersObject") << "ModifiersObject" << "id,user_id,modifiers_category_id,modifiers_name,price,cost,plus,is_delete,created_at,updated_at,position,color,hide_online,is_sync,preselect,image_id";
        QTest::newRow("ProModiCatObject") << "ProModiCatObject" << "id,user_id,product_id,modfiercat_id,is_delete,created_at,updated_at";
        QTest::newRow("ProductModifierObject") << "ProductModifierObject" << "id,user_id,product_id,modifierscategories_id,forced_count,created_at,updated_at,is_delete";
        QTest::newRow("ProductModifierDirectMappingObject") << "ProductModifierDirectMappingObject" << "id,user_id,product_id,modfier_id,is_delete,created_at,updated_at,mod_cat_id";
        QTest::newRow("SizeExcludedModifiersObject") << "SizeExcludedModifiersObject" << "id,user_id,product_id,size_id,modfier_id,is_delete,created_at,updated_at";
        QTest::newRow("SizesObject") << "SizesObject" << "id,product_id,size_name,size_amount,created_at,updated_at,user_id,multiplier,is_delete";
        QTest::newRow("ProductTagObject") << "ProductTagObject" << "product_id,id,tag,user_id,is_delete";
        QTest::newRow("ComboObject") << "ComboObject" << "combo_id,user_id,combo_name,startdate,enddate,combo_price,is_delete,created_at,updated_at,image,description,combo_cat_id,is_active,availability";
        QTest::newRow("ComboCategoryGroupingObject") << "ComboCategoryGroupingObject" << "id,user_id,cat_name,is_active,image,is_delete,position,created_at,updated_at,availability";
        QTest::newRow("ComboGroupObject") << "ComboGroupObject" << "id,combo_id,min,max,is_delete,allow_same,created_at,updated_at,group_name,user_id,availability";
        QTest::newRow("ComboGroupProductObject") << "ComboGroupProductObject" << "id,product_id,group_id,is_delete,is_default,created_at,updated_at,user_id,extra_price";
        QTest::newRow("ProductsComboObject") << "ProductsComboObject" << "id,user_id,combo_id,product_id,is_delete,created_at,updated_at";
        QTest::newRow("ComboProductMappingObject") << "ComboProductMappingObject" << "id,user_id,combo_id,product_id,min,max,is_delete,created_at,updated_at,allow_same,extra_price";
        QTest::newRow("ComboCategoryObject") << "ComboCategoryObject" << "id,user_id,combo_id,cat_id,min,max,is_delete,created_at,updated_at,allow_same";
        QTest::newRow("PriceTagObject") << "PriceTagObject" << "id,user_id,tag_name,tag_price,product_id,is_delete,created_at,updated_at";
        QTest::newRow("ProductPriceTagObject") << "ProductPriceTagObject" << "id,user_id,product_id,pricetags_id,price";
        QTest::newRow("PromotionsObject") << "PromotionsObject" << "id,user_id,promo_name,description,startdate,enddate,is_inactive,is_delete,created_at,updated_at,promo_type,rule_clause";
        QTest::newRow("PromotionRulesObject") << "PromotionRulesObject" << "id,product_id,product_ids,promo_id,quantity,created_at,updated_at,user_id,startdate,enddate,is_inactive,is_delete";
        QTest::newRow("DiscountObject") << "DiscountObject" << "id,user_id,discount_name,is_delete,percentage,value,created_at,updated_at,meta_data";
        QTest::newRow("SurchargeObject") << "SurchargeObject" << "id,label,value,user_id,is_delete,created_at,updated_at,is_automatic,active_days";
        QTest::newRow("QuickNoteRoot") << "QuickNoteRoot" << "id,user_id,note,created_at,updated_at,is_delete";
        QTest::newRow("DataExlusionObject") << "DataExlusionObject" << "id,master_id,user_id,type,excluded_id,is_delete,created_at,updated_at";
    }
    void keyOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, keys);
        const Kind &k = ::kind(kind);
        QCOMPARE(keysOf(k.viaJson(fixture(kind).at(0))), keys);
        QCOMPARE(keysOf(k.emptyRow()), keys);
    }

    // The descriptor table is what the store model holds: one row per
    // property, in the entity, and the query holders' members are its rows.
    void tableMatchesModel_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[name, k] : kinds()) QTest::newRow(qPrintable(name)) << name;
    }
    void tableMatchesModel()
    {
        QFETCH(QString, kind);
        const recordfields::RecordTable &t = *::kind(kind).table;
        QCOMPARE(QString(t.entity().name), kind);
        QCOMPARE(t.fields().size(), t.entity().properties.size());
        std::set<std::uint32_t> seen;
        for (const auto &f : t.fields()) {
            QVERIFY(seen.insert(f.property).second);
            const auto &p = t.entity().properties.at(f.property - 1);
            QCOMPARE(QString(p.name), QString(f.name));
        }
    }

    // The rows marked as queried are the holders' members: 72 in all, every one
    // an integer or a text, none for the two kinds nothing queries.
    void queryRows()
    {
        int total = 0;
        for (const auto &[name, k] : kinds()) {
            int rows = 0;
            for (const auto &f : k.table->fields()) {
                if (!f.query) continue;
                ++rows;
                const auto type = k.table->entity().properties.at(f.property - 1).type;
                QVERIFY2(type == objectstore::PropertyType::Long || type == objectstore::PropertyType::String, f.name);
            }
            if (name == "ComboCategoryObject" || name == "ComboProductMappingObject") QCOMPARE(rows, 0);
            total += rows;
        }
        QCOMPARE(total, 72);
    }

    // A full and a minimal element, through JSON and through the store: every
    // value arrives as sent (or as its rule writes it), and a second pass
    // changes nothing (no schedule grows, no value is lost).
    void roundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("element");
        QTest::addColumn<bool>("store");
        for (const auto &[name, k] : kinds())
            for (int element : {0, 1})
                for (bool store : {false, true})
                    QTest::newRow(qPrintable(QString("%1 %2 %3").arg(name, element ? "minimal" : "full",
                                                                     store ? "store" : "json")))
                        << name << element << store;
    }
    void roundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(int, element);
        QFETCH(bool, store);
        const Kind &k = ::kind(kind);
        const Json sent = fixture(kind).at(element);
        const Json written = k.viaJson(sent);
        for (auto it = sent.begin(); it != sent.end(); ++it) {
            if (!written.contains(it.key())) continue;  // read but not written ("sub_id" as "id" and so on)
            QCOMPARE(dump(written.at(it.key())), dump(expectedWritten(kind, it.key(), it.value())));
        }
        const bool datesAsIntegers = kind.startsWith("Promotion");
        if (!store && datesAsIntegers) {
            // The written dates are integers, which the cloud reader refuses.
            QVERIFY_THROWS_EXCEPTION(JsonConversionError, k.viaJson(written));
            return;
        }
        const Json again = store ? k.viaStore(*g_store, sent) : k.viaJson(written);
        QCOMPARE(dump(again), dump(written));
    }

    // What an empty stored row reads as: the reader's defaults of each kind.
    void missingGives_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[name, k] : kinds()) QTest::newRow(qPrintable(name)) << name;
    }
    void missingGives()
    {
        QFETCH(QString, kind);
        const Json expected =
            readJsonFile(qEnvironmentVariable("KOVRA_SOURCE_DIR") + "/tests/catalogue/missing_gives.json").at(kind.toStdString());
        QCOMPARE(dump(::kind(kind).emptyRow()), dump(expected));
    }

    // Strict reads: the first bad key ends fromJson with an error naming it.
    void strictFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // JSON text, or "absent"
        const QString absent = "absent";
        auto row = [](const char *kind, const char *key, const QString &value) {
            QTest::newRow(qPrintable(QString("%1 %2 %3").arg(kind, key, value))) << QString(kind) << QString(key) << value;
        };
        row("ProductObject", "askprice", "1.0");
        row("ProductObject", "sale_price", "\"5\"");
        row("ProductObject", "name", absent);
        row("ProductObject", "cost", "null");
        row("ProductObject", "created_at", "\"yesterday\"");
        row("ProductObject", "description", "5");
        row("ProductObject", "is_hidden", "true");
        row("CategoryObject", "cat_id", "\"12\"");
        row("CategoryObject", "cat_description", "null");
        row("CategoryObject", "position", "\"3\"");
        row("CategoryObject", "updated_at", absent);
        row("SubCategoryObject", "position", "1.0");
        row("SubCategoryObject", "sub_id", absent);
        row("CategoryAvailability", "day", "\"1\"");
        row("CategoryAvailability", "created_at", "\"2024-13-01\"");
        row("ModifierCategoryObject", "allow_same", absent);
        row("ModifiersObject", "position", "2");
        row("ModifiersObject", "price", absent);
        row("ModifiersObject", "cost", "\"0.2\"");
        row("ProModiCatObject", "created_at", "12");
        row("ProductModifierObject", "forced_count", "2.0");
        row("ProductModifierDirectMappingObject", "mod_cat_id", absent);
        row("SizeExcludedModifiersObject", "is_delete", "null");
        row("SizesObject", "multiplier", absent);
        row("SizesObject", "size_amount", "\"5.5\"");
        row("ProductTagObject", "product_id", "12");
        row("ComboObject", "is_active", absent);
        row("ComboObject", "updated_at", "null");
        row("ComboObject", "combo_price", "\"9.5\"");
        row("ComboCategoryGroupingObject", "created_at", "\"not a date\"");
        row("ComboCategoryGroupingObject", "is_active", "1.0");
        row("ComboGroupObject", "allow_same", absent);
        row("ComboGroupProductObject", "extra_price", "null");
        row("ComboProductMappingObject", "extra_price", "2.5");
        row("ComboProductMappingObject", "min", absent);
        row("ProductsComboObject", "product_id", "\"12\"");
        row("PriceTagObject", "tag_price", "12.0");
        row("PriceTagObject", "created_at", "null");
        row("ProductPriceTagObject", "price", "\"12\"");
        row("PromotionsObject", "startdate", "1714521600000");
        row("PromotionsObject", "is_inactive", absent);
        row("PromotionRulesObject", "quantity", "2.0");
        row("DiscountObject", "percentage", "\"1\"");
        row("DiscountObject", "created_at", absent);
        row("SurchargeObject", "value", "10.0");
        row("QuickNoteRoot", "created_at", absent);
        row("QuickNoteRoot", "note", "5");
        row("DataExlusionObject", "type", absent);
    }
    void strictFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Json sent = fixture(kind).at(0);
        QVERIFY(sent.contains(key.toStdString()));
        if (value == "absent") sent.erase(key.toStdString());
        else sent[key.toStdString()] = Json::parse(value.toStdString());
        try {
            ::kind(kind).viaJson(sent);
            QFAIL("fromJson accepted it");
        } catch (const JsonConversionError &e) {
            QCOMPARE(QString::fromStdString(e.key()), key);
        }
    }

    // A record put with object id 0 gets a new id in its object-id field,
    // whichever property that is.
    void idZeroAssignment_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("idKey");
        QTest::newRow("category: catId") << "CategoryObject" << "cat_id";
        QTest::newRow("sub-category: subId") << "SubCategoryObject" << "sub_id";
        QTest::newRow("combo: comboId") << "ComboObject" << "combo_id";
        QTest::newRow("product tag: id, second property") << "ProductTagObject" << "id";
        QTest::newRow("product") << "ProductObject" << "id";
    }
    void idZeroAssignment()
    {
        QFETCH(QString, kind);
        QFETCH(QString, idKey);
        const Json sent = fixture(kind).at(0);
        const auto [id, back] = ::kind(kind).putWithIdZero(*g_store, sent);
        QVERIFY(id > 0);
        QCOMPARE(back.at(idKey.toStdString()).get<qint64>(), id);
        if (kind == "SubCategoryObject") QCOMPARE(back.at("id"), sent.at("sub_id"));  // the plain id keeps its value
        if (kind == "CategoryObject") QCOMPARE(back.at("id"), Json(0));
    }

    // Read rules with defaults and hooks, one row per rule.
    void readRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sent");     // JSON text, or "absent"
        QTest::addColumn<QString>("written");  // what toJson writes for it
        auto row = [](const char *name, const char *kind, const char *key, const QString &sent, const QString &written) {
            QTest::newRow(name) << QString(kind) << QString(key) << sent << written;
        };
        row("product position absent is 0", "ProductObject", "position", "absent", "0");
        row("product is_inactive null is 0", "ProductObject", "is_inactive", "null", "0");
        row("product is_hidden absent is 0", "ProductObject", "is_hidden", "absent", "0");
        row("product is_sync absent is 1", "ProductObject", "is_sync", "absent", "1");
        row("product inactive_reason absent is empty", "ProductObject", "inactive_reason", "absent", "\"\"");
        row("product askprice null stays null", "ProductObject", "askprice", "null", "null");
        row("product integer price is a real", "ProductObject", "sale_price", "5", "5.0");
        row("product description null is empty", "ProductObject", "description", "null", "\"\"");
        row("product description tags", "ProductObject", "description", "\"A<br>B</br>C\"", "\"A\\nB\\nC\"");
        row("product description other tags stay", "ProductObject", "description", "\"A<BR>B<br/>C\"", "\"A<BR>B<br/>C\"");
        row("product availability null", "ProductObject", "availability", "null", "null");
        row("product availability empty list", "ProductObject", "availability", "[]", "\"{\\\"availability\\\":[]}\"");
        row("category inactive absent is 0", "CategoryObject", "inactive", "absent", "0");
        row("category position absent stays null", "CategoryObject", "position", "absent", "null");
        row("category is_sync absent stays null", "CategoryObject", "is_sync", "absent", "null");
        row("category id is always 0", "CategoryObject", "id", "absent", "0");
        row("category UTC date kept", "CategoryObject", "created_at", "\"2024-05-01T10:00:00.000Z\"", "\"2024-05-01T10:00:00.000Z\"");
        row("category microseconds kept", "CategoryObject", "created_at", "\"2024-05-01 10:00:00.123456\"", "\"2024-05-01T10:00:00.123456\"");
        row("sub-category position null is 0", "SubCategoryObject", "position", "null", "0");
        row("sub-category date text as sent", "SubCategoryObject", "created_at", "\"not a date\"", "\"not a date\"");
        row("modifier position absent is \"0\"", "ModifiersObject", "position", "absent", "\"0\"");
        row("modifier cost absent is 0.0", "ModifiersObject", "cost", "absent", "0.0");
        row("modifier is_sync absent is 1", "ModifiersObject", "is_sync", "absent", "1");
        row("modifier category position absent is 0", "ModifierCategoryObject", "position", "absent", "0");
        row("size integer amount is a real", "SizesObject", "size_amount", "5", "5.0");
        row("tag is_delete absent is 0", "ProductTagObject", "is_delete", "absent", "0");
        row("grouping is_active absent is 1", "ComboCategoryGroupingObject", "is_active", "absent", "1");
        row("grouping position absent is 1", "ComboCategoryGroupingObject", "position", "absent", "1");
        row("grouping image absent is empty", "ComboCategoryGroupingObject", "image", "absent", "\"\"");
        row("combo created_at null", "ComboObject", "created_at", "null", "null");
        row("combo integer price is a real", "ComboObject", "combo_price", "7", "7.0");
        row("group product integer extra", "ComboGroupProductObject", "extra_price", "2", "2.0");
        row("mapping extra_price absent", "ComboProductMappingObject", "extra_price", "absent", "null");
        row("price tag product price integer", "ProductPriceTagObject", "price", "12", "12.0");
        row("promotion date as ms", "PromotionsObject", "startdate", "\"2024-05-01T00:00:00.0009Z\"", "1714521600000");
        row("promotion date before the epoch truncates toward zero", "PromotionsObject", "startdate",
            "\"1969-12-31T23:59:59.9985Z\"", "-1");
        row("discount meta_data absent is {}", "DiscountObject", "meta_data", "absent", "{}");
        row("discount meta_data kept", "DiscountObject", "meta_data", "{\"type\":\"global\"}", "{\"type\":\"global\"}");
        row("surcharge only id", "SurchargeObject", "label", "absent", "null");
        row("quick note date alone is local midnight", "QuickNoteRoot", "created_at", "\"2024-01-02\"", "\"2024-01-02T00:00:00.000\"");
    }
    void readRules()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, sent);
        QFETCH(QString, written);
        Json in = fixture(kind).at(0);
        if (sent == "absent") in.erase(key.toStdString());
        else in[key.toStdString()] = Json::parse(sent.toStdString());
        const Json out = ::kind(kind).viaJson(in);
        QCOMPARE(dump(out.at(key.toStdString())), written);
    }

    // Dates: a zone gives UTC, kept in JSON; the store keeps the instant to the
    // millisecond and gives it back as local time.
    void datesThroughTheStore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("stored");
        QTest::newRow("category UTC") << "CategoryObject" << "2024-05-01T10:00:00.000Z" << "2024-05-01T12:00:00.000";
        QTest::newRow("product microseconds lost") << "ProductObject" << "2024-05-01T10:00:00.123456Z"
                                                   << "2024-05-01T12:00:00.123";
        QTest::newRow("offset") << "ProModiCatObject" << "2024-01-01T10:00:00+05:30" << "2024-01-01T05:30:00.000";
        QTest::newRow("local stays local") << "ComboCategoryGroupingObject" << "2024-05-01T10:00:00"
                                           << "2024-05-01T10:00:00.000";
    }
    void datesThroughTheStore()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sent);
        QFETCH(QString, stored);
        Json in = fixture(kind).at(0);
        in["created_at"] = sent.toStdString();
        QCOMPARE(QString::fromStdString(::kind(kind).viaStore(*g_store, in).at("created_at").get<std::string>()), stored);
    }

    // Copies through toJson and fromJson (kiosk, cart) keep the schedule as it
    // was, so a copy is offered exactly when the original is.
    void availabilityCopies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("available");
        for (const char *kind : {"CategoryObject", "ProductObject", "ComboObject", "ComboCategoryGroupingObject"}) {
            QTest::newRow(qPrintable(QString(kind) + " Monday 10:00")) << kind << "2024-05-20T10:00:00" << true;
            QTest::newRow(qPrintable(QString(kind) + " Monday 23:00")) << kind << "2024-05-20T23:00:00" << false;
            QTest::newRow(qPrintable(QString(kind) + " Saturday")) << kind << "2024-05-18T10:00:00" << false;
        }
    }
    void availabilityCopies()
    {
        QFETCH(QString, kind);
        QFETCH(QString, now);
        QFETCH(bool, available);
        Clock::setFixedMs(DateValue::parseIso(now)->epochMs());
        const Json sent = fixture(kind).at(0);
        auto check = [&](auto record) {
            const auto copy = decltype(record)::fromJson(decltype(record)::fromJson(record.toJson()).toJson());
            QCOMPARE(copy.availabilitys, record.availabilitys);
            QCOMPARE(record.isAVailable(), available);
            QCOMPARE(copy.isAVailable(), available);
        };
        if (kind == "CategoryObject") check(CategoryObject::fromJson(sent));
        if (kind == "ProductObject") check(ProductObject::fromJson(sent));
        if (kind == "ComboObject") check(ComboObject::fromJson(sent));
        if (kind == "ComboCategoryGroupingObject") check(ComboCategoryGroupingObject::fromJson(sent));
    }

    void noScheduleIsAvailable()
    {
        Json sent = fixture("CategoryObject").at(1);
        QVERIFY(!CategoryObject::fromJson(sent).availabilitys);
        QVERIFY(CategoryObject::fromJson(sent).isAVailable());
        sent["availability"] = "not json";  // wrapped as a text: not a list, so available
        QVERIFY(CategoryObject::fromJson(sent).isAVailable());
    }

    void discountWithBrokenStoredMetaDataWritesEmptyObject_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not JSON") << "{broken" << "stored meta_data is not JSON; written as {}";
        QTest::newRow("nested too deep") << QString(600, '[') + QString(600, ']') << "stored meta_data nests deeper than 512 levels; read as absent";
    }
    void discountWithBrokenStoredMetaDataWritesEmptyObject()
    {
        QFETCH(QString, stored);
        QFETCH(QString, warning);
        DiscountObject d = DiscountObject::fromJson(fixture("DiscountObject").at(0));
        d.meta_data = stored;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(dump(d.toJson().at("meta_data")), QString("{}"));
        d.meta_data = std::nullopt;
        QCOMPARE(dump(d.toJson().at("meta_data")), QString("{}"));
    }

    void copyWithClearsQuantityAndWeightOnly()
    {
        Json sent = fixture("ProductObject").at(0);
        sent["askqty"] = 1;
        sent["weight"] = 1;
        sent["askprice"] = 1;
        ProductObject p = ProductObject::fromJson(sent);
        p.selectedCount = 2;
        p.selectedModifiers.append(ModifiersObject::fromJson(fixture("ModifiersObject").at(0)));
        p.selectedSize = SizesObject::fromJson(fixture("SizesObject").at(0));
        const ProductObject copy = p.copyWith();
        QCOMPARE(copy.askqty, std::optional<qint64>(0));
        QCOMPARE(copy.weight, std::optional<qint64>(0));
        QCOMPARE(copy.askprice, std::optional<qint64>(1));
        QCOMPARE(copy.id, p.id);
        QCOMPARE(copy.salePrice, p.salePrice);
        QCOMPARE(copy.availabilitys, p.availabilitys);
        QCOMPARE(copy.selectedCount, qint64(0));
        QVERIFY(copy.selectedModifiers.isEmpty());
        QVERIFY(!copy.selectedSize);
    }

    void workingFieldsStartAfresh()
    {
        ModifierCategoryObject c = ModifierCategoryObject::fromJson(fixture("ModifierCategoryObject").at(0));
        QCOMPARE(c.id, c.modicatId);
        c.isExpanded = 0;
        QCOMPARE(ModifierCategoryObject::fromJson(c.toJson()).isExpanded, qint64(1));
        g_store->box<ModifierCategoryObject>().put(c);
        QCOMPARE(g_store->box<ModifierCategoryObject>().get(c.id)->isExpanded, qint64(1));
        ModifiersObject m = ModifiersObject::fromJson(fixture("ModifiersObject").at(0));
        m.selectedCount = 3;
        QCOMPARE(ModifiersObject::fromJson(m.toJson()).selectedCount, qint64(0));
    }

    // The two product-modifier mappings share one shape, so equal values make
    // equal stored tables.
    void mappingsShareOneStoredShape()
    {
        const Json values = Json::parse(R"({"id":5,"user_id":6,"product_id":7,"modifierscategories_id":8,)"
                                        R"("forced_count":9,"created_at":"a","updated_at":"b","is_delete":1,)"
                                        R"("modfier_id":8,"mod_cat_id":1})");
        Json direct = values;
        direct["is_delete"] = 9;  // field 5 of the direct mapping
        const auto a = objectstore::encodeRecord(ProductModifierObject::fromJson(values));
        const auto b = objectstore::encodeRecord(ProductModifierDirectMappingObject::fromJson(direct));
        QCOMPARE(a.toHex(), b.toHex());
    }

    void exclusionKeyNames()
    {
        QCOMPARE(exclusionKeyName(exclusionKeys::MODIFIER_CATEGORY), QString("MODIFIER_CATEGORY"));
        QCOMPARE(exclusionKeyText(exclusionKeys::COMBO_CATEGORY), QString("exclusionKeys.COMBO_CATEGORY"));
        QCOMPARE(exclusionKeyName(exclusionKeys::SUB_CATEGORY), QString("SUB_CATEGORY"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueRecords)
#include "tst_catalogue_records.moc"
