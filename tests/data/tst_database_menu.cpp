#include "DataTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/ProductModifierDirectMappingObject.h"
#include "catalogue/ProductModifierObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductTagObject.h"
#include "catalogue/SizeExcludedModifiersObject.h"
#include "catalogue/SizesObject.h"
#include "catalogue/SubCategoryObject.h"
#include "sales/OrderModel.h"

#include "platform/Clock.h"
#include "shell/Pref.h"

#include <QRegularExpression>
#include <QTest>

// The till's and the kiosk's menus and the order-entry catalogue reads over a
// real store.
class TestDatabaseMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    struct FakeProductDownload : SingleProductDownload {
        std::optional<ProductObject> answer;
        QCoro::Task<std::optional<ProductObject>> singleProduct(QString) override { co_return answer; }
    };

    void category(qint64 catId, std::optional<qint64> position = std::nullopt, std::optional<qint64> hidden = 0,
                  const QString &name = "Cat")
    {
        CategoryObject c;
        c.catId = catId;
        c.catName = name;
        c.position = position;
        c.hideFromMenu = hidden;
        testBoxes(db).categoryBox->put(c);
    }
    void window(qint64 catId, qint64 day, const QString &start, const QString &end, qint64 active = 1)
    {
        CategoryAvailability a;
        a.catId = catId;
        a.day = day;
        a.start = start;
        a.end = end;
        a.isActive = active;
        testBoxes(db).categoryAvailabilty->put(a);
    }
    void exclude(exclusionKeys kind, qint64 id, qint64 deleted = 0)
    {
        DataExlusionObject x;
        x.type = exclusionKeyName(kind);
        x.excludedId = id;
        x.isDelete = deleted;
        testBoxes(db).dataExlusionObject->put(x);
    }
    ProductObject product(qint64 id, std::optional<qint64> categoryId, const QString &name = "Tea",
                          qint64 position = 0)
    {
        ProductObject p;
        p.id = id;
        p.categoryId = categoryId;
        p.name = name;
        p.position = position;
        p.isDelete = 0;
        p.isHidden = 0;
        testBoxes(db).products->put(p);
        return p;
    }
    ModifiersObject modifier(qint64 id, qint64 modicatId, const QString &position = "0", qint64 hideOnline = 0)
    {
        ModifiersObject m;
        m.id = id;
        m.modifiersCategoryId = modicatId;
        m.position = position;
        m.hideOnline = hideOnline;
        m.isDelete = 0;
        m.modifiersName = "m" + QString::number(id);
        testBoxes(db).modifiers->put(m);
        return m;
    }
    void modifierCategory(qint64 id, qint64 position = 0, qint64 hideOnline = 0)
    {
        ModifierCategoryObject c;
        c.id = id;
        c.modicatId = id;
        c.position = position;
        c.hideOnline = hideOnline;
        testBoxes(db).modifierCategory->put(c);
    }
    template <class T, class F>
    static QList<qint64> idsOf(const T &list, F id)
    {
        QList<qint64> out;
        for (const auto &x : list) out << id(x);
        return out;
    }
    static QList<qint64> catIds(const std::vector<CategoryObject> &list)
    {
        return idsOf(list, [](const CategoryObject &c) { return c.catId; });
    }
    void kioskAt(const char *zone, const QDateTime &localNow)
    {
        db->menu().localZone = QTimeZone(zone);
        Clock::setFixedMs(QDateTime(localNow.date(), localNow.time(), db->menu().localZone).toMSecsSinceEpoch());
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = openGateway(*env);
    }
    void cleanup()
    {
        Clock::reset();
        db.reset();
        env.reset();
    }

    // Each exclusion kind hides exactly its own record (id 5, not 6) from the
    // queries that honour it; a deleted exclusion hides nothing.
    void exclusions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("query");
        QTest::addColumn<qint64>("deleted");
        QTest::addColumn<QList<qint64>>("expected");
        const auto k = [](exclusionKeys key) { return int(key); };
        QTest::newRow("till categories") << k(exclusionKeys::CATEGORY) << "tillCategories" << qint64(0) << QList<qint64>{6};
        QTest::newRow("kiosk categories") << k(exclusionKeys::CATEGORY) << "kioskCategories" << qint64(0) << QList<qint64>{6};
        QTest::newRow("deleted exclusion") << k(exclusionKeys::CATEGORY) << "tillCategories" << qint64(1) << QList<qint64>{5, 6};
        QTest::newRow("sub-categories") << k(exclusionKeys::SUB_CATEGORY) << "subCategories" << qint64(0) << QList<qint64>{6};
        QTest::newRow("category menu") << k(exclusionKeys::PRODUCT) << "menu" << qint64(0) << QList<qint64>{6};
        QTest::newRow("product search") << k(exclusionKeys::PRODUCT) << "filterProducts" << qint64(0) << QList<qint64>{6};
        QTest::newRow("other kind") << k(exclusionKeys::SUB_CATEGORY) << "menu" << qint64(0) << QList<qint64>{5, 6};
        QTest::newRow("modifiers") << k(exclusionKeys::MODIFIERS) << "modifiers" << qint64(0) << QList<qint64>{6};
    }
    void exclusions()
    {
        QFETCH(int, kind);
        QFETCH(QString, query);
        QFETCH(qint64, deleted);
        QFETCH(QList<qint64>, expected);
        for (qint64 id : {5, 6}) {
            category(id);
            SubCategoryObject s;
            s.subId = id;
            s.categoryId = 1;
            testBoxes(db).subCategory->put(s);
            product(id, 1, "Tea " + QString::number(id));
            modifier(id, 1);
        }
        exclude(exclusionKeys(kind), 5, deleted);

        QList<qint64> got;
        if (query == "tillCategories") got = catIds(db->menu().getAllCategory());
        if (query == "kioskCategories") got = catIds(db->menu().getAllCategory(true));
        if (query == "subCategories")
            got = idsOf(db->menu().getSubCategory(1), [](const SubCategoryObject &s) { return s.subId; });
        if (query == "menu")
            got = idsOf(runTask(db->menu().getFoodMenuOfCategoryOrSubcategory(1, std::nullopt)),
                        [](const ProductObject &p) { return p.id; });
        if (query == "filterProducts")
            got = idsOf(runTask(db->menu().filterProducts("tea")), [](const ProductObject &p) { return p.id; });
        if (query == "modifiers") got = idsOf(db->menu().loadModifiers(), [](const ModifiersObject &m) { return m.id; });
        QCOMPARE(got, expected);
    }

    void categoryOrderAndMenuFlags()
    {
        category(1, 5);
        category(2, std::nullopt);
        category(3, 1000);
        category(4, 2, 1);             // hidden from the kiosk's menu
        category(5, 3, std::nullopt);  // never told: not on the kiosk
        QCOMPARE(catIds(db->menu().getAllCategory()), (QList<qint64>{4, 5, 1, 2, 3}));
        QCOMPARE(catIds(db->menu().getAllCategory(true)), (QList<qint64>{1, 2, 3}));
        QCOMPARE(catIds(runTask(db->menu().getAllCategoryForPrint())), (QList<qint64>{2, 4, 5, 1, 3}));
    }

    void filteredCategory_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // null: never set
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("dining unset") << "dining" << "DINE-IN_CATEGORY" << QString() << QList<qint64>{};
        QTest::newRow("dining list") << "dining" << "DINE-IN_CATEGORY" << "[3,7]" << QList<qint64>{3, 7};
        QTest::newRow("dining 1") << "dining" << "DINE-IN_CATEGORY" << "1" << QList<qint64>{};
        QTest::newRow("delivery") << "delivery" << "DELIVERY_CATEGORY" << "[4]" << QList<qint64>{4};
        QTest::newRow("bar null") << "bar" << "BAR_CATEGORY" << "null" << QList<qint64>{};
        QTest::newRow("takeout null") << "takeout" << "TAKEOUT_CATEGORY" << "null" << QList<qint64>{};
        QTest::newRow("takeout one") << "takeout" << "TAKEOUT_CATEGORY" << "[5]" << QList<qint64>{5};
        QTest::newRow("takeout text element") << "takeout" << "TAKEOUT_CATEGORY" << "[5,\"6\"]" << QList<qint64>{};
        QTest::newRow("takeout real element") << "takeout" << "TAKEOUT_CATEGORY" << "[5.5]" << QList<qint64>{};
        QTest::newRow("takeout damaged") << "takeout" << "TAKEOUT_CATEGORY" << "[5," << QList<qint64>{};
        QTest::newRow("pickup key") << "PICKUP" << "PICKUPCATEGORY" << "[8]" << QList<qint64>{8};
        QTest::newRow("pickup underscored key ignored") << "PICKUP" << "PICKUP_CATEGORY" << "[8]" << QList<qint64>{};
        QTest::newRow("retail") << "retail" << "RETAIL_CATEGORY" << "[9]" << QList<qint64>{};
    }
    void filteredCategory()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QList<qint64>, expected);
        if (!stored.isNull()) runTask(Pref::setPref(key, stored));
        const std::vector<qint64> got = db->menu().filteredCategory(orderType);
        QCOMPARE(QList<qint64>(got.begin(), got.end()), expected);
    }

    // Windows are UTC times of day; the zone's offset of the current date
    // turns them local, so they keep their local hours across a DST change.
    void kioskWindows_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("localNow");
        QTest::addColumn<int>("dayShift");  // the window's weekday, from today's
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("listed");
        const auto at = [](int y, int mo, int d, int h, int mi, int s = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
        };
        // Europe/London: 08:00-16:00 UTC is 08-16 in winter, 09-17 in summer.
        QTest::newRow("winter, inside") << "Europe/London" << at(2026, 1, 14, 8, 30) << 0 << "08:00:00" << "16:00:00" << true;
        QTest::newRow("winter, after") << "Europe/London" << at(2026, 1, 14, 16, 30) << 0 << "08:00:00" << "16:00:00" << false;
        QTest::newRow("summer, before") << "Europe/London" << at(2026, 7, 15, 8, 30) << 0 << "08:00:00" << "16:00:00" << false;
        QTest::newRow("summer, inside") << "Europe/London" << at(2026, 7, 15, 16, 30) << 0 << "08:00:00" << "16:00:00" << true;
        QTest::newRow("clocks went forward today") << "Europe/London" << at(2026, 3, 29, 8, 30) << 0 << "08:00:00" << "16:00:00" << false;
        QTest::newRow("day before clocks go forward") << "Europe/London" << at(2026, 3, 28, 8, 30) << 0 << "08:00:00" << "16:00:00" << true;
        QTest::newRow("12:30") << "Europe/London" << at(2026, 7, 15, 12, 30) << 0 << "08:00:00" << "16:00:00" << true;
        QTest::newRow("the minute 09:00") << "Europe/London" << at(2026, 7, 15, 9, 0, 30) << 0 << "08:00:00" << "16:00:00" << false;
        QTest::newRow("17:00") << "Europe/London" << at(2026, 7, 15, 17, 0) << 0 << "08:00:00" << "16:00:00" << false;
        QTest::newRow("other weekday only") << "Europe/London" << at(2026, 7, 15, 20, 0) << 1 << "08:00:00" << "16:00:00" << true;
        // Australia/Sydney: 22:00-06:00 UTC is 09-17 under daylight time, 08-16 after.
        QTest::newRow("Sydney, daylight time") << "Australia/Sydney" << at(2026, 4, 4, 8, 30) << 0 << "22:00:00" << "06:00:00" << false;
        QTest::newRow("Sydney, clocks went back") << "Australia/Sydney" << at(2026, 4, 5, 8, 30) << 0 << "22:00:00" << "06:00:00" << true;
        // Windows passing midnight, locally or once converted.
        QTest::newRow("late, before midnight") << "Europe/London" << at(2026, 1, 14, 23, 30) << 0 << "22:00:00" << "02:00:00" << true;
        QTest::newRow("late, after midnight") << "Europe/London" << at(2026, 1, 14, 1, 0) << 0 << "22:00:00" << "02:00:00" << true;
        QTest::newRow("late, at noon") << "Europe/London" << at(2026, 1, 14, 12, 0) << 0 << "22:00:00" << "02:00:00" << false;
        QTest::newRow("Sydney, passes midnight once local") << "Australia/Sydney" << at(2026, 1, 14, 0, 30) << 0 << "10:00:00" << "16:00:00" << true;
        QTest::newRow("Sydney, outside") << "Australia/Sydney" << at(2026, 1, 14, 12, 0) << 0 << "10:00:00" << "16:00:00" << false;
    }
    void kioskWindows()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, localNow);
        QFETCH(int, dayShift);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, listed);
        kioskAt(zone.toLatin1().constData(), localNow);
        category(1, 1);
        category(2, 2);  // no windows: always listed
        const int weekday = (localNow.date().dayOfWeek() - 1 + dayShift) % 7 + 1;
        window(1, weekday, start, end);
        window(1, weekday, "00:00:00", "23:59:00", 0);  // inactive rows count for nothing
        QCOMPARE(catIds(db->menu().getAllCategory(true)), (listed ? QList<qint64>{1, 2} : QList<qint64>{2}));
        QCOMPARE(catIds(db->menu().getAllCategory()), (QList<qint64>{1, 2}));  // the till has no windows
    }

    // A bad row is logged and counts as absent; the rest of the list comes back.
    void malformedWindowSkipped()
    {
        kioskAt("Europe/London", QDateTime(QDate(2026, 1, 14), QTime(12, 0)));
        const int today = 3;  // 14 January 2026 is a Wednesday
        category(1, 1);  // a bad row and a good one that covers now
        window(1, today, "9am", "16:00:00");
        window(1, today, "10:00:00", "14:00:00");
        category(2, 2);  // only a bad row today: as if it had none
        window(2, today, "10:00:00", "25:00:00");
        category(3, 3);  // a good row that does not cover now
        window(3, today, "13:00:00", "14:00:00");
        category(4, 4);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("availability .* of category 1 skipped: window 9am"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("availability .* of category 2 skipped: .*25:00:00"));
        QCOMPARE(catIds(db->menu().getAllCategory(true)), (QList<qint64>{1, 2, 4}));
    }

    void subCategoriesAndMenus()
    {
        QVERIFY(db->menu().getSubCategory(std::nullopt).empty());
        product(1, 1, "Tea", 2);
        product(2, 1, "Coffee", 1);
        ProductObject other = product(3, 9, "Scone", 0);
        other.subcategoryId = 7;
        testBoxes(db).products->put(other);
        const auto ids = [](const std::vector<ProductObject> &l) {
            return idsOf(l, [](const ProductObject &p) { return p.id; });
        };
        QCOMPARE(ids(runTask(db->menu().getFoodMenuOfCategoryOrSubcategory(1, std::nullopt))), (QList<qint64>{2, 1}));
        // The sub-category's products, whatever their category.
        QCOMPARE(ids(runTask(db->menu().getFoodMenuOfCategoryOrSubcategory(1, 7))), (QList<qint64>{3}));

        category(10, 0, 0, "Lunch UBER");
        category(11, 0, 0, "Lunch uber");
        category(12, 0, 0, "UBER lunch");
        const std::vector<qint64> uber = db->menu().getUberAndHubsterCategory();
        QCOMPARE(QList<qint64>(uber.begin(), uber.end()), (QList<qint64>{10}));
    }

    // --- order entry ---

    void modifierGroups()
    {
        // Product 1 of category 50 maps modifier category 20 itself; its
        // category maps 20 again (with a forced count) and 21.
        modifierCategory(20, 2);
        modifierCategory(21, 1);
        modifierCategory(22, 0, 1);  // hidden online
        modifier(1, 20, "10");
        modifier(2, 20, "9");
        modifier(3, 20, "abc");
        modifier(4, 21, "1", 1);
        modifier(5, 21, "2");
        modifier(6, 22);
        ProModiCatObject own;
        own.productId = 1;
        own.modfiercatId = 20;
        testBoxes(db).productModifierNew->put(own);
        for (qint64 cat : {20, 21, 22}) {
            ProductModifierObject byCategory;
            byCategory.productId = 50;
            byCategory.modifierscategoriesId = cat;
            byCategory.forcedCount = 2;
            testBoxes(db).productModifier->put(byCategory);
        }
        const auto mods = [](const ModifierGroup &g) {
            return idsOf(g.modifier, [](const ModifiersObject &m) { return m.id; });
        };

        const std::vector<ModifierGroup> till = db->menu().getModifierGroups(50, 1, std::nullopt);
        QCOMPARE(till.size(), std::size_t(3));
        QCOMPARE(till[0].category.id, qint64(22));
        QCOMPARE(till[1].category.id, qint64(21));
        QCOMPARE(till[1].count, std::optional<qint64>(2));
        QCOMPARE(till[2].category.id, qint64(20));
        QVERIFY(!till[2].count);  // the product's own group hides the forced count
        QCOMPARE(mods(till[2]), (QList<qint64>{3, 2, 1}));
        QCOMPARE(idsOf(db->menu().getModifiersByCategoryId(20), [](const ModifiersObject &m) { return m.id; }),
                 (QList<qint64>{1, 2, 3}));

        const std::vector<ModifierGroup> kiosk = db->menu().getModifierGroups(50, 1, std::nullopt, true);
        QCOMPARE(kiosk.size(), std::size_t(2));
        QCOMPARE(mods(kiosk[0]), (QList<qint64>{5}));

        // A size that excludes every modifier of a group drops the group.
        for (qint64 m : {4, 5}) {
            SizeExcludedModifiersObject x;
            x.sizeId = 9;
            x.modfierId = m;
            testBoxes(db).sizeExcludedModifiers->put(x);
        }
        QCOMPARE(db->menu().getModifierGroups(50, 1, 9).size(), std::size_t(2));

        // Direct mappings come last and keep their online-hidden modifiers.
        for (qint64 m : {6, 4}) {
            ProductModifierDirectMappingObject d;
            d.productId = 1;
            d.modfierId = m;
            d.modCatId = 22;
            testBoxes(db).productModifierDirectMappingObject->put(d);
        }
        const std::vector<ModifierGroup> withDirect = db->menu().getModifierGroups(50, 1, std::nullopt, true);
        QCOMPARE(withDirect.size(), std::size_t(3));
        QCOMPARE(withDirect[2].category.id, qint64(22));
        QCOMPARE(mods(withDirect[2]), (QList<qint64>{4, 6}));
    }

    void sizesToHide_data()
    {
        QTest::addColumn<QString>("setting");  // null: never set
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("default hides unnamed") << QString() << QStringList{"Small", "Large"};
        QTest::newRow("small and Large") << "small,Large" << QStringList{"Large", ""};
        QTest::newRow("parts not trimmed") << " small" << QStringList{"Small", "Large", ""};
    }
    void sizesToHide()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, shown);
        if (!setting.isNull()) runTask(Pref::setPref("SIZES_TO_HIDE", setting));
        for (const QString &name : {QString("Small"), QString("Large"), QString(), QString("Gone")}) {
            SizesObject s;
            s.productId = 1;
            s.sizeName = name;
            s.is_delete = name == "Gone";
            testBoxes(db).sizes->put(s);
        }
        QStringList got;
        for (const SizesObject &s : runTask(db->menu().getSizeByProduct(1))) got << s.sizeName;
        QCOMPARE(got, shown);
    }

    void productLookups()
    {
        ProductObject gone = product(1, 1, "Tea");
        gone.code = "4711";
        gone.isDelete = 1;
        testBoxes(db).products->put(gone);
        ProductObject pct = product(2, 1, "100% juice");
        product(3, 1, "1000 island");
        QCOMPARE(db->menu().findProductByCode("4711")->id, qint64(1));
        QVERIFY(runTask(db->menu().filterProducts("4711")).empty());
        // "contains" is literal: % is no wildcard.
        QCOMPARE(idsOf(runTask(db->menu().filterProducts("0%")), [](const ProductObject &p) { return p.id; }),
                 (QList<qint64>{2}));
        QVERIFY(fails(db->menu().productById(99)));
        QCOMPARE(runTask(db->menu().productById(2)).name, QString("100% juice"));

        ProductTagObject tag;
        tag.productId = "42";
        testBoxes(db).productTagObjects->put(tag);
        QCOMPARE(db->menu().getTags(42).size(), std::size_t(1));
        QVERIFY(db->menu().getTags(4).empty());
    }

    void kioskSearchOnlyInShownCategories()
    {
        kioskAt("Europe/London", QDateTime(QDate(2026, 1, 14), QTime(12, 0)));
        category(1, 1);
        category(2, 2);
        window(2, 3, "13:00:00", "14:00:00");  // closed now
        product(10, 2, "Tea");
        product(11, 1, "Iced tea");
        ProductObject hidden = product(12, 1, "Tea hidden");
        hidden.isHidden = 1;
        testBoxes(db).products->put(hidden);
        QCOMPARE(idsOf(db->menu().productSearch("TEA"), [](const ProductObject &p) { return p.id; }), (QList<qint64>{11}));
    }

    void missingProductFetched_data()
    {
        QTest::addColumn<bool>("backOfficeKnowsIt");
        QTest::newRow("fetched and stored") << true;
        QTest::newRow("unknown: none, nothing stored") << false;
    }
    void missingProductFetched()
    {
        QFETCH(bool, backOfficeKnowsIt);
        auto *download = Get::putReplaceable<SingleProductDownload>(new FakeProductDownload);
        if (backOfficeKnowsIt) {
            ProductObject p;
            p.id = 77;
            p.name = "Soup";
            static_cast<FakeProductDownload *>(download)->answer = p;
        }
        const std::optional<ProductObject> got = runTask(db->menu().getFoodByIdSync(77));
        QCOMPARE(got.has_value(), backOfficeKnowsIt);
        QCOMPARE(testBoxes(db).products->get(77).has_value(), backOfficeKnowsIt);
        QTRY_COMPARE(testBoxes(db).loggerModel->count(), qint64(backOfficeKnowsIt ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseMenu)
#include "tst_database_menu.moc"
