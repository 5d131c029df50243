// The product, category and modifier status lists: the tabs and the
// switches' polarity from one table, the search and the reload that drops
// it, a refused store write, the controllers' lifetime, and the printer
// product picker's query.
#include "LabelFixture.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "printer_setup/CatalogueListingControllers.h"
#include "printer_setup/LabelPrintController.h"
#include "printer_setup/ListingLease.h"
#include "support/StoreFaults.h"

#include <QRegularExpression>

namespace {
template <class T, class Id>
QList<qint64> idsOf(const std::vector<T> &records, Id id)
{
    QList<qint64> out;
    for (const T &r : records) out << id(r);
    return out;
}
QList<qint64> productIds(const std::vector<ProductObject> &p) { return idsOf(p, [](const ProductObject &r) { return r.id; }); }
QList<qint64> categoryIds(const std::vector<CategoryObject> &c) { return idsOf(c, [](const CategoryObject &r) { return r.catId; }); }
QList<qint64> modifierIds(const std::vector<ModifiersObject> &m) { return idsOf(m, [](const ModifiersObject &r) { return r.id; }); }
}  // namespace

class TestLabelStatus : public QObject {
    Q_OBJECT
    std::unique_ptr<LabelFixture> f;

    // The lists as a screen shows them: {active tab, inactive tab}, and the
    // switches of one record (-1 where it has none).
    struct Shown {
        QList<qint64> active, inactive;
        int first = -1, second = -1;
    };
    Shown shown(const QString &kind, qint64 id)
    {
        Shown s;
        if (kind == "product") {
            auto *c = Get::find<LabelPrintController>();
            s.active = productIds(c->products());
            s.inactive = productIds(c->inactiveProducts());
            for (const ProductObject &p : c->products())
                if (p.id == id) s.first = LabelPrintController::isVisible(p), s.second = LabelPrintController::isActive(p);
        } else if (kind == "category") {
            auto *c = Get::find<CategoryListingController>();
            s.active = categoryIds(c->categories());
            s.inactive = categoryIds(c->inactiveCategories());
            for (const CategoryObject &r : c->categories())
                if (r.catId == id) s.first = CategoryListingController::isHidden(r), s.second = CategoryListingController::isInactive(r);
        } else {
            auto *c = Get::find<ModifierListingController>();
            s.active = modifierIds(c->modifiers());
            s.inactive = modifierIds(c->hiddenModifiers());
            for (const ModifiersObject &r : c->modifiers())
                if (r.id == id) s.first = ModifierListingController::isVisible(r);
        }
        return s;
    }
    void registerAll()
    {
        Get::putReplaceable(new LabelPrintController());
        Get::putReplaceable(new CategoryListingController());
        Get::putReplaceable(new ModifierListingController());
        QTRY_COMPARE(Get::find<LabelPrintController>()->products().size(), size_t(4));
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<LabelFixture>();
        registerAll();
    }
    void cleanup()
    {
        Get::remove<LabelPrintController>();
        Get::remove<CategoryListingController>();
        Get::remove<ModifierListingController>();
        f.reset();
    }

    void tabsAndSwitches_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QList<qint64>>("inactiveTab");
        QTest::addColumn<int>("first");   // visibility (categories: hidden)
        QTest::addColumn<int>("second");  // activity (categories: inactive)
        const QList<qint64> products{1, 2};
        QTest::newRow("hidden product") << "product" << qint64(1) << products << 0 << 1;
        QTest::newRow("inactive product") << "product" << qint64(2) << products << 1 << 0;
        QTest::newRow("plain product") << "product" << qint64(3) << products << 1 << 1;
        QTest::newRow("plain category") << "category" << qint64(1) << QList<qint64>{2} << 0 << 0;
        QTest::newRow("category hidden from menu") << "category" << qint64(2) << QList<qint64>{2} << 1 << 0;
        QTest::newRow("visible modifier") << "modifier" << qint64(1) << QList<qint64>{2} << 1 << -1;
        QTest::newRow("modifier hidden online") << "modifier" << qint64(2) << QList<qint64>{2} << 0 << -1;
    }
    void tabsAndSwitches()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, id);
        QFETCH(QList<qint64>, inactiveTab);
        QFETCH(int, first);
        QFETCH(int, second);
        const Shown s = shown(kind, id);
        QVERIFY(s.active.contains(id));  // "Active" lists every record
        QCOMPARE(s.inactive, inactiveTab);
        QCOMPARE(s.first, first);
        QCOMPARE(s.second, second);
    }

    void switchStores_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("which");  // 0 first switch, 1 second
        QTest::addColumn<bool>("on");
        QTest::addColumn<QList<qint64>>("inactiveTab");
        QTest::newRow("product shown again") << "product" << qint64(1) << 0 << true << QList<qint64>{2};
        QTest::newRow("product deactivated") << "product" << qint64(3) << 1 << false << QList<qint64>{1, 2, 3};
        QTest::newRow("product hidden") << "product" << qint64(4) << 0 << false << QList<qint64>{1, 2, 4};
        QTest::newRow("category hidden") << "category" << qint64(1) << 0 << true << QList<qint64>{1, 2};
        QTest::newRow("category made inactive") << "category" << qint64(1) << 1 << true << QList<qint64>{1, 2};
        QTest::newRow("category shown again") << "category" << qint64(2) << 0 << false << QList<qint64>{};
        QTest::newRow("modifier shown again") << "modifier" << qint64(2) << 0 << true << QList<qint64>{};
        QTest::newRow("modifier hidden") << "modifier" << qint64(1) << 0 << false << QList<qint64>{1, 2};
    }
    void switchStores()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, id);
        QFETCH(int, which);
        QFETCH(bool, on);
        QFETCH(QList<qint64>, inactiveTab);
        if (kind == "product") {
            auto *c = Get::find<LabelPrintController>();
            QVERIFY(which == 0 ? c->setVisible(id, on) : c->setActive(id, on));
            // Held at once, stored and reloaded after.
            QCOMPARE(shown(kind, id).first * (which == 0) + shown(kind, id).second * (which == 1), on ? 1 : 0);
            const std::optional<qint64> stored = which == 0 ? f->stored(id).isHidden : f->stored(id).is_inactive;
            QTRY_COMPARE(stored.value_or(-1), on ? 0 : 1);
            QTRY_COMPARE(f->stored(id).is_sync.value_or(-1), 0);
        } else if (kind == "category") {
            auto *c = Get::find<CategoryListingController>();
            QVERIFY(which == 0 ? c->setHidden(id, on) : c->setInactive(id, on));
            const CategoryObject stored = *f->db->menu().getCategoryByCategoryId(id);
            QCOMPARE((which == 0 ? stored.hideFromMenu : stored.inactive).value_or(-1), on ? 1 : 0);
            QCOMPARE(stored.is_sync, 0);
        } else {
            auto *c = Get::find<ModifierListingController>();
            QVERIFY(c->setVisible(id, on));
            QTRY_COMPARE(testBoxes(f->db).modifiers->get(id)->hideOnline, on ? 0 : 1);
        }
        QTRY_COMPARE(shown(kind, id).inactive, inactiveTab);
    }

    void searchThenSwitchShowsAll_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("found");
        QTest::addColumn<QList<qint64>>("all");
        QTest::newRow("product name or code") << "product" << "COLA" << QList<qint64>{1, 2, 3} << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("product short name") << "product" << "cc" << QList<qint64>{2} << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("product wildcard literal") << "product" << "%" << QList<qint64>{} << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("category") << "category" << "dRI" << QList<qint64>{1} << QList<qint64>{1, 2};
        QTest::newRow("modifier") << "modifier" << "lem" << QList<qint64>{2} << QList<qint64>{1, 2};
    }
    void searchThenSwitchShowsAll()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, found);
        QFETCH(QList<qint64>, all);
        if (kind == "product") {
            auto *c = Get::find<LabelPrintController>();
            runTask(c->search(text));
            QCOMPARE(productIds(c->products()), found);
            for (const ProductObject &p : c->inactiveProducts()) QVERIFY(found.contains(p.id));
            if (!found.isEmpty()) QVERIFY(c->setActive(found.first(), true));
            else QVERIFY(!c->setActive(1, true));
            if (!found.isEmpty()) QTRY_COMPARE(productIds(c->products()), all);
        } else if (kind == "category") {
            auto *c = Get::find<CategoryListingController>();
            c->search(text);
            QCOMPARE(categoryIds(c->categories()), found);
            QVERIFY(c->setInactive(found.first(), false));
            QCOMPARE(categoryIds(c->categories()), all);
        } else {
            auto *c = Get::find<ModifierListingController>();
            c->search(text);
            QCOMPARE(modifierIds(c->modifiers()), found);
            QVERIFY(c->setVisible(found.first(), true));
            QTRY_COMPARE(modifierIds(c->modifiers()), all);
        }
    }

    void refusedWriteShowsStored()
    {
        QVERIFY(refuseWrites(f->env, {"ProductObject"}));
        auto *c = Get::find<LabelPrintController>();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^product status not stored"));
        QVERIFY(c->setVisible(1, true));
        // The reload after the refusal shows what the store still holds.
        QTRY_COMPARE(shown("product", 1).first, 0);
        QCOMPARE(f->stored(1).isHidden.value_or(-1), 1);
        QCOMPARE(f->stored(1).is_sync.value_or(-1), 1);
    }

    void leaseTakesOrCreates()
    {
        // One registered is taken as it is, with the lists it holds.
        auto *held = Get::find<LabelPrintController>();
        testBoxes(f->db).products->remove(4);
        {
            ListingLease<LabelPrintController> lease;
            QVERIFY(!lease.created());
            QCOMPARE(lease.get(), held);
            QCOMPARE(held->products().size(), size_t(4));
        }
        QCOMPARE(Get::find<LabelPrintController>(), held);
        // None registered: one is made, loads as it starts, and goes with the lease.
        Get::remove<LabelPrintController>();
        Get::remove<CategoryListingController>();
        {
            ListingLease<LabelPrintController> products;
            ListingLease<CategoryListingController> categories;
            QVERIFY(products.created() && categories.created());
            QTRY_COMPARE(products->products().size(), size_t(3));
            QCOMPARE(categories->categories().size(), size_t(2));
        }
        QVERIFY(!Get::isRegistered<LabelPrintController>());
        QVERIFY(!Get::isRegistered<CategoryListingController>());
    }

    void pickerQuery_data()
    {
        QTest::addColumn<qint64>("category");  // 0: none
        QTest::addColumn<qint64>("sub");       // 0: none
        QTest::addColumn<QList<qint64>>("categoryIds");
        QTest::addColumn<QList<qint64>>("found");
        QTest::newRow("printer's categories") << qint64(0) << qint64(0) << QList<qint64>{1, 2} << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("one of them") << qint64(0) << qint64(0) << QList<qint64>{2} << QList<qint64>{4};
        QTest::newRow("chosen category") << qint64(1) << qint64(0) << QList<qint64>{1, 2} << QList<qint64>{1, 2, 3};
        QTest::newRow("and sub-category") << qint64(1) << qint64(11) << QList<qint64>{1, 2} << QList<qint64>{1, 3};
        QTest::newRow("chosen outside the printer's") << qint64(1) << qint64(0) << QList<qint64>{2} << QList<qint64>{};
        QTest::newRow("no categories") << qint64(0) << qint64(0) << QList<qint64>{} << QList<qint64>{};
    }
    void pickerQuery()
    {
        QFETCH(qint64, category);
        QFETCH(qint64, sub);
        QFETCH(QList<qint64>, categoryIds);
        QFETCH(QList<qint64>, found);
        std::optional<CategoryObject> c;
        if (category) c = f->db->menu().getCategoryByCategoryId(category);
        std::optional<SubCategoryObject> s;
        if (sub) {
            s.emplace();
            s->subId = sub;
            s->categoryId = category;
        }
        QCOMPARE(productIds(runTask(LabelPrintController::getALlProducts(c, s, categoryIds))), found);
    }
};

QTEST_MAIN(TestLabelStatus)
#include "tst_label_status.moc"
