// The kiosk combo builder on a real store: its automatic step, taps within
// the group's maximum, removal, the minimum check and its two questions,
// tab gating, categories and the shown price; a combo's cart lines with the
// price split, its batch and ids; the combo upgrade dialog on the window.
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "catalogue/DataExlusionObject.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCartController.h"
#include "kiosk/KioskComboController.h"
#include "kiosk/KioskComboLines.h"
#include "kiosk/KioskHomeController.h"
#include "kiosk/ui/KioskHome.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/SelfkioskController.h"
#include "kiosk/ui/ComboDialog.h"
#include "kiosk/ui/KioskComboDetail.h"
#include "kiosk/KioskTestStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/ChoiceAsks.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "state/GlobalStateController.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QDir>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <cmath>

namespace {
constexpr qint64 kCombo = 900;

// "101x2,102x1|201x1": each group's entries with their working quantities.
QString stateOf(const QList<ComboGroupCart> &groups)
{
    QStringList out;
    for (const ComboGroupCart &g : groups) {
        QStringList entries;
        for (const ProductObject &p : g.products) entries << QString("%1x%2").arg(p.id).arg(p.selectedCount);
        out << entries.join(',');
    }
    return out.join('|');
}

// The questions and messages the customer saw, in order.
QStringList askedTexts(const ScriptedDialogHost &dialogs)
{
    QStringList out;
    for (const DialogAsking &a : dialogs.asked) {
        if (const auto *q = a.as<ComboQuestionAsk>()) out << q->message;
        else if (const auto *c = a.as<ChoiceAsk>()) out << c->message.text;
        else if (const auto *m = a.as<AlertAlertAsk>()) out << m->message.text;
    }
    return out;
}

ProductObject chosen(const ProductObject &p, qint64 quantity)
{
    ProductObject out = p;
    out.selectedCount = quantity;
    return out;
}
}  // namespace

class TestKioskCombo : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;

    void category(qint64 catId, const QString &name, qint64 position)
    {
        CategoryObject c;
        c.catId = catId;
        c.catName = name;
        c.position = position;
        testBoxes(db).categoryBox->put(c);
    }
    ProductObject product(qint64 id, const QString &name, double price, qint64 catId, qint64 inactive = 0)
    {
        ProductObject p = CatalogueFixture(*db).product(id, price, {}, catId);
        p.name = name;
        p.is_inactive = inactive;
        testBoxes(db).products->put(p);
        return p;
    }
    // Burgers and drinks, a wrap with a sauce to choose, a sold-out soup and
    // a tea of a category the kiosk does not list.
    void catalogue()
    {
        category(1, "BURGERS", 1);
        category(2, "drinks", 2);
        product(101, "Burger", 10.0, 1);
        product(102, "Veggie", 9.0, 1);
        product(201, "Cola", 3.0, 2);
        product(202, "Juice", 3.5, 2);
        product(301, "Wrap", 8.0, 1);
        product(401, "Soup", 4.0, 1, 1);
        product(501, "Tea", 2.0, 99);
        CatalogueFixture f(*db);
        f.modifierGroup(50, 301, "Sauce", 0, 2);
        f.modifier(51, 50, "Mayo", 0.5);
        f.modifier(52, 50, "Chilli", 0.7);
    }
    // "min-max:id,id;min-max:id": the groups "Group0", "Group1", ... of combo
    // 900 (price 5.00), each product with an extra price of 0.25 × its
    // position in the group.
    ComboObject combo(const QString &spec, qint64 comboId = kCombo)
    {
        CatalogueFixture f(*db);
        ComboObject c = f.combo(comboId, 5.0, std::nullopt, QString("MEAL deal"));
        const qint64 firstGroup = 10 + 10 * (comboId - kCombo);
        qint64 groupId = firstGroup;
        for (const QString &group : spec.split(';', Qt::SkipEmptyParts)) {
            const QStringList parts = group.split(':');
            const QStringList limits = parts[0].split('-');
            f.comboGroup(groupId, comboId, QString("Group%1").arg(groupId - firstGroup), limits[0].toLongLong(),
                limits[1].toLongLong());
            int position = 0;
            for (const QString &id : parts.value(1).split(',', Qt::SkipEmptyParts))
                f.groupProduct(groupId, id.toLongLong(), false, 0.25 * position++);
            ++groupId;
        }
        return c;
    }
    std::unique_ptr<KioskComboController> open(const ComboObject &c, bool update = false)
    {
        auto builder = std::make_unique<KioskComboController>(c, update, "kiosk_dine_in", std::nullopt);
        runTask(builder->loaddata());
        return builder;
    }

private Q_SLOTS:
    void init()
    {
        openKioskStore(env, db);
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        Timing::setScale(0.01);
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", false));
        catalogue();
    }
    void cleanup()
    {
        Timing::setScale(1.0);
        Clock::reset();
        env.reset();
    }

    void movesAtTheirRealValues()
    {
        QCOMPARE(KioskComboController::kStepMove.count(), 100);
        QCOMPARE(KioskComboController::kJumpMove.count(), 500);
    }

    // The builder's rules, one row per case: the groups, what the customer
    // does ("tap", "remove", "tab", "add"), the answers to the questions in
    // order, then the groups, the current group, what was asked and whether
    // the page closed with its groups.
    void builder_data()
    {
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("closed");
        const QString complete = KioskTexts::completeSelection;
        QTest::newRow("no groups: Add To Cart closes at once")
            << "" << QStringList{"add"} << "" << "" << 0 << QStringList{} << true;
        QTest::newRow("one product, min 1 max 2, last: filled with 2, no question")
            << "1-2:101" << QStringList{} << "" << "101x2" << 1 << QStringList{} << false;
        QTest::newRow("the same, then Add To Cart")
            << "1-2:101" << QStringList{"add"} << "" << "101x2" << 1 << QStringList{} << true;
        QTest::newRow("one product, max = min, last: the completion question at once")
            << "2-2:101" << QStringList{} << "y" << "101x2" << 1 << QStringList{complete} << true;
        QTest::newRow("one sold-out product: 0 units, passed, then sent back by the check")
            << "1-1:401" << QStringList{"add"} << "" << "401x0" << 0
            << QStringList{"Group0 need a minimum of 1 products"} << false;
        QTest::newRow("a product with modifiers is not filled in")
            << "1-1:301" << QStringList{} << "" << "" << 0 << QStringList{} << false;
        QTest::newRow("optional last group answered No: closes unchecked")
            << "1-1:101,102;0-1:201" << QStringList{"tap 101"} << "n" << "101x1|" << 2
            << QStringList{"Would you like to add optional group1 for extra cost ?"} << true;
        QTest::newRow("optional first group answered Yes: chosen by hand")
            << "0-1:201,202;1-1:101,102" << QStringList{} << "y" << "|" << 0
            << QStringList{"Would you like to add optional group0 for extra cost ?"} << false;
        QTest::newRow("max 1: a new choice replaces the old, the same stays at 1")
            << "1-1:101,102" << QStringList{"tap 101", "tap 102", "tap 102"} << "n" << "102x1" << 0
            << QStringList{complete} << false;
        QTest::newRow("max 2 holding A and B: A again lets the first unit go")
            << "2-2:101,102" << QStringList{"tap 101", "tap 102", "tap 101"} << "n" << "101x1,102x1" << 0
            << QStringList{complete} << false;
        QTest::newRow("a full group moves on; the last one completes")
            << "1-1:101,102;1-1:201,202" << QStringList{"tap 101", "tap 202"} << "y" << "101x1|202x1" << 1
            << QStringList{complete} << true;
        QTest::newRow("a tab beyond the furthest group does nothing")
            << "1-1:101,102;1-1:201,202" << QStringList{"tab 1"} << "" << "|" << 0 << QStringList{} << false;
        QTest::newRow("emptied through its tab: the check returns to it")
            << "1-1:101,102;1-1:201,202" << QStringList{"tap 101", "tab 0", "remove 101", "tab 1", "add"} << "" << "|"
            << 0 << QStringList{"Group0 need a minimum of 1 products"} << false;
    }
    void builder()
    {
        QFETCH(QString, groups);
        QFETCH(QStringList, actions);
        QFETCH(QString, answers);
        QFETCH(QString, state);
        QFETCH(int, index);
        QFETCH(QStringList, asked);
        QFETCH(bool, closed);
        for (const QChar a : answers) dialogs->answer<ComboQuestionAsk>(a == 'y');
        auto builder = open(combo(groups));
        for (const QString &action : actions) {
            const QStringList words = action.split(' ');
            const qint64 arg = words.value(1).toLongLong();
            if (words[0] == "tap") runTask(builder->tapProduct(arg));
            else if (words[0] == "remove") builder->removeProduct(arg);
            else if (words[0] == "tab") builder->tapTab(int(arg));
            else if (words[0] == "add") runTask(builder->cartValidation());
        }
        QCOMPARE(stateOf(builder->groups()), state);
        QCOMPARE(builder->currentIndex(), index);
        QCOMPARE(askedTexts(*dialogs), asked);
        QCOMPARE(builder->isFinished(), closed);
        if (closed) QCOMPARE(stateOf(*builder->result()), state);
    }

    // A product with modifiers chosen twice stands in two entries whose units
    // the tile adds up; the minus mark lowers the first and, at 0, both go.
    // Past the maximum the product page's choice is refused.
    void modifiedProductsStandApart()
    {
        auto builder = open(combo("1-3:301,101"));
        ProductObject mayo = chosen(*db->menu().getFoodById(301), 1);
        mayo.selectedModifiers = {*db->menu().getModifierById(51)};
        mayo.selectedModifiers[0].selectedCount = 2;
        ProductObject chilli = chosen(*db->menu().getFoodById(301), 0);
        chilli.selectedModifiers = {*db->menu().getModifierById(52)};
        chilli.selectedModifiers[0].selectedCount = 1;
        dialogs->answer<ComboSlotProductAsk>(mayo);
        dialogs->answer<ComboSlotProductAsk>(chilli);
        dialogs->answer<ComboSlotProductAsk>(chosen(mayo, 2));
        runTask(builder->tapProduct(301));
        runTask(builder->tapProduct(301));
        QCOMPARE(stateOf(builder->groups()), QString("301x1,301x1"));
        QCOMPARE(builder->tilesOf(0).front().chosenUnits, 2);
        QCOMPARE(builder->groups()[0].products[1].selectedModifiers.front().id, 52);
        // The price shown is what the cart charges: the combo's, and the add-ons 2 × 0.50 and 0.70.
        QCOMPARE(builder->priceText(), QString("$ 6.7"));
        double charged = 0;
        for (const OrderModel &line : KioskComboLines::comboTapLines(builder->groups(), builder->combo(), *db))
            charged += KioskCartController::lineValue(line);
        QCOMPARE(charged, 6.7);
        // The page in combo mode sees the group as it stands.
        QCOMPARE(dialogs->lastOf<ComboSlotProductAsk>()->group.products.size(), 1);
        runTask(builder->tapProduct(301));
        QCOMPARE(askedTexts(*dialogs), (QStringList{KioskTexts::completeSelection, KioskTexts::maximumForGroup}));
        QCOMPARE(stateOf(builder->groups()), QString("301x1,301x1"));
        builder->removeProduct(301);
        QCOMPARE(stateOf(builder->groups()), QString());
        // Left without a result: the group stays as it was.
        runTask(builder->tapProduct(301));
        QCOMPARE(stateOf(builder->groups()), QString());
    }

    // The bypass permission skips the product page only from the menu.
    void bypassOnlyFromTheMenu_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("bypass");
        QTest::addColumn<int>("pages");
        QTest::newRow("menu, no bypass") << false << false << 1;
        QTest::newRow("menu, bypass") << false << true << 0;
        QTest::newRow("cart, bypass") << true << true << 1;
    }
    void bypassOnlyFromTheMenu()
    {
        QFETCH(bool, update);
        QFETCH(bool, bypass);
        QFETCH(int, pages);
        if (bypass) {
            auto *state = Get::putReplaceable<GlobalStateController>(new GlobalStateController());
            nlohmann::ordered_json permissions = nlohmann::ordered_json::object();
            permissions["BYPASS_PRODUCT_MODIFICATION"] = true;
            state->setPermissionMap(permissions);
        }
        dialogs->answer<ComboSlotProductAsk>(chosen(*db->menu().getFoodById(301), 1));
        auto builder = open(combo("1-2:301,101;1-1:201"), update);
        runTask(builder->tapProduct(301));
        QCOMPARE(dialogs->countOf<ComboSlotProductAsk>(), pages);
        // The first group is full: the second, of one product, fills itself.
        QCOMPARE(stateOf(builder->groups()), QString("301x1|201x1"));
    }

    // Headings by the units chosen, the category row, and the price shown.
    void pageTexts()
    {
        auto builder = open(combo("2-3:101,201,202,501"));
        QCOMPARE(builder->heading(0), QString("Choose Your Choice of 2 Group0 options"));
        // Two listed categories: a row, the first selected, the grid filtered.
        QCOMPARE(builder->categoriesOf(0).size(), std::size_t(2));
        QCOMPARE(builder->selectedCategory(0), std::optional<qint64>(1));
        QCOMPARE(builder->tilesOf(0).size(), std::size_t(1));
        builder->selectCategory(2);
        QCOMPARE(builder->tilesOf(0).size(), std::size_t(2));
        QCOMPARE(builder->tilesOf(0)[1].extraPrice, 0.5);
        dialogs->answer<ComboQuestionAsk>(false);
        runTask(builder->tapProduct(201));
        QCOMPARE(builder->heading(0), QString("1  Remaning to Select"));
        runTask(builder->tapProduct(202));
        QCOMPARE(builder->heading(0), QString("0  Remaning to Select"));
        runTask(builder->tapProduct(202));
        QCOMPARE(builder->heading(0), QString("Choose Your Choice of 2 Group0 options"));
        // 5 + 0.25 (Cola) + 2 × 0.50 (Juice).
        QCOMPARE(builder->getComboPrice(), 6.25);
        QCOMPARE(builder->priceText(), QString("$ 6.25"));

        // One listed category and one the kiosk does not list: no row, all shown.
        auto single = open(combo("1-1:101,501", kCombo + 1));
        QVERIFY(single->categoriesOf(0).empty());
        QCOMPARE(single->tilesOf(0).size(), std::size_t(2));
        // Only unlisted categories: all shown too.
        auto unlisted = open(combo("1-2:501", kCombo + 2));
        QVERIFY(unlisted->categoriesOf(0).empty());
        QCOMPARE(unlisted->tilesOf(0).size(), std::size_t(1));
        QCOMPARE(unlisted->priceText(), QString("$ 5.0"));
    }

    // A product filled in that the kiosk does not offer (excluded here) has
    // no extra price to look up: the price stays the combo's.
    void filledProductNotOfferedAddsNothing()
    {
        ComboObject c = combo("1-1:101");
        ComboGroupProductObject row = db->menu().groupProductCategoryObjects(10).front();
        row.extraPricee = 1.5;
        testBoxes(db).comboGroupProduct->put(row);
        DataExlusionObject exclusion;
        exclusion.type = exclusionKeyName(exclusionKeys::PRODUCT);
        exclusion.excludedId = 101;
        testBoxes(db).dataExlusionObject->put(exclusion);
        auto builder = open(c);
        QCOMPARE(stateOf(builder->groups()), QString("101x1"));
        QVERIFY(builder->tilesOf(0).empty());
        QCOMPARE(builder->getComboPrice(), 5.0);
    }

    // --- the combo's lines --------------------------------------------------

    // The split to the cent, from the combo tile and from the upgrade of
    // Burger (10.00). Combo 5.00; in group 10 Cola's extra is 0, Juice's 0.25.
    void lines_data()
    {
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<qint64>>("quantities");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<double>("target");
        QTest::newRow("upgrade: a juice with the burger, its extra once")
            << true << QList<qint64>{202} << QList<qint64>{1} << QList<double>{3.5 * 15.25 / 13.5, 10.0 * 15.25 / 13.5}
            << 15.25;
        QTest::newRow("upgrade: two juices still count the extra once")
            << true << QList<qint64>{202} << QList<qint64>{2} << QList<double>{3.5 * 15.25 / 17.0, 10.0 * 15.25 / 17.0}
            << 15.25;
        QTest::newRow("tile: two juices count the extra twice")
            << false << QList<qint64>{202} << QList<qint64>{2} << QList<double>{5.5 / 2} << 5.5;
        QTest::newRow("tile: one cola at 3.00 x 2 keeps 3.00 in a combo of 6.00")
            << false << QList<qint64>{201} << QList<qint64>{2} << QList<double>{3.0} << 6.0;
        QTest::newRow("tile: every product priced 0 shares the price per unit")
            << false << QList<qint64>{601, 602} << QList<qint64>{1, 3} << QList<double>{7.75 / 4, 7.75 / 4} << 7.75;
        QTest::newRow("tile: a sold-out entry of no units makes no line")
            << false << QList<qint64>{401, 201} << QList<qint64>{0, 1} << QList<double>{5.0} << 5.0;
    }
    void lines()
    {
        QFETCH(bool, upgrade);
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<qint64>, quantities);
        QFETCH(QList<double>, rates);
        QFETCH(double, target);
        product(601, "Water", 0.0, 2);
        product(602, "Ice", 0.0, 2);
        ComboObject c = combo(QString("1-3:201,202,601,602,401"));
        // The cola row's combo costs 6.00.
        if (target == 6.0) c.comboPrice = 6.0;
        ComboGroupCart group{db->menu().getComboGroupbyComboId(kCombo).front(), {}};
        for (int i = 0; i < ids.size(); ++i) group.products.append(chosen(*db->menu().getFoodById(ids[i]), quantities[i]));
        const QList<OrderModel> lines = upgrade
            ? KioskComboLines::upgradeLines({group}, c, chosen(*db->menu().getFoodById(101), 1), *db)
            : KioskComboLines::comboTapLines({group}, c, *db);
        QCOMPARE(lines.size(), rates.size());
        double total = 0;
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY(std::isfinite(lines[i].tempRate));
            QCOMPARE(qRound64(lines[i].tempRate * 100), qRound64(rates[i] * 100));
            total += lines[i].tempRate * lines[i].count;
            QCOMPARE(lines[i].comboId, QString::number(kCombo));
            QCOMPARE(lines[i].comboBatch, lines[0].comboBatch);
        }
        QCOMPARE(qRound64(total * 100), qRound64(target * 100));
        // The upgrade's lines share one batch; the tile's each have their own.
        QSet<QString> batches;
        for (const OrderModel &l : lines) batches.insert(l.batch);
        QCOMPARE(batches.size(), upgrade ? 1 : int(lines.size()));
    }

    // With the clock held, two combos still get their own combo batch and no
    // line id comes twice over 1,000 calls; ids keep microseconds + 0..99.
    void batchesAndIdsNeverRepeat()
    {
        Clock::setFixedMs(1'760'000'000'000);
        ComboObject c = combo("1-3:201,202");
        ComboGroupCart group{db->menu().getComboGroupbyComboId(kCombo).front(),
            {chosen(*db->menu().getFoodById(201), 1), chosen(*db->menu().getFoodById(202), 2)}};
        QSet<QString> comboBatches;
        QSet<QString> ids;
        for (int call = 0; call < 1000; ++call) {
            const QList<OrderModel> lines = KioskComboLines::comboTapLines({group}, c, *db);
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0].comboBatch, lines[1].comboBatch);
            comboBatches.insert(*lines[0].comboBatch);
            for (const OrderModel &l : lines) {
                QVERIFY(l.id->size() >= 17 && l.id->size() <= 18);
                ids.insert(l.id->left(16));
            }
        }
        QCOMPARE(comboBatches.size(), 1000);
        QCOMPARE(ids.size(), 2000);
    }

    // The modifiers and size of an entry reach its line.
    void linesCarryModifiersAndSize()
    {
        ComboObject c = combo("1-3:301");
        ProductObject wrap = chosen(*db->menu().getFoodById(301), 2);
        ModifiersObject mayo = *db->menu().getModifierById(51);
        mayo.selectedCount = 3;
        wrap.selectedModifiers = {mayo};
        SizesObject large;
        large.id = 7;
        large.sizeName = "Large";
        large.sizeAmount = 12.0;
        wrap.selectedSize = large;
        ComboGroupCart group{db->menu().getComboGroupbyComboId(kCombo).front(), {wrap}};
        const QList<OrderModel> lines = KioskComboLines::comboTapLines({group}, c, *db);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].size, QString("Large"));
        QCOMPARE(lines[0].sizeId, 7);
        QCOMPARE(lines[0].modifiers.size(), 1);
        QCOMPARE(lines[0].modifiers[0].quantity, 3);
        QCOMPARE(lines[0].modifiers[0].price, 0.5);
        QCOMPARE(lines[0].modifiers[0].categoryId, 50);
        // The size plays no part in the split: 5.00 over 2 units.
        QCOMPARE(lines[0].tempRate, 2.5);
    }

    // --- on the terminal's window ------------------------------------------

    // The upgrade dialog: a deleted combo shows "Combo Deleted" and cannot be
    // picked; a combo opens the builder, whose "Cancel" answers "No Thanks".
    void upgradeLeftWithoutResult_data() { addThemeRows(); }
    void upgradeLeftWithoutResult()
    {
        QFETCH(bool, dark);
        combo("1-1:101,102;1-1:201,202");
        DialogWindow ui;
        ui.setDark(dark);
        ui.nav()->push(new QWidget(), RouteOptions{.name = "/LandingScreen"});
        ProductsComboObject live;
        live.comboId = kCombo;
        ProductsComboObject gone;
        gone.comboId = 77;
        const ComboUpgradeAsk ask{.combos = {live, gone}, .orderType = "kiosk_takeout", .customer = std::nullopt};
        auto answer = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboUpgrade.combo.900"));
        QVERIFY(ui.find<QWidget>("dlg.comboUpgrade.deleted.1"));
        QCOMPARE(ui.find<QLabel>("dlg.comboUpgrade.price.900")->text(), QString(" + 5.00"));
        ui.shoot(QString("kiosk-combo-upgrade-") + (dark ? "dark" : "light"));
        QTest::mouseClick(ui.find<QWidget>("dlg.comboUpgrade.deleted.1"), Qt::LeftButton);
        QTest::qWait(20);
        QVERIFY(!qobject_cast<KioskComboDetail *>(ui.nav()->topRoute()));
        QTest::mouseClick(ui.find<QWidget>("dlg.comboUpgrade.combo.900"), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<KioskComboDetail *>(ui.nav()->topRoute()));
        QVERIFY(ui.tap("comboDetail.cancel"));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QVERIFY(!answer->value->bundle);
        QCOMPARE(ui.nav()->currentRouteName(), QString("/LandingScreen"));
    }

    // A built combo comes back with its groups; after the return to the
    // landing, the dialog's own close takes nothing else with it.
    void upgradeAnswersAndLandingReturn()
    {
        combo("1-1:101,102");
        DialogWindow ui;
        ui.nav()->push(new QWidget(), RouteOptions{.name = "/LandingScreen"});
        const QStringList landing = ui.nav()->routeNames();
        ProductsComboObject live;
        live.comboId = kCombo;
        const ComboUpgradeAsk ask{.combos = {live}, .orderType = "kiosk_takeout", .customer = std::nullopt};
        auto built = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboUpgrade.combo.900"));
        QTest::mouseClick(ui.find<QWidget>("dlg.comboUpgrade.combo.900"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.tile.101"));
        QTest::mouseClick(ui.find<QWidget>("comboDetail.product.101"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboQuestion.yes"));
        QVERIFY(ui.tap("dlg.comboQuestion.yes"));
        QTRY_VERIFY(built->done);
        QVERIFY(built->value && built->value->bundle);
        QCOMPARE(built->value->bundle->combo.comboId, kCombo);
        QCOMPARE(stateOf(*built->value->bundle->comboGroups), QString("101x1"));

        auto left = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboUpgrade.combo.900"));
        QTest::mouseClick(ui.find<QWidget>("dlg.comboUpgrade.combo.900"), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<KioskComboDetail *>(ui.nav()->topRoute()));
        ui.nav()->popUntil("/LandingScreen");
        QTRY_VERIFY(left->done);
        QTest::qWait(50);
        QCOMPARE(ui.nav()->routeNames(), landing);
    }

    // The builder as the customer sees it: the category row, the heading,
    // "Sold Out", the chosen units, then the optional-group question and
    // the completion question.
    void builderOnTheWindow_data() { addThemeRows(); }
    void builderOnTheWindow()
    {
        QFETCH(bool, dark);
        ComboObject c = combo("1-2:101,401,201,202;0-1:102,202");
        c.description = "A burger or soup with a drink, and a side when you like.";
        testBoxes(db).comboCore->put(c);
        DialogWindow ui;
        ui.setDark(dark);
        const ComboBuilderAsk ask{.combo = c, .update = false, .orderType = "kiosk_takeout", .customer = std::nullopt};
        auto result = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.category.1"));
        QVERIFY(ui.find<QWidget>("comboDetail.category.2"));
        QVERIFY(ui.find<QWidget>("comboDetail.soldOut.401"));
        QVERIFY(!ui.find<QWidget>("comboDetail.tile.201"));
        QVERIFY(ui.tap("comboDetail.category.2"));
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.tile.202"));
        QTest::mouseClick(ui.find<QWidget>("comboDetail.product.202"), Qt::LeftButton);
        // The group is full: on to the optional one, which asks first.
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboQuestion.yes"));
        QCOMPARE(ui.find<QLabel>("comboDetail.heading")->text(), QString("Choose Your Choice of 0 Group1 options"));
        QCOMPARE(ui.find<QLabel>("dlg.comboQuestion.message")->text(),
            QString("Would you like to add optional group1 for extra cost ?"));
        ui.shoot(QString("kiosk-combo-optional-") + (dark ? "dark" : "light"));
        QVERIFY(ui.tap("dlg.comboQuestion.yes"));
        QTRY_VERIFY(!ui.nav()->isDialogOpen());
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.tile.102"));
        QCOMPARE(ui.find<QLabel>("comboDetail.price")->text(), QString("$ 5.75"));  // Juice is third in its group: 0.75 extra
        // Back on the first group, its first category again.
        QVERIFY(ui.tap("comboDetail.tab.0"));
        auto *builderPage = qobject_cast<KioskComboDetail *>(ui.nav()->topRoute());
        QVERIFY(builderPage);
        QTRY_COMPARE(builderPage->controller()->currentIndex(), 0);
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.soldOut.401"));
        QVERIFY(ui.tap("comboDetail.category.2"));
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.units.202"));
        QVERIFY(ui.find<QWidget>("comboDetail.remove.202"));
        QCOMPARE(ui.find<QLabel>("comboDetail.heading")->text(), QString("0  Remaning to Select"));
        ui.shoot(QString("kiosk-combo-builder-") + (dark ? "dark" : "light"));
        QVERIFY(ui.tap("comboDetail.tab.1"));
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.tile.102"));
        QTest::mouseClick(ui.find<QWidget>("comboDetail.product.102"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.units.102"));
        QVERIFY(ui.tap("comboDetail.addToCart"));
        QTRY_VERIFY(result->done);
        QVERIFY(result->value);
        QCOMPARE(stateOf(*result->value), QString("202x1|102x1"));
    }

    void completionQuestionOnTheWindow_data() { addThemeRows(); }
    void completionQuestionOnTheWindow()
    {
        QFETCH(bool, dark);
        ComboObject c = combo("1-1:101,102");
        DialogWindow ui;
        ui.setDark(dark);
        const ComboBuilderAsk ask{.combo = c, .update = false, .orderType = "kiosk_takeout", .customer = std::nullopt};
        auto result = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.tile.101"));
        QTest::mouseClick(ui.find<QWidget>("comboDetail.product.101"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboQuestion.no"));
        QCOMPARE(ui.find<QLabel>("dlg.comboQuestion.message")->text(), KioskTexts::completeSelection);
        ui.shoot(QString("kiosk-combo-complete-") + (dark ? "dark" : "light"));
        QVERIFY(ui.tap("dlg.comboQuestion.no"));
        QTRY_VERIFY(!ui.find<QWidget>("dlg.comboQuestion.no"));
        QVERIFY(!result->done);
        QVERIFY(ui.tap("comboDetail.cancel"));
        QTRY_VERIFY(result->done);
        QVERIFY(!result->value);
    }

    // From the menu's combo tile: an optional group taken, the minimum check
    // sending the customer on, the completion question, then the combo's
    // lines in the cart and "Added to Order".
    void comboFromTheMenu()
    {
        CatalogueFixture(*db).comboGrouping(30, "MEAL DEALS");
        ComboObject c = combo("0-1:201,202;1-1:101,102");
        c.combo_cat_id = 30;
        testBoxes(db).comboCore->put(c);
        DialogWindow ui;
        ui.nav()->push(new QWidget(), RouteOptions{.name = "/LandingScreen"});
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_takeout"}}), "test");
        KioskHome *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<KioskHome *>(ui.nav()->topRoute())) && home->isVisible());
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.combo.900"));
        QTest::mouseClick(ui.find<QWidget>("kioskHome.combo.900"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboQuestion.yes"));
        QVERIFY(ui.tap("dlg.comboQuestion.yes"));
        QTRY_VERIFY(!ui.nav()->isDialogOpen());
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.tile.202"));
        QTest::mouseClick(ui.find<QWidget>("comboDetail.product.202"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.units.202"));
        QVERIFY(ui.tap("comboDetail.addToCart"));
        QTRY_VERIFY(ui.find<QWidget>("dlg.choice.0"));
        QVERIFY(ui.tap("dlg.choice.0"));
        QTRY_VERIFY(ui.find<QWidget>("comboDetail.tile.101"));
        QTest::mouseClick(ui.find<QWidget>("comboDetail.product.101"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("dlg.comboQuestion.yes"));
        QVERIFY(ui.tap("dlg.comboQuestion.yes"));
        QTRY_COMPARE(home->controller()->cart().size(), 2);
        QTRY_VERIFY(ui.find<QWidget>("dlg.addedToOrder") || ui.nav()->currentRouteName() == "/KioskHome");
        const QList<OrderModel> &cart = home->controller()->cart();
        QCOMPARE(cart[0].menu.id, 202);
        QCOMPARE(cart[1].menu.id, 101);
        QCOMPARE(cart[0].comboBatch, cart[1].comboBatch);
        // 5.00 + Juice's 0.25, shared 3.50 : 10.00.
        QCOMPARE(qRound64((cart[0].tempRate + cart[1].tempRate) * 100), 525);
        QCOMPARE(home->controller()->cartCount(101), 0);
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
    }

    // Left alone on the builder over the menu: "Are you still there ?",
    // unanswered, ends on the landing; the menu and its cart are gone.
    void idleReturnFromTheBuilder()
    {
        CatalogueFixture(*db).comboGrouping(30, "MEAL DEALS");
        ComboObject c = combo("1-1:101,102");
        c.combo_cat_id = 30;
        testBoxes(db).comboCore->put(c);
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", true));
        runTask(Pref::setPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "20"));
        DialogWindow ui;
        ui.nav()->push(new QWidget(), RouteOptions{.name = "/LandingScreen"});
        const QStringList landing = ui.nav()->routeNames();
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_takeout"}}), "test");
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.combo.900") && ui.find<QWidget>("kioskHome.combo.900")->isVisible());
        QTest::mouseClick(ui.find<QWidget>("kioskHome.combo.900"), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<KioskComboDetail *>(ui.nav()->topRoute()));
        QTRY_VERIFY_WITH_TIMEOUT(ui.find<QWidget>("dlg.cartWait"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(ui.nav()->routeNames(), landing, 5000);
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", false));
    }
};

QTEST_MAIN(TestKioskCombo)
#include "tst_kiosk_combo.moc"
