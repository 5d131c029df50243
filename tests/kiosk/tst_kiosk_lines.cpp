// The kiosk's cart lines from the product page: the single line and its
// modifier conversion, the menu's product tap with its suggestions and the
// "Added to Order" confirmation, and the road from the landing through the
// product page on the window, the idle return included.
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "customers/LoyaltyController.h"
#include "data/DatabaseController.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskHomeController.h"
#include "kiosk/KioskProductDetailController.h"
#include "kiosk/SelfkioskController.h"
#include "kiosk/kiosk_lines.h"
#include "kiosk/ui/KioskHome.h"
#include "kiosk/ui/KioskProductDetail.h"
#include "kiosk/KioskTestStore.h"
#include "platform/Assets.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/UiSeams.h"
#include "support/CatalogueFixture.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QUuid>

namespace {
class Online : public ConnectionStatus {
public:
    bool isConnected() const override { return true; }
};

struct RecordingRoutes : KioskHomeRoutes {
    void backToLanding() override {}
    void closeMenu() override {}
    QCoro::Task<void> openSettings() override { co_return; }
};

ModifiersObject chosen(qint64 id, qint64 category, const QString &name, std::optional<double> price, qint64 count)
{
    ModifiersObject m;
    m.id = id;
    m.modifiersCategoryId = category;
    m.modifiersName = name;
    m.price = price;
    m.selectedCount = count;
    return m;
}
}  // namespace

class TestKioskLines : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    RecordingRoutes routes;
    std::unique_ptr<KioskHomeController> menu;

    void category(qint64 catId, const QString &name)
    {
        CategoryObject c;
        c.catId = catId;
        c.catName = name;
        c.position = catId;
        c.hideFromMenu = 0;
        testBoxes(db).categoryBox->put(c);
    }
    // A product the menu lists.
    ProductObject product(qint64 id, double price)
    {
        ProductObject p = CatalogueFixture(*db).product(id, price);
        p.isHidden = 0;
        testBoxes(db).products->put(p);
        return p;
    }
    void openMenu()
    {
        menu = std::make_unique<KioskHomeController>("kiosk_dine_in", std::nullopt, std::nullopt, &routes);
        runTask(menu->start());
    }
    static bool click(DialogWindow &ui, const QString &name)
    {
        QWidget *w = nullptr;
        const auto found = [&] {
            QWidget *top = ui.nav()->topRoute();
            w = top ? top->findChild<QWidget *>(name) : nullptr;
            if (!w) w = ui.find<QWidget>(name);
            return w && w->isVisible();
        };
        if (!QTest::qWaitFor(found, 5000)) return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return true;
    }

private Q_SLOTS:
    void init()
    {
        openKioskStore(env, db);
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        Timing::setScale(0.01);
        Assets::setLookup([](const QString &relative) {
            return Assets::findInstalled(relative, qEnvironmentVariable("KOVRA_SOURCE_DIR") + "/assets");
        });
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", false));
    }
    void cleanup()
    {
        menu.reset();
        Assets::setLookup({});
        Timing::setScale(1.0);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        env.reset();
    }

    void confirmationTimesAtTheirRealValues()
    {
        QCOMPARE(KioskHomeController::kSingleLineConfirmation.count(), 1'000);
        QCOMPARE(KioskHomeController::kComboLinesConfirmation.count(), 2'000);
    }

    // The line of a product page's answer, to the cent.
    void singleLine_data()
    {
        QTest::addColumn<bool>("sized");
        QTest::addColumn<QString>("staff");  // empty: unset
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("createBy");
        QTest::newRow("sized, staff 7") << true << "7" << 3.35 << qint64(7);
        QTest::newRow("no size, staff unset") << false << "" << 2.95 << qint64(1);
    }
    void singleLine()
    {
        QFETCH(bool, sized);
        QFETCH(QString, staff);
        QFETCH(double, rate);
        QFETCH(qint64, createBy);
        if (!staff.isEmpty()) runTask(Pref::setPref("STAFF_ID", staff));
        ProductObject p;
        p.id = 4;
        p.salePrice = 2.95;
        p.selectedCount = 2;
        if (sized) {
            SizesObject s;
            s.id = 9;
            s.sizeName = "Large";
            s.sizeAmount = 3.35;
            p.selectedSize = s;
        }
        p.selectedModifiers = {chosen(11, 3, "Oat", 0.6, 2), chosen(12, 5, "Lid", std::nullopt, 1)};
        const ProductDiscountGrouping g{.product = p, .rateOfDiscount = 100, .typeOfWalletDiscount = 1, .walletPointsConsumed = 148};
        const OrderModel line = kiosk_lines::singleLine(g);
        QCOMPARE(line.count, 2.0);
        QCOMPARE(line.tempRate, rate);
        QCOMPARE(line.size, sized ? std::optional<QString>("Large") : std::nullopt);
        QCOMPARE(line.sizeId, sized ? std::optional<qint64>(9) : std::nullopt);
        QCOMPARE(line.modifiers.size(), 2);
        QCOMPARE(line.modifiers[0].id, qint64(11));
        QCOMPARE(line.modifiers[0].quantity, qint64(2));
        QCOMPARE(line.modifiers[0].name, QString("Oat"));
        QCOMPARE(line.modifiers[0].price, 0.6);
        QCOMPARE(line.modifiers[0].categoryId, std::optional<qint64>(3));
        QCOMPARE(line.modifiers[1].price, 0.0);
        QCOMPARE(line.rateOfDiscount, std::optional<double>(100));
        QCOMPARE(line.typeOfWalletDiscount, std::optional<qint64>(1));
        QCOMPARE(line.walletPointsConsumed, std::optional<qint64>(148));
        QCOMPARE(line.createBy, createBy);
        QCOMPARE(QUuid(line.batch).version(), QUuid::Time);
        QCOMPARE(line.notePrice, std::optional<double>(0.0));
        QCOMPARE(line.voidItem, qint64(0));
        QCOMPARE(line.refund, std::optional<qint64>(0));
        QVERIFY(!line.id && !line.comboId && !line.comboBatch);
    }

    // Each answered tap appends a line of its own; none appends nothing.
    void productTapAppendsItsLine()
    {
        category(1, "Burgers");
        ProductObject p = product(4, 8.5);
        openMenu();
        ProductObject configured = KioskProductDetailController::freshCopy(p);
        configured.selectedCount = 1;
        dialogs->answer<KioskProductDetailAsk>(ProductDiscountGrouping{.product = configured});
        dialogs->answer<KioskProductDetailAsk>(ProductDiscountGrouping{.product = configured});
        menu->setSearchText("bur");
        runTask(menu->tapProduct(p));
        runTask(menu->tapProduct(p));
        dialogs->dismiss<KioskProductDetailAsk>();
        runTask(menu->tapProduct(p));
        QVERIFY(menu->searchText().isEmpty());
        QCOMPARE(menu->cart().size(), 2);
        QVERIFY(menu->cart()[0].batch != menu->cart()[1].batch);
        QCOMPARE(menu->cartCount(4), 2);
        QCOMPARE(menu->totalText(), QString("$17.00"));
        // The page got a copy with nothing chosen, for the menu's order.
        const KioskProductDetailAsk *asked = dialogs->lastOf<KioskProductDetailAsk>();
        QCOMPARE(asked->product.selectedCount, qint64(0));
        QVERIFY(!asked->isEdit && !asked->comboSlot);
        QCOMPARE(asked->orderType, QString("kiosk_dine_in"));
        QCOMPARE(dialogs->countOf<AddedToOrderAsk>(), 2);
    }

    // The upgrade offered before the page: its answer decides between the
    // single line and the combo's lines with the configured product last.
    void productTapWithUpgrade_data()
    {
        QTest::addColumn<QString>("answer");  // "noThanks", "combo", "builderLeft", "deleted"
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("lines");
        QTest::newRow("No Thanks") << "noThanks" << 1 << 1;
        QTest::newRow("combo taken") << "combo" << 1 << 2;
        QTest::newRow("builder left without a result") << "builderLeft" << 1 << 1;
        QTest::newRow("only a deleted combo") << "deleted" << 0 << 1;
    }
    void productTapWithUpgrade()
    {
        QFETCH(QString, answer);
        QFETCH(int, asked);
        QFETCH(int, lines);
        category(1, "Burgers");
        ProductObject burger = product(4, 10.0);
        ProductObject drink = product(5, 3.0);
        CatalogueFixture f(*db);
        ComboObject combo = f.combo(600, 5.0);
        if (answer == "deleted") {
            combo.isDelete = 1;
            testBoxes(db).comboCore->put(combo);
        }
        const ComboGroupObject drinks = f.comboGroup(61, 600, "Drinks", 1, 1);
        f.groupProduct(61, 5, false, 0.5);
        ProductsComboObject link;
        link.id = 1;
        link.comboId = 600;
        link.productId = 4;
        link.isDelete = 0;
        testBoxes(db).productComboMappingObject->put(link);
        openMenu();

        ComboUpgradeAnswer upgrade;
        if (answer != "noThanks") {
            ComboBundleResult bundle{.comboGroups = std::nullopt, .combo = combo};
            drink.selectedCount = 1;
            if (answer == "combo") bundle.comboGroups = QList<ComboGroupCart>{ComboGroupCart{.comboGroupObject = drinks, .products = {drink}}};
            upgrade.bundle = bundle;
        }
        dialogs->answer<ComboUpgradeAsk>(upgrade);
        ProductObject configured = KioskProductDetailController::freshCopy(burger);
        configured.selectedCount = 1;
        dialogs->answer<KioskProductDetailAsk>(ProductDiscountGrouping{.product = configured});
        runTask(menu->tapProduct(burger));

        QCOMPARE(dialogs->countOf<ComboUpgradeAsk>(), asked);
        QCOMPARE(dialogs->countOf<KioskProductDetailAsk>(), 1);
        // The burger's page does not suggest what its meal holds.
        QCOMPARE(dialogs->lastOf<KioskProductDetailAsk>()->mealProducts,
            answer == "combo" ? QList<qint64>{5} : QList<qint64>{});
        const QList<OrderModel> &cart = menu->cart();
        QCOMPARE(cart.size(), lines);
        QCOMPARE(cart.last().menu.id, qint64(4));
        if (lines == 1) {
            QVERIFY(!cart[0].comboBatch);
            QCOMPARE(cart[0].tempRate, 10.0);
            return;
        }
        // 5.00 + the drink's 0.50 + the burger's own 10.00, shared by sale price.
        QCOMPARE(cart[0].comboBatch, cart[1].comboBatch);
        QCOMPARE(cart[0].comboId, std::optional<QString>("600"));
        qint64 cents = 0;
        for (const OrderModel &l : cart) cents += Money::toCents(l.tempRate * l.count);
        QCOMPARE(cents, qint64(1550));
        QCOMPARE(menu->cartCount(4), 0);  // combo lines are not the tile's count
    }

    // "Added to Order" closes itself, only itself, after its time.
    void confirmationClosesItself()
    {
        category(1, "Burgers");
        ProductObject p = product(4, 8.5);
        openMenu();
        ProductObject configured = p;
        configured.selectedCount = 1;
        dialogs->answer<KioskProductDetailAsk>(ProductDiscountGrouping{.product = configured});
        Timing::setScale(1.0);
        QElapsedTimer clock;
        clock.start();
        spawn(menu->tapProduct(p), "test");
        QTRY_COMPARE(dialogs->countOf<AddedToOrderAsk>(), 1);
        const std::shared_ptr<DialogLink> link = dialogs->asked.back().place.link;
        QVERIFY(link && link->isOpen());
        QCOMPARE(menu->cart().size(), 1);  // in the cart while it shows
        QTRY_VERIFY_WITH_TIMEOUT(!link->isOpen(), 3000);
        QVERIFY(clock.elapsed() >= 1000);
    }

    // From the landing: "EAT IN", a sized product with two modifiers and a
    // kept suggestion; the suggestion goes in first, then the product's line.
    void tapPathFromTheLanding()
    {
        // Real times: the path waits on the back end's answers, and cut short
        // the requests' own time limits are shorter than a loaded machine's answer.
        Timing::setScale(1.0);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.serve(FakeBackend::api("kiosk_images"),
            Json{{"data", Json::array({Json{{"id", 7}, {"path", "http://127.0.0.1:1/a.png"}}})}});
        backend.serve(FakeBackend::api("product_suggestion_list_kiosk"),
            Json{{"data", Json::array({Json{{"suggested_product_id", 5}}})}});
        Get::putReplaceable(new SyncController());
        Get::putReplaceable<ConnectionStatus>(new Online());
        category(1, "Burgers");
        CatalogueFixture f(*db);
        product(4, 8.5);
        product(5, 2.0);
        f.size(41, 4, "Regular", 8.5);
        f.size(42, 4, "Large", 10.0);
        f.modifierGroup(10, 4, "Sauces", std::nullopt, 2);
        f.modifier(101, 10, "Mayo", 0.5);
        f.modifier(102, 10, "Chilli", 0.25);
        DialogWindow ui;
        spawn(ui.nav()->pushNamed("/LandingScreen"), "test");
        QWidget *stage = nullptr;
        QTRY_VERIFY((stage = ui.find<QWidget>("landing.stage")) && stage->isVisible());
        QTest::mouseClick(ui.find<QWidget>("landing.carousel"), Qt::LeftButton, {}, QPoint(40, 500));
        QVERIFY(ui.tap("landing.eatIn"));
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
        auto *home = qobject_cast<KioskHome *>(ui.nav()->topRoute());
        QVERIFY(click(ui, "kioskHome.product.4"));
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskProductDetail"));
        auto *detail = qobject_cast<KioskProductDetail *>(ui.nav()->topRoute());
        QTRY_COMPARE(detail->controller()->suggestions().size(), 1);
        QVERIFY(ui.tap("productDetail.size.42"));
        QVERIFY(ui.tap("productDetail.mod.101.plus"));
        QVERIFY(ui.tap("productDetail.mod.102.plus"));
        QTRY_COMPARE(ui.find<QLabel>("productDetail.total")->text(), QString("$10.75"));
        QVERIFY(ui.tap("productDetail.add"));
        QVERIFY(click(ui, "dlg.suggestion.0"));
        QVERIFY(ui.tap("dlg.suggestion.add"));
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
        const QList<OrderModel> &cart = home->controller()->cart();
        QTRY_COMPARE(cart.size(), 2);
        QCOMPARE(cart[0].menu.id, qint64(5));
        QCOMPARE(cart[1].menu.id, qint64(4));
        QCOMPARE(cart[1].size, std::optional<QString>("Large"));
        QCOMPARE(cart[1].modifiers.size(), 2);
        QTRY_COMPARE(ui.find<QLabel>("kioskHome.product.4.count")->text(), QString("1"));
        QCOMPARE(home->controller()->totalText(), QString("$12.75"));
    }

    // On the window: the upgrade question comes before the page; "No Thanks"
    // leads to the page and a single line.
    void upgradeDeclinedOnTheWindow()
    {
        category(1, "Burgers");
        product(4, 10.0);
        CatalogueFixture(*db).combo(600, 5.0);
        ProductsComboObject link;
        link.id = 1;
        link.comboId = 600;
        link.productId = 4;
        link.isDelete = 0;
        testBoxes(db).productComboMappingObject->put(link);
        DialogWindow ui;
        ui.nav()->push(new QWidget(), RouteOptions{.name = "/LandingScreen"});
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_dine_in"}}), "test");
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
        auto *home = qobject_cast<KioskHome *>(ui.nav()->topRoute());
        QVERIFY(click(ui, "kioskHome.product.4"));
        QVERIFY(ui.tap("dlg.comboUpgrade.noThanks"));
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskProductDetail"));
        QVERIFY(ui.tap("productDetail.add"));
        QTRY_COMPARE(home->controller()->cart().size(), 1);
        QVERIFY(!home->controller()->cart()[0].comboBatch);
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
    }

    // Idle on the product page: back on the landing, the order gone with its menu.
    void idleReturnFromTheProductPage()
    {
        runTask(Pref::setPrefBool("AUTO_BACK_NAV_SELFKIOSK", true));
        category(1, "Burgers");
        product(4, 8.5);
        DialogWindow ui;
        ui.nav()->push(new QWidget(), RouteOptions{.name = "/LandingScreen"});
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_dine_in"}}), "test");
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
        QVERIFY(click(ui, "kioskHome.product.4"));
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskProductDetail"));
        QTRY_COMPARE_WITH_TIMEOUT(ui.nav()->routeNames().last(), QString("/LandingScreen"), 10000);
        QTRY_VERIFY(!ui.find<QWidget>("kioskHome"));
        QVERIFY(!ui.find<QWidget>("productDetail"));
    }

    void confirmationOnTheWindow_data() { addThemeRows(); }
    void confirmationOnTheWindow()
    {
        QFETCH(bool, dark);
        DialogWindow ui;
        ui.setDark(dark);
        auto link = std::make_shared<DialogLink>();
        const AddedToOrderAsk ask;
        spawn(DialogHost::current().ask(ask, DialogPlace(nullptr, link)), "test");
        QTRY_VERIFY(ui.find<QWidget>("dlg.addedToOrder"));
        QTest::qWait(600);  // the tick drawn in
        ui.shoot(QString("kiosk-added-to-order-") + (dark ? "dark" : "light"));
        ui.tapOutside();
        QVERIFY(ui.find<QWidget>("dlg.addedToOrder"));  // no way out but its link
        link->close();
        QTRY_VERIFY(!ui.find<QWidget>("dlg.addedToOrder"));
    }
};

QTEST_MAIN(TestKioskLines)
#include "tst_kiosk_lines.moc"
