// The kiosk product page on a real store: the modifier limits of addMod and
// the preselection, the quantity's rescale, the header, price and alert
// texts, the points offer and its bounds, edit mode, the suggestions read
// from the fake back-end, and the page itself on the window in both themes.
#include "customers/LoyaltyController.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskProductDetailController.h"
#include "kiosk/ui/KioskPicture.h"
#include "kiosk/ui/KioskProductDetail.h"
#include "kiosk/ui/KioskSuggestedButton.h"
#include "kiosk/ui/SuggesionDialog.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/WalletPoint.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "support/CatalogueFixture.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUuid>

namespace {
// "A2,B1": each chosen modifier by its name and count, in the product's order.
QString choice(const ProductObject &p)
{
    QStringList out;
    for (const ModifiersObject &m : p.selectedModifiers) out << m.modifiersName + QString::number(m.selectedCount);
    return out.join(',');
}
std::optional<qint64> opt(int v) { return v < 0 ? std::nullopt : std::optional<qint64>(v); }
}  // namespace

class TestKioskProduct : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    std::unique_ptr<KioskProductDetailController> page;
    std::optional<ProductDiscountGrouping> answered;
    bool closed = false;

    // A tile: not a button, pressed and released at its centre.
    static bool click(DialogWindow &ui, const QString &name)
    {
        QWidget *w = nullptr;
        if (!QTest::qWaitFor([&] { return (w = ui.find<QWidget>(name)) && w->isVisible(); }, 5000)) return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return true;
    }
    ProductObject stored(qint64 id) { return *db->menu().productByIdSync(id); }
    // A fresh copy as the menu hands it over.
    KioskProductDetailController *open(ProductObject product, bool isEdit = false,
        std::optional<CustomerObject> customer = std::nullopt, std::optional<KioskComboSlot> slot = std::nullopt)
    {
        KioskProductDetailAsk ask{.product = product, .isEdit = isEdit, .comboSlot = slot, .orderType = "kiosk_dine_in",
            .customer = std::move(customer), .onSuggestionsChosen = {}};
        page = std::make_unique<KioskProductDetailController>(std::move(ask));
        closed = false;
        answered.reset();
        page->onClose = [this](std::optional<ProductDiscountGrouping> r) {
            closed = true;
            answered = std::move(r);
        };
        runTask(page->initState());
        return page.get();
    }
    void setAllowSame(qint64 modicatId, qint64 allowSame)
    {
        ModifierCategoryObject c = *testBoxes(db).modifierCategory->get(modicatId);
        c.allowSame = allowSame;
        testBoxes(db).modifierCategory->put(c);
    }
    const ModifierGroup &group(qint64 modicatId)
    {
        for (const ModifierGroup &g : page->modifierGroups())
            if (g.category.modicatId == modicatId) return g;
        qFatal("no group %lld", modicatId);
    }
    const ModifiersObject &mod(qint64 modicatId, const QString &name)
    {
        for (const ModifiersObject &m : group(modicatId).modifier)
            if (m.modifiersName == name) return m;
        qFatal("no modifier");
    }
    void tap(qint64 modicatId, const QString &name)
    {
        const ModifiersObject m = mod(modicatId, name);
        const ModifierCategoryObject c = group(modicatId).category;
        page->addMod(page->product(), m, c);
    }
    WalletPoint rule(std::optional<qint64> min, std::optional<qint64> max, std::optional<qint64> ratio)
    {
        WalletPoint w;
        w.id = 1;
        w.orderType = "kiosk_dine_in";
        w.minConsumablePoints = min;
        w.maximumConsumablePoints = max;
        w.ratioPoints = ratio;
        w.isDelete = 0;
        testBoxes(db).walletPoints->put(w);
        return w;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        db = new DatabaseController();
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable<DatabaseController>(db);
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        Get::putReplaceable<LoyaltyController>(new LoyaltyController());
        Timing::setScale(0.01);
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", false));
    }
    void cleanup()
    {
        page.reset();
        Timing::setScale(1.0);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        env.reset();
    }

    // One group of A, B, C (A preselected where told) with the row's limits,
    // and a free group whose X is chosen before the row's taps.
    void addModKeepsTheLimits_data()
    {
        QTest::addColumn<int>("min");  // -1: unset
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("allowSame");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("preselectA");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("max 1: another replaces") << -1 << 1 << 1 << 1 << false << "A,B" << "B1,X1";
        QTest::newRow("max 1: the same again stays once") << -1 << 1 << 1 << 1 << false << "A,A" << "A1,X1";
        QTest::newRow("max 1, no same: refused") << -1 << 1 << 0 << 1 << false << "A,A" << "X1,A1";
        QTest::newRow("max 2: A B C keeps B C") << -1 << 2 << 1 << 1 << false << "A,B,C" << "B1,C1,X1";
        QTest::newRow("max 2: A A B keeps A B") << -1 << 2 << 1 << 1 << false << "A,A,B" << "A1,B1,X1";
        QTest::newRow("max 0 counts as 1") << -1 << 0 << 1 << 1 << false << "A,B" << "B1,X1";
        QTest::newRow("quantity 2 holds two") << -1 << 1 << 1 << 2 << false << "A,B" << "X1,A1,B1";
        QTest::newRow("no max, no same: each once") << 1 << -1 << 0 << 1 << false << "A,A,B" << "X1,A1,B1";
        QTest::newRow("no max, same allowed") << -1 << -1 << 1 << 1 << false << "A,A" << "X1,A2";
        QTest::newRow("preselect min 2 max 3") << 2 << 3 << 1 << 1 << true << "" << "A2,X1";
        QTest::newRow("preselect min 2 max 1") << 2 << 1 << 1 << 1 << true << "" << "A1,X1";
        QTest::newRow("preselect without min") << -1 << 1 << 1 << 1 << true << "" << "X1";
    }
    void addModKeepsTheLimits()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, allowSame);
        QFETCH(int, quantity);
        QFETCH(bool, preselectA);
        QFETCH(QString, taps);
        QFETCH(QString, chosen);
        CatalogueFixture f(*db);
        f.product(1, 10.0);
        f.modifierGroup(10, 1, "Sauces", opt(min), opt(max), false, 1);
        setAllowSame(10, allowSame);
        f.modifier(101, 10, "A", 0.5, preselectA);
        f.modifier(102, 10, "B", 0.5);
        f.modifier(103, 10, "C", 0.5);
        f.modifierGroup(20, 1, "Extras", std::nullopt, std::nullopt, false, 2);
        setAllowSame(20, 1);
        f.modifier(201, 20, "X", 1.0);

        ProductObject p = stored(1);
        p.selectedCount = quantity;
        open(p);
        tap(20, "X");
        for (const QString &t : taps.split(',', Qt::SkipEmptyParts)) tap(10, t);
        QCOMPARE(choice(page->product()), chosen);
    }

    void startsAtQuantityOne()
    {
        CatalogueFixture(*db).product(1, 6.25);
        open(KioskProductDetailController::freshCopy(stored(1)));
        QCOMPARE(page->product().selectedCount, qint64(1));
        page->minus();
        QCOMPARE(page->product().selectedCount, qint64(1));
    }

    // Plus and minus carry the per-unit choice, truncating.
    void quantityRescales_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("afterPlus");
        QTest::addColumn<int>("afterPlusMinus");
        QTest::newRow("even") << 2 << 4 << 6 << 4;
        QTest::newRow("uneven") << 2 << 3 << 4 << 3;
        QTest::newRow("once per unit") << 1 << 1 << 2 << 1;
    }
    void quantityRescales()
    {
        QFETCH(int, quantity);
        QFETCH(int, count);
        QFETCH(int, afterPlus);
        QFETCH(int, afterPlusMinus);
        CatalogueFixture f(*db);
        f.product(1, 5.0);
        f.modifierGroup(10, 1, "Sauces", std::nullopt, std::nullopt);
        setAllowSame(10, 1);
        f.modifier(101, 10, "A", 0.5);
        ProductObject p = stored(1);
        p.selectedCount = quantity;
        open(p);
        for (int i = 0; i < count; ++i) tap(10, "A");
        runTask(page->plus());
        QCOMPARE(page->product().selectedModifiers[0].selectedCount, qint64(afterPlus));
        page->minus();
        QCOMPARE(page->product().selectedModifiers[0].selectedCount, qint64(afterPlusMinus));
    }

    void headerPriceAndTotalTexts()
    {
        CatalogueFixture f(*db);
        f.product(1, 9.0);
        f.size(5, 1, "Large", 6.25);
        f.modifierGroup(10, 1, "SAUCES", 1, 2);
        f.modifierGroup(11, 1, "dips", std::nullopt, 1);
        f.modifierGroup(12, 1, "Sides", std::nullopt, std::nullopt);
        f.modifier(101, 10, "Mayo", 0.75);
        f.modifier(111, 11, "Salsa", 0);
        f.modifier(121, 12, "Fries", 0);
        open(stored(1));
        runTask(page->plus());
        QCOMPARE(page->headerText(group(10)), QString("Sauces ( min: 2 max: 4 )"));
        QCOMPARE(page->headerText(group(11)), QString("Dips ( max: 2 )"));
        QCOMPARE(page->headerText(group(12)), QString("Sides"));
        tap(10, "Mayo");
        tap(10, "Mayo");
        // The size's amount per unit; the modifiers' counts already cover both units.
        QCOMPARE(page->priceText(), QString("$ 12.50"));
        QCOMPARE(page->totalText(), QString("$14.00"));
    }

    void comboSlotCapsTheQuantity()
    {
        CatalogueFixture f(*db);
        f.product(1, 4.0);
        f.modifierGroup(10, 1, "Combo Drinks", std::nullopt, std::nullopt);
        f.modifier(101, 10, "Cola", 0);
        open(stored(1), false, std::nullopt, KioskComboSlot{.max = 3, .chosenUnits = 1});
        runTask(page->plus());
        QCOMPARE(page->product().selectedCount, qint64(2));
        runTask(page->plus());
        QCOMPARE(page->product().selectedCount, qint64(2));
        QCOMPARE(dialogs->lastOf<AlertAlertAsk>()->message.text, QString("Maximum product reached"));
        QVERIFY(!page->priceShown());
        QVERIFY(!page->groupShown(group(10)));
    }

    // Only mandatory groups with both limits are checked, at the quantity.
    void modifierValidationAlerts_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("alert");  // empty: passes
        QTest::newRow("too few at quantity 3") << 1 << 1 << true << 3 << 2 << " Please select atleast 3 from Sauces  ";
        QTest::newRow("exactly 3") << 1 << 1 << true << 3 << 3 << "";
        QTest::newRow("min without max") << 1 << -1 << true << 1 << 0 << "";
        QTest::newRow("not mandatory") << 1 << 1 << false << 1 << 0 << "";
    }
    void modifierValidationAlerts()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, mandatory);
        QFETCH(int, quantity);
        QFETCH(int, taps);
        QFETCH(QString, alert);
        CatalogueFixture f(*db);
        f.product(1, 4.0);
        f.modifierGroup(10, 1, "Sauces", opt(min), opt(max), mandatory);
        setAllowSame(10, 1);
        f.modifier(101, 10, "A", 0);
        ProductObject p = stored(1);
        p.selectedCount = quantity;
        open(p);
        for (int i = 0; i < taps; ++i) tap(10, "A");
        QCOMPARE(runTask(page->modifierValidation()), alert.isEmpty());
        if (alert.isEmpty()) {
            QCOMPARE(dialogs->countOf<ShowAlertAsk>(), 0);
            return;
        }
        const ShowAlertAsk *shown = dialogs->lastOf<ShowAlertAsk>();
        QCOMPARE(shown->title.text, QString("Alert"));
        QCOMPARE(shown->message.text, alert);
        QVERIFY(!closed);
    }

    void tooManyUnitsAlert()
    {
        CatalogueFixture f(*db);
        f.product(1, 4.0);
        f.modifierGroup(10, 1, "Sauces", 1, 2, true);
        setAllowSame(10, 1);
        f.modifier(101, 10, "A", 0);
        ProductObject p = stored(1);
        p.selectedCount = 2;
        open(p);
        for (int i = 0; i < 4; ++i) tap(10, "A");
        page->minus();  // 4 units kept at 1 unit: 4 - 4/2 = 2
        tap(10, "A");   // the trim holds 2
        QVERIFY(runTask(page->modifierValidation()));
        // A count above the bound only reaches the check from outside (a changed cart line).
        page->product().selectedModifiers[0].selectedCount = 3;
        QVERIFY(!runTask(page->modifierValidation()));
        QCOMPARE(dialogs->lastOf<ShowAlertAsk>()->message.text, QString("Sauces exceeds maximum count of 2"));
    }

    // The offer opens only strictly below the points' value, and never at a ratio of 0.
    void pointsOffer_data()
    {
        QTest::addColumn<qint64>("wallet");
        QTest::addColumn<qint64>("consumed");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<double>("price");
        QTest::addColumn<qint64>("needed");  // -1: no offer
        QTest::newRow("below the value") << qint64(800) << qint64(0) << 100 << 500 << 50 << 9.99 << qint64(499);
        QTest::newRow("equal to the value") << qint64(800) << qint64(0) << 100 << 500 << 50 << 10.0 << qint64(-1);
        QTest::newRow("above") << qint64(800) << qint64(0) << 100 << 500 << 50 << 10.01 << qint64(-1);
        QTest::newRow("fewer than usable") << qint64(300) << qint64(0) << 0 << 500 << 50 << 5.99 << qint64(299);
        QTest::newRow("points spent this order") << qint64(800) << qint64(600) << 0 << 500 << 50 << 3.99 << qint64(199);
        QTest::newRow("below the minimum") << qint64(800) << qint64(750) << 100 << 500 << 50 << 0.5 << qint64(-1);
        QTest::newRow("no maximum: nothing usable") << qint64(800) << qint64(0) << 0 << -1 << 50 << 0.5 << qint64(-1);
        QTest::newRow("ratio 0") << qint64(800) << qint64(0) << 0 << 500 << 0 << 0.5 << qint64(-1);
        QTest::newRow("ratio unset counts 1") << qint64(800) << qint64(0) << 0 << 500 << -1 << 12.34 << qint64(12);
    }
    void pointsOffer()
    {
        QFETCH(qint64, wallet);
        QFETCH(qint64, consumed);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, ratio);
        QFETCH(double, price);
        QFETCH(qint64, needed);
        ProductObject p = CatalogueFixture(*db).product(1, price);
        p.isLoyaltyProduct = 1;
        testBoxes(db).products->put(p);
        rule(opt(min), opt(max), opt(ratio));
        Get::find<LoyaltyController>()->loyaltyConsumed(consumed);
        CustomerObject customer;
        customer.customerWalletPoints = wallet;
        dialogs->answer<PointsOfferAsk>(true);
        open(stored(1), false, customer);
        const ProductDiscountGrouping g = runTask(page->loyaltyProduct());
        if (needed < 0) {
            QCOMPARE(dialogs->countOf<PointsOfferAsk>(), 0);
            QCOMPARE(g.rateOfDiscount, 0.0);
            QCOMPARE(g.walletPointsConsumed, qint64(0));
            return;
        }
        QCOMPARE(dialogs->lastOf<PointsOfferAsk>()->pointsNeeded, needed);
        QCOMPARE(g.rateOfDiscount, 100.0);
        QCOMPARE(g.typeOfWalletDiscount, qint64(1));
        QCOMPARE(g.walletPointsConsumed, needed);
        QCOMPARE(Get::find<LoyaltyController>()->consumed(), consumed + needed);
    }

    void pointsOfferDeclined_data()
    {
        QTest::addColumn<bool>("cancel");  // false: closed beside it
        QTest::newRow("Cancel") << true;
        QTest::newRow("closed otherwise") << false;
    }
    void pointsOfferDeclined()
    {
        QFETCH(bool, cancel);
        ProductObject p = CatalogueFixture(*db).product(1, 2.0);
        p.isLoyaltyProduct = 1;
        testBoxes(db).products->put(p);
        rule(0, 500, 50);
        CustomerObject customer;
        customer.customerWalletPoints = 800;
        if (cancel) dialogs->answer<PointsOfferAsk>(false);
        else dialogs->dismiss<PointsOfferAsk>();
        open(stored(1), false, customer);
        runTask(page->add());
        QVERIFY(closed && answered);
        QCOMPARE(dialogs->countOf<PointsOfferAsk>(), 1);
        QCOMPARE(answered->rateOfDiscount, 0.0);
        QCOMPARE(answered->walletPointsConsumed, qint64(0));
        QCOMPARE(Get::find<LoyaltyController>()->consumed(), qint64(0));
    }

    // A changed cart line keeps its size and modifiers; only a size the
    // product lost gives way to the first.
    void editModeKeepsTheLine_data()
    {
        QTest::addColumn<bool>("sizeGone");
        QTest::newRow("size kept") << false;
        QTest::newRow("size gone") << true;
    }
    void editModeKeepsTheLine()
    {
        QFETCH(bool, sizeGone);
        CatalogueFixture f(*db);
        f.product(1, 4.0);
        f.size(5, 1, "Small", 3.0);
        f.size(6, 1, "Large", 5.0);
        f.modifierGroup(10, 1, "Sauces", 1, 2);
        f.modifier(101, 10, "Mayo", 0.5, true);
        f.modifier(102, 10, "Ketchup", 0.5);
        ProductObject line = stored(1);
        line.selectedCount = 1;
        line.selectedSize = *db->menu().getSizeBySizeId(6);
        ModifiersObject ketchup = *db->menu().getModifierById(102);
        ketchup.selectedCount = 1;
        line.selectedModifiers = {ketchup};
        if (sizeGone) {
            SizesObject large = *db->menu().getSizeBySizeId(6);
            large.is_delete = 1;
            testBoxes(db).sizes->put(large);
        }
        open(line, true);
        QCOMPARE(page->product().selectedSize->id, qint64(sizeGone ? 5 : 6));
        QCOMPARE(choice(page->product()), QString("Ketchup1"));
        QCOMPARE(page->addButtonText(), QString("Update Order"));
        // A size the customer picks clears the choice and preselects again.
        page->selectSize(5);
        QCOMPARE(choice(page->product()), QString("Mayo1"));
    }

    // The suggestion answer is read strictly; an entry names its product by a whole number.
    void suggestionsReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qint64>>("products");
        QTest::newRow("good") << QByteArray(R"({"data":[{"suggested_product_id":2},{"suggested_product_id":9},{"suggested_product_id":3}]})")
                              << QList<qint64>{2, 3};
        QTest::newRow("id as text") << QByteArray(R"({"data":[{"suggested_product_id":"2"},{"suggested_product_id":3}]})")
                                    << QList<qint64>{3};
        QTest::newRow("id as a fraction") << QByteArray(R"({"data":[{"suggested_product_id":2.5}]})") << QList<qint64>{};
        QTest::newRow("no id looks up 0") << QByteArray(R"({"data":[{}]})") << QList<qint64>{};
        QTest::newRow("an entry not an object") << QByteArray(R"({"data":[{"suggested_product_id":2},7]})") << QList<qint64>{};
        QTest::newRow("data not a list") << QByteArray(R"({"data":{"suggested_product_id":2}})") << QList<qint64>{};
        QTest::newRow("a list") << QByteArray(R"([{"suggested_product_id":2}])") << QList<qint64>{};
        QTest::newRow("not JSON") << QByteArray("<html>") << QList<qint64>{};
    }
    void suggestionsReadStrictly()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<qint64>, products);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString path = FakeBackend::api("product_suggestion_list_kiosk");
        backend.serveRaw(path, body, "application/json");
        runTask(Pref::setPref("STAFF_ID", "7"));
        CatalogueFixture f(*db);
        f.product(1, 4.0);
        f.product(2, 1.5);
        f.product(3, 2.25);
        open(stored(1));
        // Asked again and awaited, so that the answer has been read when it completes.
        runTask(page->loadSuggestedProducts());
        QCOMPARE(backend.requestsTo(path).size(), 2);
        QCOMPARE(backend.requestsTo(path).back().queryValue("id"), QString("1"));
        QList<qint64> got;
        for (const OrderModel &l : page->suggestions()) got << l.menu.id;
        QCOMPARE(got, products);
        for (const OrderModel &l : page->suggestions()) {
            QCOMPARE(l.count, 1.0);
            QCOMPARE(l.tempRate, l.menu.salePrice);
            QCOMPARE(l.createBy, qint64(7));
            QCOMPARE(QUuid(l.batch).version(), QUuid::Time);
            QVERIFY(l.modifiers.isEmpty() && !l.sizeId && !l.comboBatch);
        }
    }

    // Kept suggestions reach the callback before the page answers.
    void suggestionsKeptBeforeTheAnswer()
    {
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString path = FakeBackend::api("product_suggestion_list_kiosk");
        backend.serve(path, Json{{"data", Json::array({Json{{"suggested_product_id", 2}}})}});
        CatalogueFixture f(*db);
        f.product(1, 4.0);
        f.product(2, 1.5);
        QStringList events;
        KioskProductDetailAsk ask{.product = stored(1), .orderType = "kiosk_dine_in"};
        ask.onSuggestionsChosen = [&](QList<OrderModel> lines) { events << QString("kept %1").arg(lines.size()); };
        page = std::make_unique<KioskProductDetailController>(ask);
        page->onClose = [&](std::optional<ProductDiscountGrouping> r) { events << (r ? "answer" : "none"); };
        runTask(page->initState());
        QTRY_COMPARE(page->suggestions().size(), 1);
        dialogs->answer<SuggestionAsk>(page->suggestions());
        runTask(page->add());
        QCOMPARE(events, QStringList({"kept 1", "answer"}));
    }

    // What is offered on the way out: the product's suggestions, less what
    // the meal it is upgraded to holds; none for a product chosen in a
    // combo's group, whose kept lines would go nowhere.
    void suggestionsLeaveOutTheMeal_data()
    {
        QTest::addColumn<bool>("comboGroup");
        QTest::addColumn<QList<qint64>>("meal");
        QTest::addColumn<QList<qint64>>("offered");
        QTest::newRow("on its own") << false << QList<qint64>{} << QList<qint64>{2, 3};
        QTest::newRow("upgraded to a meal with 2") << false << QList<qint64>{2} << QList<qint64>{3};
        QTest::newRow("meal holds both") << false << QList<qint64>{3, 2} << QList<qint64>{};
        QTest::newRow("in a combo's group") << true << QList<qint64>{} << QList<qint64>{};
    }
    void suggestionsLeaveOutTheMeal()
    {
        QFETCH(bool, comboGroup);
        QFETCH(QList<qint64>, meal);
        QFETCH(QList<qint64>, offered);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.serve(FakeBackend::api("product_suggestion_list_kiosk"),
            Json{{"data", Json::array({Json{{"suggested_product_id", 2}}, Json{{"suggested_product_id", 3}}})}});
        CatalogueFixture f(*db);
        f.product(1, 4.0);
        f.product(2, 1.5);
        f.product(3, 2.0);
        QList<OrderModel> kept;
        KioskProductDetailAsk ask{.product = stored(1), .orderType = "kiosk_dine_in"};
        if (comboGroup) ask.comboSlot = KioskComboSlot{.max = 2, .chosenUnits = 0};
        else ask.onSuggestionsChosen = [&](QList<OrderModel> lines) { kept = std::move(lines); };
        ask.mealProducts = meal;
        page = std::make_unique<KioskProductDetailController>(ask);
        page->onClose = [&](std::optional<ProductDiscountGrouping> r) { answered = std::move(r); };
        runTask(page->initState());
        QTRY_COMPARE(page->suggestions().size(), 2);
        dialogs->answer<SuggestionAsk>(page->suggestions());
        runTask(page->add());
        QVERIFY(answered);
        QCOMPARE(dialogs->countOf<SuggestionAsk>(), offered.isEmpty() ? 0 : 1);
        QList<qint64> shown;
        if (const SuggestionAsk *asked = dialogs->lastOf<SuggestionAsk>())
            for (const OrderModel &line : asked->lines) shown << line.menu.id;
        QCOMPARE(shown, offered);
    }

    // The page on the window: groups and badges by name, in both themes.
    void pageOnTheWindow_data() { addThemeRows(); }
    void pageOnTheWindow()
    {
        QFETCH(bool, dark);
        CatalogueFixture f(*db);
        ProductObject p = f.product(1, 8.5);
        p.name = "Smoky Burger";
        p.description = "Flame-grilled beef, smoked cheddar, onion rings and our own barbecue sauce on a toasted bun.";
        p.banner = "NEW";
        testBoxes(db).products->put(p);
        f.size(5, 1, "Regular", 8.5);
        f.size(6, 1, "Large", 10.5);
        f.modifierGroup(10, 1, "SAUCES", 1, 2, true, 1);
        f.modifier(101, 10, "Smoky Mayo", 0.5, true);
        f.modifier(102, 10, "Ketchup", 0);
        f.modifierGroup(11, 1, "Extras", std::nullopt, std::nullopt, false, 2);
        f.modifier(111, 11, "Bacon", 1.5);
        DialogWindow ui;
        ui.setDark(dark);
        const KioskProductDetailAsk ask{.product = KioskProductDetailController::freshCopy(stored(1)), .orderType = "kiosk_dine_in"};
        auto *detail = new KioskProductDetail(ask);
        const auto result = startPending(ui.nav()->push(detail));
        QTRY_VERIFY(ui.find<QWidget>("productDetail.mod.101.badge"));
        QVERIFY(ui.tap("productDetail.size.6"));
        QTRY_COMPARE(detail->controller()->product().selectedSize->id, qint64(6));
        QVERIFY(ui.tap("productDetail.mod.111.plus"));
        QTRY_COMPARE(ui.find<QLabel>("productDetail.total")->text(), QString("$12.50"));
        QTRY_VERIFY(ui.find<QWidget>("productDetail.group.10"));
        ui.shoot(QString("kiosk-product-") + (dark ? "dark" : "light"));
        QVERIFY(ui.tap("productDetail.add"));
        QTRY_VERIFY(result->done);
        const ProductDiscountGrouping g = result->value.value<ProductDiscountGrouping>();
        QCOMPARE(choice(g.product), QString("Smoky Mayo1,Bacon1"));
        QCOMPARE(g.product.selectedSize->id, qint64(6));
    }

    void customiseButton_data() { addThemeRows(); }
    void customiseButton()
    {
        QFETCH(bool, dark);
        runTask(Pref::setPrefBool("CUSTOMISE_BUTTON_IN_KIOSK_PRODUCTS", true));
        CatalogueFixture f(*db);
        ProductObject p = f.product(1, 4.5);
        p.name = "Flat White";
        testBoxes(db).products->put(p);
        f.modifierGroup(10, 1, "Milk", std::nullopt, 1, false, 1);
        f.modifier(101, 10, "Oat", 0.6);
        DialogWindow ui;
        ui.setDark(dark);
        const KioskProductDetailAsk ask{.product = stored(1), .isEdit = true, .orderType = "kiosk_dine_in"};
        auto *detail = new KioskProductDetail(ask);
        const auto result = startPending(ui.nav()->push(detail));
        QTRY_VERIFY(ui.find<QWidget>("productDetail.customise"));
        QTRY_COMPARE(detail->controller()->modifierGroups().size(), std::size_t(1));
        QVERIFY(!ui.find<QWidget>("productDetail.group.10"));
        QCOMPARE(ui.find<QAbstractButton>("productDetail.add")->text(), QString("Update Order"));
        ui.shoot(QString("kiosk-product-customise-") + (dark ? "dark" : "light"));
        QVERIFY(ui.tap("productDetail.customise"));
        QTRY_VERIFY(ui.find<QWidget>("productDetail.group.10"));
        QTRY_VERIFY(!ui.find<QWidget>("productDetail.mod.101"));  // every section closed
        QVERIFY(ui.tap("productDetail.cancel"));
        QTRY_VERIFY(result->done);
        QVERIFY(!result->value.isValid());
    }

    void suggestionDialog_data() { addThemeRows(); }
    void suggestionDialog()
    {
        QFETCH(bool, dark);
        CatalogueFixture f(*db);
        FakeBackend pictures;
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(QColor(0xD9, 0x8C, 0x2B));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        pictures.serveRaw("/onion.png", png, "image/png");
        ProductObject a = f.product(2, 3.5);
        a.name = "Onion Rings";
        a.tags = "Vegetarian";
        a.photo = pictures.baseUrl() + "/onion.png";
        ProductObject b = f.product(3, 2.0);
        b.name = "Cola";
        b.selectedCount = 2;
        DialogWindow ui;
        ui.setDark(dark);
        const SuggestionAsk ask{.lines = {kiosk_lines_line(a), kiosk_lines_line(b)}};
        const auto answer = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(ui.find<QWidget>("dlg.suggestion.1"));
        auto *add = ui.find<QAbstractButton>("dlg.suggestion.add");
        QVERIFY(!add->isEnabled());
        // The tiles stay while the choice changes: their photos do not fade in again.
        const QPointer<KioskSuggestedButton> tile = ui.find<KioskSuggestedButton>("dlg.suggestion.1");
        QVERIFY(click(ui, "dlg.suggestion.1"));
        QTRY_VERIFY(ui.find<QAbstractButton>("dlg.suggestion.add")->isEnabled());
        QCOMPARE(ui.find<KioskSuggestedButton>("dlg.suggestion.1"), tile.data());
        QVERIFY(tile->isSelected());
        // The photo has faded and grown in once, and stays through the taps.
        auto *picture = ui.find<KioskSuggestedButton>("dlg.suggestion.0")->findChild<KioskPicture *>();
        QTRY_VERIFY(picture->hasPicture() && !picture->animating());
        ui.shoot(QString("kiosk-suggestions-") + (dark ? "dark" : "light"));
        QVERIFY(click(ui, "dlg.suggestion.0"));
        QVERIFY(picture->hasPicture() && !picture->animating());
        QVERIFY(click(ui, "dlg.suggestion.1"));
        QVERIFY(click(ui, "dlg.suggestion.1"));  // ticked again: now after Onion Rings
        QVERIFY(ui.tap("dlg.suggestion.add"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value->size(), 2);
        QCOMPARE(answer->value->at(0).menu.id, qint64(2));
        QCOMPARE(answer->value->at(1).menu.id, qint64(3));
    }

private:
    static OrderModel kiosk_lines_line(const ProductObject &p)
    {
        OrderModel l;
        l.menu = p;
        l.count = 1;
        l.tempRate = p.salePrice;
        return l;
    }
};

QTEST_MAIN(TestKioskProduct)
#include "tst_kiosk_product.moc"
