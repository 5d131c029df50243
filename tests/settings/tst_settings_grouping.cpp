// Category grouping through the multi-select picker, tapped on screen, and
// the default price tags: what each order type's key holds after a choice,
// a cancel, a delete, and what the till reads from it. PNGs of the picker and
// the price tag page in both themes.
#include "catalogue/CategoryObject.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "catalogue/PriceTagObject.h"
#include "settings/CategoryGroupingController.h"
#include "settings/DefaultPriceTagController.h"
#include "settings/SettingsFixture.h"
#include "settings/ui/CategoryGrouping.h"
#include "settings/ui/DefaultPriceTag.h"
#include "settings/ui/MultiSelectDialog.h"
#include "shell/Pref.h"
#include "support/ui/DialogWindow.h"

#include <QComboBox>
#include <QTest>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
}  // namespace

class TestSettingsGrouping : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;
    std::unique_ptr<DialogWindow> w;

    void category(qint64 id, const QString &name, qint64 isDelete = 0)
    {
        CategoryObject c;
        c.catId = id;
        c.catName = name;
        c.position = id;
        c.isDelete = isDelete;
        testBoxes(f->db).categoryBox->put(c);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SettingsFixture>();
        category(3, "Coffee");
        category(5, "Cakes");
        category(7, "Sandwiches");
        category(9, "Old specials", 1);  // deleted: not offered
        Get::put<MultiSelectPrompt>(new MultiSelectDialogs());
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        f.reset();
    }

    void grouping_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing stored, two chosen") << 4 << "BAR_CATEGORY" << "<none>" << QStringList{"5", "3"} << "ok" << "[5,3]";
        QTest::newRow("pick up has no underscore") << 5 << "PICKUPCATEGORY" << "<none>" << QStringList{"7"} << "ok" << "[7]";
        QTest::newRow("cancel keeps what is stored") << 1 << "DELIVERY_CATEGORY" << "[3]" << QStringList{"5", "3"} << "cancel" << "[3]";
        QTest::newRow("a gone category's key stays") << 3 << "DINE-IN_CATEGORY" << "[9,3]" << QStringList{"7"} << "ok" << "[9,3,7]";
        QTest::newRow("off and on again goes last") << 2 << "TAKEOUT_CATEGORY" << "[3,5]" << QStringList{"3", "3"} << "ok" << "[5,3]";
        QTest::newRow("all off stores no limit") << 2 << "TAKEOUT_CATEGORY" << "[3,5]" << QStringList{"3", "5"} << "ok" << "[]";
        QTest::newRow("damaged opens empty") << 4 << "BAR_CATEGORY" << "[3,\"x\"]" << QStringList{"7"} << "ok" << "[7]";
    }
    void grouping()
    {
        QFETCH(int, tile);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QStringList, taps);
        QFETCH(QString, button);
        QFETCH(QString, after);
        if (stored != "<none>") runTask(Pref::setPref(key, stored));
        auto *page = new CategoryGrouping();
        spawn(w->nav()->push(page), QStringLiteral("test"));
        QCOMPARE(page->controller()->categories().size(), size_t(3));
        QVERIFY(w->tap(QString("categoryGrouping.tile.%1").arg(tile)));
        QTRY_VERIFY(visible(*w, "dlg.multiSelect.ok"));
        QCOMPARE(w->find<QWidget>("dlg.multiSelect.row.9"), nullptr);
        for (const QString &id : taps) QVERIFY(w->tap("dlg.multiSelect.row." + id));
        if (QTest::currentDataTag() == QByteArray("nothing stored, two chosen")) w->shoot("settings-grouping-picker-light");
        QVERIFY(w->tap("dlg.multiSelect." + button));
        QTRY_VERIFY(!visible(*w, "dlg.multiSelect.ok"));
        QTRY_COMPARE(Pref::getPref(key, "<none>"), after);
        // What the till makes of it: "[]" limits nothing.
        if (after == "[]") QCOMPARE(f->db->menu().filteredCategory("takeout").size(), size_t(0));
    }

    void pickerInTheDark()
    {
        w->setDark(true);
        spawn(w->nav()->push(new CategoryGrouping()), QStringLiteral("test"));
        w->shoot("settings-grouping-dark");
        QVERIFY(w->tap("categoryGrouping.tile.1"));
        QTRY_VERIFY(visible(*w, "dlg.multiSelect.ok"));
        QVERIFY(w->tap("dlg.multiSelect.row.5"));
        w->shoot("settings-grouping-picker-dark");
        // Another type right after opens with its own, empty, selection.
        QVERIFY(w->tap("dlg.multiSelect.ok"));
        QTRY_COMPARE(Pref::getPref("DELIVERY_CATEGORY"), QString("[5]"));
        QVERIFY(w->tap("categoryGrouping.tile.4"));
        QTRY_VERIFY(visible(*w, "dlg.multiSelect.ok"));
        QCOMPARE(w->find<SettingsSwitch>("dlg.multiSelect.row.5")->isOn(), false);
    }

    void priceTags_data() { addThemeRows(); }
    void priceTags()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        for (auto [id, name, gone] : {std::tuple{4, "Happy hour", 0}, std::tuple{6, "Staff", 0}, std::tuple{8, "Retired", 1}}) {
            PriceTagObject t;
            t.id = id;
            t.tagName = name;
            t.isDelete = gone;
            testBoxes(f->db).priceTags->put(t);
        }
        runTask(Pref::setPref("PRICETAG_DEFAULTDELIVERY_CATEGORY", "8"));  // not among the offered tags
        runTask(Pref::setPref("PRICETAG_DEFAULTTAKEOUT_CATEGORY", "4"));
        auto *page = new DefaultPriceTag();
        spawn(w->nav()->push(page), QStringLiteral("test"));
        QTRY_COMPARE(page->controller()->priceTags().size(), size_t(2));
        QTRY_COMPARE(w->find<QComboBox>("priceTags.tile.1.list")->count(), 2);
        QCOMPARE(w->find<QComboBox>("priceTags.tile.1.list")->currentIndex(), -1);
        QCOMPARE(w->find<QComboBox>("priceTags.tile.2.list")->currentText(), QString("Happy hour"));
        w->shoot(QString("settings-price-tags-%1").arg(dark ? "dark" : "light"));
        // Bar: its own key only.
        auto *bar = w->find<QComboBox>("priceTags.tile.4.list");
        QVERIFY(bar);
        bar->activated(bar->findText("Staff"));
        QTRY_COMPARE(Pref::getPref("PRICETAG_DEFAULTBAR_CATEGORY"), QString("6"));
        QCOMPARE(Pref::getPref("PRICETAG_DEFAULTDELIVERY_CATEGORY"), QString("8"));
        QCOMPARE(Pref::getPref("PRICETAG_DEFAULTTAKEOUT_CATEGORY"), QString("4"));
        QCOMPARE(Pref::getPref("PRICETAG_DEFAULTDINE-IN_CATEGORY", "<none>"), QString("<none>"));
        QTRY_COMPARE(w->find<QComboBox>("priceTags.tile.4.list")->currentText(), QString("Staff"));
        // Delete: the key goes; on a tile with nothing stored nothing changes.
        const QStringList before = Pref::getPreferenceValues();
        QVERIFY(w->tap("priceTags.tile.3.delete"));
        QTRY_COMPARE(Pref::getPreferenceValues(), before);
        QVERIFY(w->tap("priceTags.tile.2.delete"));
        QTRY_COMPARE(Pref::getPref("PRICETAG_DEFAULTTAKEOUT_CATEGORY", "<none>"), QString("<none>"));
        QTRY_COMPARE(w->find<QComboBox>("priceTags.tile.2.list")->currentIndex(), -1);
    }
};

QTEST_MAIN(TestSettingsGrouping)
#include "tst_settings_grouping.moc"
