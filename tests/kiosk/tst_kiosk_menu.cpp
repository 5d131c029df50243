// The kiosk menu on a real store: its entries and pages, the hide mode behind
// the PIN gate, tile counts and the total, the search over the loaded
// catalogue, "Cancel", the staff gestures and their timers, and the
// customer code with its refresh from the fake back-end.
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductTagObject.h"
#include "catalogue/SubCategoryObject.h"
#include "customers/LoyaltyController.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskHomeController.h"
#include "kiosk/SelfkioskController.h"
#include "kiosk/StringCasingExtension.h"
#include "kiosk/ui/BackNav.h"
#include "kiosk/ui/KioskHome.h"
#include "kiosk/KioskTestStore.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "shell/UiSeams.h"
#include "shell/UtilDialogAsks.h"
#include "support/CatalogueFixture.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogHost.h"
#include "support/ScriptedPin.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/MultiTap.h"
#include "sync/NetworkUtil.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {
class Online : public ConnectionStatus {
public:
    bool isConnected() const override { return true; }
};

struct RecordingRoutes : KioskHomeRoutes {
    QStringList calls;
    void backToLanding() override { calls << "landing"; }
    void closeMenu() override { calls << "close"; }
    QCoro::Task<void> openSettings() override
    {
        calls << "settings";
        co_return;
    }
};

OrderModel line(qint64 productId, double count, double rate, std::optional<QString> comboBatch = std::nullopt)
{
    OrderModel l;
    l.menu.id = productId;
    l.count = count;
    l.tempRate = rate;
    l.comboBatch = std::move(comboBatch);
    return l;
}

std::vector<qint64> ids(const std::vector<const ProductObject *> &list)
{
    std::vector<qint64> out;
    for (const ProductObject *p : list) out.push_back(p->id);
    return out;
}
std::vector<qint64> ids(const std::vector<ProductObject> &list)
{
    std::vector<qint64> out;
    for (const ProductObject &p : list) out.push_back(p.id);
    return out;
}
std::vector<qint64> comboIds(const std::vector<const ComboObject *> &list)
{
    std::vector<qint64> out;
    for (const ComboObject *c : list) out.push_back(c->comboId);
    return out;
}
}  // namespace

class TestKioskMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    ScriptedPin *pin = nullptr;
    RecordingRoutes routes;
    std::unique_ptr<KioskHomeController> menu;

    void category(qint64 catId, const QString &name, qint64 position, qint64 hideFromMenu = 0)
    {
        CategoryObject c;
        c.catId = catId;
        c.catName = name;
        c.position = position;
        c.hideFromMenu = hideFromMenu;
        testBoxes(db).categoryBox->put(c);
    }
    ProductObject product(qint64 id, const QString &name, qint64 catId, double price = 4.5, qint64 hidden = 0,
        std::optional<qint64> subId = std::nullopt)
    {
        ProductObject p;
        p.id = id;
        p.name = name;
        p.categoryId = catId;
        p.subcategoryId = subId;
        p.salePrice = price;
        p.isDelete = 0;
        p.isHidden = hidden;
        testBoxes(db).products->put(p);
        return p;
    }
    void grouping(qint64 id, const QString &name, qint64 position)
    {
        ComboCategoryGroupingObject g = CatalogueFixture(*db).comboGrouping(id, name);
        g.position = position;
        testBoxes(db).comboCategoryGroupingObject->put(g);
    }
    void open()
    {
        menu = std::make_unique<KioskHomeController>("kiosk_dine_in", std::nullopt, std::nullopt, &routes);
        runTask(menu->start());
    }
    // Two combo groups (positions 2 and 1) and three categories.
    KioskHome *openMenu(DialogWindow &ui)
    {
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_dine_in"}}), "test");
        KioskHome *home = nullptr;
        [&] { QTRY_VERIFY((home = qobject_cast<KioskHome *>(ui.nav()->topRoute())) && home->isVisible()); }();
        return home;
    }
    static bool clickWidget(DialogWindow &ui, const QString &name)
    {
        QWidget *w = nullptr;
        if (!QTest::qWaitFor([&] { return (w = ui.find<QWidget>(name)) && w->isVisible(); }, 5000)) return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return true;
    }
    // Held until the long press is taken (its staff gate asks), then let go: a
    // hold of fixed length can end before a loaded machine ran the press's timer,
    // and is then a tap.
    bool longPress(QWidget *w)
    {
        const qsizetype asked = pin->asked.size();
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        const bool taken = QTest::qWaitFor([&] { return pin->asked.size() > asked; }, 10000);
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
        return taken;
    }
    void fiveEntries()
    {
        grouping(31, "MEAL DEALS", 2);
        grouping(30, "family  boxes", 1);
        CatalogueFixture combos(*db);
        combos.combo(501, 9.5, 30, QString("Box for four"));
        combos.combo(502, 7.0, 31, QString("Burger meal"));
        category(10, "HOT  drinks", 1);
        category(11, " burgers", 2);
        category(12, "Sides", 3);
        product(100, "Latte", 10);
        product(110, "Cheese Burger", 11);
        product(111, "Veggie Burger", 11);
        product(112, "Secret Burger", 11, 4.5, 1);
        product(120, "Fries", 12);
    }
    // Marks and states a tile shows: a banner, tags, no longer on sale.
    void markedBurgers()
    {
        ProductObject spicy = *db->menu().getFoodById(111);
        spicy.banner = QString("SPICY");
        testBoxes(db).products->put(spicy);
        for (const char *text : {"Vegan", "New"}) {
            ProductTagObject tag;
            tag.productId = "111";
            tag.tag = text;
            tag.isDelete = 0;
            testBoxes(db).productTagObjects->put(tag);
        }
        ProductObject gone = product(113, "Double Burger with a very long name indeed", 11, 12.0);
        gone.is_inactive = 2;
        testBoxes(db).products->put(gone);
    }

private Q_SLOTS:
    void init()
    {
        openKioskStore(env, db);
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
        pin = static_cast<ScriptedPin *>(Get::putReplaceable<LockScreenOpener>(new ScriptedPin()));
        routes.calls.clear();
        Timing::setScale(0.01);
        // The logo from the source tree, as the terminal finds it beside itself.
        Assets::setLookup([](const QString &relative) {
            return Assets::findInstalled(relative, qEnvironmentVariable("KOVRA_SOURCE_DIR") + "/assets");
        });
        // The idle return has tests of its own; here it would cut in on a slow machine.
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

    void periodsAtTheirRealValues()
    {
        QCOMPARE(KioskHomeController::kRedrawPeriod.count(), 300'000);
        QCOMPARE(KioskHomeController::kHoldTime.count(), 5'000);
        QCOMPARE(KioskHomeController::kSyncPause.count(), 2'000);
        QCOMPARE(KioskHomeController::kWelcomeTime.count(), 2'000);
        QCOMPARE(KioskHomeController::kSearchClearedReturn.count(), 500);
    }

    void titleCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("capitals, two blanks") << "HOT  DRINKS" << "Hot Drinks";
        QTest::newRow("leading blank") << " burgers" << " Burgers";
        QTest::newRow("trailing blanks") << "sides   " << "Sides ";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("accented") << "éCLAIRS" << "Éclairs";
    }
    void titleCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(StringCasingExtension::toTitleCase(name.toLower()), title);
    }

    // Groups by position first, then the kiosk's categories; the fourth
    // entry is the second category, whose page leaves hidden products out.
    void entriesAndPages()
    {
        fiveEntries();
        open();
        const auto entries = menu->entries();
        QStringList titles;
        for (const auto &e : entries) titles << e.title;
        QCOMPARE(titles, QStringList({"Family Boxes", "Meal Deals", "Hot Drinks", " Burgers", "Sides"}));
        QVERIFY(entries[0].isComboGroup && entries[0].category.userId == 0 && entries[0].category.catId == 0);
        // The first group open now is selected; the pages start at 0.
        QCOMPARE(menu->selectedComboGroup()->id, 30);
        QVERIFY(entries[0].selected);
        QCOMPARE(menu->pageIndex(), 0);
        QCOMPARE(comboIds(menu->comboPage(30)), std::vector<qint64>{501});

        QSignalSpy moved(menu.get(), &KioskHomeController::pageRequested);
        menu->tapEntry(3);
        QCOMPARE(menu->pageIndex(), 3);
        QCOMPARE(menu->selectedCategory()->catId, 11);
        QVERIFY(!menu->selectedComboGroup());
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0), (QVariantList{3, 250}));
        QCOMPARE(ids(menu->categoryPage(11)), (std::vector<qint64>{110, 111}));
        const auto after = menu->entries();
        QVERIFY(after[3].selected && !after[0].selected && !after[2].selected);
        QCOMPARE(menu->heading(), QString(" burgers"));
        // A position the column no longer has changes nothing.
        menu->tapEntry(9);
        QCOMPARE(menu->selectedCategory()->catId, 11);
    }

    // Without groups the first category open now is selected, its
    // subcategories read; a chip narrows its page.
    void withoutGroupsTheFirstCategoryAndItsChips()
    {
        category(10, "Drinks", 1);
        SubCategoryObject hot;
        hot.subId = 70;
        hot.categoryId = 10;
        hot.subName = "Hot";
        testBoxes(db).subCategory->put(hot);
        product(100, "Latte", 10, 3.0, 0, 70);
        product(101, "Cola", 10, 2.0, 0, 71);
        open();
        QCOMPARE(menu->selectedCategory()->catId, 10);
        QCOMPARE(menu->subCategories().size(), std::size_t(1));
        QCOMPARE(ids(menu->categoryPage(10)), (std::vector<qint64>{100, 101}));
        menu->selectSubCategory(hot);
        QCOMPARE(ids(menu->categoryPage(10)), std::vector<qint64>{100});
        menu->selectSubCategory(std::nullopt);
        QCOMPARE(ids(menu->categoryPage(10)).size(), std::size_t(2));
    }

    // The hide mode is staff's: it needs the PIN ("Settings", forced); an
    // entry hidden there disappears after it but keeps its page.
    void hideModeBehindThePinGate_data()
    {
        QTest::addColumn<bool>("pinPasses");
        QTest::newRow("PIN given") << true;
        QTest::newRow("PIN refused") << false;
    }
    void hideModeBehindThePinGate()
    {
        QFETCH(bool, pinPasses);
        fiveEntries();
        open();
        menu->homePressed();
        pin->answer = pinPasses;
        runTask(menu->homeLongPressed());
        QCOMPARE(pin->asked, QStringList{"Settings"});
        QVERIFY(!menu->holdRunning());
        QCOMPARE(menu->showHidden(), pinPasses);
        menu->setEntryHidden(2, true);
        QCOMPARE(Pref::getPrefBoolDef("KIOSK_HIDE_CATEGORY10", false), pinPasses);
        if (!pinPasses) return;
        menu->setEntryHidden(1, true);
        QVERIFY(Pref::getPrefBoolDef("KIOSK_HIDE_COMBO_CATEGORY31", false));
        QVERIFY(menu->isEntryShown(menu->entries()[2]));
        runTask(menu->homeLongPressed());
        QVERIFY(!menu->showHidden());
        const auto entries = menu->entries();
        QCOMPARE(entries.size(), std::size_t(5));
        QVERIFY(!menu->isEntryShown(entries[2]) && !menu->isEntryShown(entries[1]));
        menu->tapEntry(4);
        QCOMPARE(menu->pageIndex(), 4);
        QCOMPARE(menu->selectedCategory()->catId, 12);
    }

    void tileCountsLeaveCombosOutAndCutToWhole()
    {
        fiveEntries();
        open();
        menu->setCart({line(110, 1, 4.5), line(110, 2, 4.5), line(110, 1, 3.0, QString("b1")), line(111, 1.5, 2),
            line(111, 1.7, 2)});
        QCOMPARE(menu->cartCount(110), 3);
        QCOMPARE(menu->cartCount(111), 3);
        QCOMPARE(menu->cartCount(120), 0);
    }

    void totalIsTheTillsLineValue_data()
    {
        QTest::addColumn<QList<OrderModel>>("cart");
        QTest::addColumn<QString>("text");
        OrderModel discounted = line(1, 3, 2.35);
        discounted.rateOfDiscount = 10;
        discounted.notePrice = 0.5;
        OrderModel modified = line(2, 2, 4.0);
        modified.modifiers.append(ModifierModel{});
        modified.modifiers.last().price = 0.75;
        modified.modifiers.last().quantity = 2;
        OrderModel voided = line(3, 1, 1.1);
        voided.voidItem = 1;
        QTest::newRow("empty") << QList<OrderModel>{} << "$0.00";
        QTest::newRow("discount and note") << QList<OrderModel>{discounted} << "$6.85";
        QTest::newRow("modifiers once, not per unit") << QList<OrderModel>{modified} << "$9.50";
        QTest::newRow("voided counted") << QList<OrderModel>{discounted, modified, voided} << "$17.45";
        QTest::newRow("cents add up") << QList<OrderModel>{line(1, 1, 0.1), line(2, 1, 0.2)} << "$0.30";
    }
    void totalIsTheTillsLineValue()
    {
        QFETCH(QList<OrderModel>, cart);
        QFETCH(QString, text);
        open();
        menu->setCart(cart);
        QCOMPARE(menu->totalText(), text);
    }

    // The loaded catalogue gives the store's own product search rows, after
    // the matching active combos.
    void searchCombosFirstLeavingOutWhatTheKioskDoesNotShow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<qint64>>("combos");
        QTest::addColumn<std::vector<qint64>>("products");
        QTest::newRow("both, any case") << "BURG" << std::vector<qint64>{502} << std::vector<qint64>{110, 111};
        QTest::newRow("unicode case") << "ÉCLAIR" << std::vector<qint64>{} << std::vector<qint64>{121};
        QTest::newRow("inactive combo and closed category out") << "night" << std::vector<qint64>{}
                                                                << std::vector<qint64>{};
        QTest::newRow("blank finds no combo") << " " << std::vector<qint64>{} << std::vector<qint64>{110, 111, 121};
        QTest::newRow("no match") << "zzq" << std::vector<qint64>{} << std::vector<qint64>{};
    }
    void searchCombosFirstLeavingOutWhatTheKioskDoesNotShow()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<qint64>, combos);
        QFETCH(std::vector<qint64>, products);
        fiveEntries();
        product(121, "Chocolate éclair", 12);
        category(13, "Night menu", 4, 1);  // not on the kiosk's menu
        product(130, "Night burger", 13);
        ComboObject inactive = CatalogueFixture(*db).combo(503, 5.0, 31, QString("Night combo"));
        inactive.isActive = 0;
        testBoxes(db).comboCore->put(inactive);
        open();
        menu->showKeyboard();
        menu->setSearchText(text);
        QVERIFY(menu->isSearching());
        const KioskMenuSearch::Results found = menu->searchResults();
        QCOMPARE(comboIds(found.combos), combos);
        QCOMPARE(ids(found.products), products);
        QCOMPARE(ids(found.products), ids(db->menu().productSearch(text)));
        // A tile tap clears it all, and the pages come back where they were.
        QSignalSpy moved(menu.get(), &KioskHomeController::pageRequested);
        menu->tapTile();
        QVERIFY(!menu->keyboardShown() && !menu->isSearching());
        QTRY_COMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0), (QVariantList{0, 500}));
    }

    void cancelAsksOnlyWithLines_data()
    {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<int>("answer");  // -1: none
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("empty cart") << false << -1 << QStringList{"close"};
        QTest::newRow("No") << true << 0 << QStringList{};
        QTest::newRow("closed beside") << true << -1 << QStringList{};
        QTest::newRow("Yes") << true << 1 << QStringList{"close"};
    }
    void cancelAsksOnlyWithLines()
    {
        QFETCH(bool, withLines);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        open();
        if (withLines) menu->setCart({line(1, 1, 2.0)});
        if (answer >= 0) dialogs->answer<ChoiceAsk>(answer);
        runTask(menu->cancel());
        QCOMPARE(routes.calls, calls);
        QCOMPARE(dialogs->countOf<ChoiceAsk>(), withLines ? 1 : 0);
        if (withLines) {
            const ChoiceAsk *asked = dialogs->lastOf<ChoiceAsk>();
            QCOMPARE(asked->message.text, QString("Are you sure you want to cancel your order?"));
            QCOMPARE(asked->title.text, QString());
            QCOMPARE(asked->buttons, QStringList({"No", "Yes"}));
        }
    }

    // "Home" drops the order for the landing beneath; its 5 s hold opens the
    // settings behind the PIN gate, and a tap or long press ends the hold.
    void homeTapAndHold()
    {
        open();
        menu->homePressed();
        menu->homeTapped();
        QCOMPARE(routes.calls, QStringList{"landing"});
        QVERIFY(!menu->holdRunning());
        menu->homePressed();
        QTRY_COMPARE(routes.calls, QStringList({"landing", "settings"}));
        QCOMPARE(pin->asked, QStringList{"Settings"});
        pin->answer = false;
        menu->homePressed();
        QTRY_COMPARE(pin->asked.size(), 2);
        QTest::qWait(Timing::scaled(KioskHomeController::kHoldTime) * 2);
        QCOMPARE(routes.calls.size(), 2);
    }

    void aHoldEndsWithItsMenu()
    {
        open();
        menu->homePressed();
        menu.reset();
        QTest::qWait(Timing::scaled(KioskHomeController::kHoldTime) * 3);
        QVERIFY(pin->asked.isEmpty());
        QVERIFY(routes.calls.isEmpty());
    }

    void logoOpensSettingsBehindThePinGate_data()
    {
        QTest::addColumn<bool>("pinPasses");
        QTest::newRow("passes") << true;
        QTest::newRow("refused") << false;
    }
    void logoOpensSettingsBehindThePinGate()
    {
        QFETCH(bool, pinPasses);
        open();
        pin->answer = pinPasses;
        runTask(menu->logoGesture());
        QCOMPARE(pin->asked, QStringList{"Settings"});
        QCOMPARE(routes.calls, pinPasses ? QStringList{"settings"} : QStringList{});
    }

    // The sync gesture: its notice, the progress closed by its own link, and
    // the way back to the landing.
    void staffSyncClosesItsProgressThenReturns()
    {
        auto *sync = Get::putReplaceable(new SyncController());
        Get::putReplaceable(new Sync(sync));
        open();
        runTask(menu->staffSync());
        QCOMPARE(dialogs->countOf<SnackBarAsk>(), 2);
        QCOMPARE(dialogs->askedOf<SnackBarAsk>()[0].message.text, QString("Sync Started"));
        QCOMPARE(dialogs->askedOf<SnackBarAsk>()[1].message.text, QString("Sync Completed"));
        QCOMPARE(dialogs->countOf<LoadingAlertAsk>(), 1);
        for (const DialogAsking &a : dialogs->asked)
            if (a.is<LoadingAlertAsk>()) QVERIFY(a.place.link && a.place.link->isCloseRequested());
        QCOMPARE(routes.calls, QStringList{"landing"});
    }

    void redrawsEveryPeriodUntilTheMenuCloses()
    {
        Timing::setScale(0.0002);
        open();
        QSignalSpy changed(menu.get(), &KioskHomeController::changed);
        QTRY_VERIFY(menu->timedRedraws() >= 2);
        QVERIFY(changed.count() >= 1);
    }

    // The code as a customer code, else as a customer id with a greeting;
    // an empty code or "Skip" looks nothing up.
    void customerCode_data()
    {
        QTest::addColumn<QVariant>("answer");  // invalid: "Skip"
        QTest::addColumn<QString>("customer");  // its customerId, empty: none
        QTest::addColumn<bool>("welcomed");
        QTest::newRow("customer code") << QVariant("QR-77") << "C-1" << false;
        QTest::newRow("customer id") << QVariant("C-2") << "C-2" << true;
        QTest::newRow("code of nobody") << QVariant("nobody") << "" << false;
        QTest::newRow("code of another case") << QVariant("qr-77") << "" << false;
        QTest::newRow("empty") << QVariant("") << "" << false;
        QTest::newRow("Skip") << QVariant() << "" << false;
    }
    void customerCode()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, customer);
        QFETCH(bool, welcomed);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        Get::putReplaceable(new SyncController());
        CatalogueFixture people(*db);
        CustomerObject one = people.customer("C-1", std::nullopt);
        one.customerCode = QString("QR-77");
        one.name = "Ada";
        testBoxes(db).customer->put(one);
        CustomerObject two = people.customer("C-2", std::nullopt);
        two.name = "Grace";
        testBoxes(db).customer->put(two);
        runTask(Pref::setPrefBool("customerSearchWithScannerKiosk", true));
        if (answer.isValid()) dialogs->answer<CustomerCodeAsk>(answer.toString());
        LogCapture log;
        open();
        QCOMPARE(dialogs->countOf<CustomerCodeAsk>(), 1);
        QCOMPARE(menu->customer() ? menu->customer()->customerId : QString(), customer);
        QCOMPARE(dialogs->countOf<KioskWelcomeAsk>(), welcomed ? 1 : 0);
        if (welcomed) {
            QCOMPARE(dialogs->lastOf<KioskWelcomeAsk>()->customerName, QString("Grace"));
            for (const DialogAsking &a : dialogs->asked)
                if (a.is<KioskWelcomeAsk>()) QVERIFY(a.place.link && a.place.link->isCloseRequested());
        }
        // Only a customer found is refreshed, behind a progress dialog.
        QCOMPARE(dialogs->countOf<LoadingDialogAsk>(), customer.isEmpty() ? 0 : 1);
        QCOMPARE(backend.requestsTo(FakeBackend::api("customers_one")).size(), customer.isEmpty() ? 0 : 1);
        // Neither the code nor the id reaches the log.
        if (answer.isValid() && !answer.toString().isEmpty()) QVERIFY2(!log.contains(answer.toString()), qPrintable(log.dump()));
    }

    void thePromptWaitsForItsSetting()
    {
        open();
        QCOMPARE(dialogs->countOf<CustomerCodeAsk>(), 0);
        QVERIFY(!menu->customer());
    }

    // The refresh stores what the back-end sends; a bad answer is logged,
    // stores nothing, and the stored customer stays the menu's.
    void customerRefresh_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");  // the held customer's name afterwards
        QTest::addColumn<QString>("logged");
        const auto envelope = [](const Json &rows) {
            return QByteArray::fromStdString(Json{{"status", true}, {"data", rows}, {"lastUpdatedTime", "2024-06-01"}}.dump());
        };
        CustomerObject fresh;
        fresh.customerId = "C-1";
        fresh.name = "Ada Lovelace";
        fresh.customerCode = QString("QR-77");
        CustomerObject other;
        other.customerId = "C-9";
        other.name = "Half";
        Json bad = other.toJson();
        bad["name"] = 12;
        QTest::newRow("fresh record") << envelope(Json::array({fresh.toJson()})) << 200 << "Ada Lovelace" << "";
        QTest::newRow("HTML") << QByteArray("<html>busy</html>") << 200 << "Ada" << "customerDownSyncOne";
        QTest::newRow("500") << envelope(Json::array({fresh.toJson()})) << 500 << "Ada" << "500";
        QTest::newRow("wrong types, nothing half") << envelope(Json::array({fresh.toJson(), bad})) << 200 << "Ada"
                                                   << "customerDownSyncOne";
        QTest::newRow("data not a list") << QByteArray(R"({"status":true,"data":{},"lastUpdatedTime":"x"})") << 200
                                         << "Ada" << "customerDownSyncOne";
    }
    void customerRefresh()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, name);
        QFETCH(QString, logged);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        Get::putReplaceable(new SyncController());
        CustomerObject one = CatalogueFixture(*db).customer("C-1", std::nullopt);
        one.customerCode = QString("QR-77");
        one.name = "Ada";
        testBoxes(db).customer->put(one);
        backend.serveRaw(FakeBackend::api("customers_one"), body, "application/json", status);
        runTask(Pref::setPrefBool("customerSearchWithScannerKiosk", true));
        dialogs->answer<CustomerCodeAsk>(QString("QR-77"));
        LogCapture log;
        open();
        QVERIFY(menu->customer());
        QCOMPARE(menu->customer()->name, name);
        QCOMPARE(db->people().getCustomerByIdSync(QString("C-1"))->name, name);
        QVERIFY(!db->people().getCustomerByIdSync(QString("C-9")));
        if (!logged.isEmpty()) QVERIFY2(log.contains(logged), qPrintable(log.dump()));
        QVERIFY2(!log.contains("QR-77") && !log.contains("C-1"), qPrintable(log.dump()));
    }

    // --- on the terminal's window ------------------------------------------

    // Pages, the search typed on the menu's keyboard with combos first, and a
    // tile tap that only clears the search while the product page is not there.
    void menuOnTheWindow_data() { addThemeRows(); }
    void menuOnTheWindow()
    {
        QFETCH(bool, dark);
        fiveEntries();
        markedBurgers();
        DialogWindow ui;
        ui.setDark(dark);
        KioskHome *home = openMenu(ui);
        QVERIFY(ui.find<QWidget>("kioskHome.viewOrders")->isVisible());
        // The whole menu lies in the inactivity wrapper.
        QVERIFY(home->backNav() && home->backNav()->isAncestorOf(ui.find<QWidget>("kioskHome.search")));
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.combo.501"));
        QVERIFY(clickWidget(ui, "kioskHome.entry.3"));
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.product.110"));
        QVERIFY(!ui.find<QWidget>("kioskHome.product.112"));  // hidden
        QCOMPARE(home->shownPage(), 3);
        QTRY_COMPARE(ui.find<QLabel>("kioskHome.heading")->text(), QString(" burgers"));
        QVERIFY(ui.find<QWidget>("kioskHome.product.113.unavailable"));
        QCOMPARE(ui.find<QLabel>("banner.111")->text(), QString("Spicy"));
        QVERIFY(ui.find<QWidget>("tags.111"));
        QVERIFY(!ui.find<QWidget>("tags.110"));
        ui.shoot(QString("kiosk-menu-") + (dark ? "dark" : "light"));

        QTest::mouseClick(ui.find<QLineEdit>("kioskHome.search"), Qt::LeftButton);
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.keyboard")->isVisible());
        for (const char *key : {"B", "U", "R"}) QVERIFY(ui.tap(QString("kioskHome.key.") + key));
        QCOMPARE(ui.find<QLineEdit>("kioskHome.search")->text(), QString("BUR"));
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.combo.502"));
        QVERIFY(ui.find<QWidget>("kioskHome.product.111"));
        QVERIFY(!ui.find<QWidget>("kioskHome.combo.501"));
        ui.shoot(QString("kiosk-menu-search-") + (dark ? "dark" : "light"));

        // A product tap opens its page; left with "Cancel", the menu has lost its search.
        clickWidget(ui, "kioskHome.product.111");
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskProductDetail"));
        QVERIFY(ui.tap("productDetail.cancel"));
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
        QTRY_VERIFY(!ui.find<QWidget>("kioskHome.keyboard")->isVisible());
        QTRY_COMPARE(ui.find<QLineEdit>("kioskHome.search")->text(), QString());
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.product.110"));
        QVERIFY(home->controller()->cart().isEmpty());
    }

    void hideModeOnTheWindow_data() { addThemeRows(); }
    void hideModeOnTheWindow()
    {
        QFETCH(bool, dark);
        fiveEntries();
        DialogWindow ui;
        ui.setDark(dark);
        openMenu(ui);
        QVERIFY(longPress(ui.find<QWidget>("kioskHome.home")));
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.entry.2.hide"));
        QCOMPARE(pin->asked, QStringList{"Settings"});
        QVERIFY(ui.tap("kioskHome.entry.2.hide"));
        QTRY_COMPARE(ui.find<QAbstractButton>("kioskHome.entry.2.hide")->text(), QString("+"));
        ui.shoot(QString("kiosk-menu-hide-mode-") + (dark ? "dark" : "light"));
        QVERIFY(longPress(ui.find<QWidget>("kioskHome.home")));
        QTRY_VERIFY(!ui.find<QWidget>("kioskHome.entry.2.hide"));
        QTRY_VERIFY(!ui.find<QWidget>("kioskHome.entry.2"));
        QTRY_VERIFY(ui.find<QWidget>("kioskHome.entry.3"));  // the column is built again
    }

    // Each "Home" goes back to the landing beneath, which takes the next
    // order: however often, there is one landing and no menu left.
    void homeThriceLeavesOneLanding()
    {
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.serve(FakeBackend::api("kiosk_images"),
            Json{{"data", Json::array({Json{{"id", 7}, {"path", "http://127.0.0.1:1/a.png"}}})}});
        Get::putReplaceable(new SyncController());
        Get::putReplaceable<ConnectionStatus>(new Online());
        DialogWindow ui;
        spawn(ui.nav()->pushNamed("/LandingScreen"), "test");
        for (int i = 0; i < 3; ++i) {
            QWidget *stage = nullptr;
            QTRY_VERIFY((stage = ui.find<QWidget>("landing.stage")) && stage->isVisible());
            QTest::mouseClick(ui.find<QWidget>("landing.carousel"), Qt::LeftButton, {}, QPoint(40, 500));
            QVERIFY(ui.tap("landing.eatIn"));
            QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
            QVERIFY(clickWidget(ui, "kioskHome.home"));
            QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/LandingScreen"));
        }
        QCOMPARE(ui.nav()->routeNames().count("/LandingScreen"), 1);
        QCOMPARE(ui.nav()->depth(), 2);
        QTRY_VERIFY(!ui.find<QWidget>("kioskHome"));
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
    }

    // Six quick taps on the total in the first run after start (seven
    // later) sync and return to the landing; five do nothing.
    void syncTapsOnTheTotal()
    {
        auto *sync = Get::putReplaceable(new SyncController());
        Get::putReplaceable(new Sync(sync));
        DialogWindow ui;
        ui.nav()->push(new QWidget(), RouteOptions{.name = "/LandingScreen"});
        openMenu(ui);
        MultiTap::resetRun();
        // A tenth of a second between taps, however slow the machine.
        Clock::setFixedMs(1'700'000'000'000);
        QWidget *summary = ui.find<QWidget>("kioskHome.total");
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(summary, Qt::LeftButton);
            Clock::advanceMs(100);
        }
        QTest::qWait(Timing::scaled(KioskHomeController::kSyncPause) * 3);
        QCOMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
        QTest::mouseClick(summary, Qt::LeftButton);
        Clock::reset();
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/LandingScreen"));
        QVERIFY(!ui.find<QWidget>("dlg.loadingAlert") || !ui.find<QWidget>("dlg.loadingAlert")->isVisible());
    }

    // With its setting on, the prompt opens over the new menu; "Skip" leaves
    // the order without a customer.
    void thePromptOpensOverTheMenu()
    {
        fiveEntries();
        runTask(Pref::setPrefBool("customerSearchWithScannerKiosk", true));
        DialogWindow ui;
        spawn(ui.nav()->pushNamed("/KioskHome", QJsonObject{{"orderType", "kiosk_takeout"}, {"pager", "12"}, {"tableId", 4}}),
            "test");
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/CustomerScanningDialogKiosk"));
        QCOMPARE(ui.nav()->previousRouteName(), QString("/KioskHome"));
        QVERIFY(ui.tap("dlg.customerCode.skip"));
        QTRY_COMPARE(ui.nav()->currentRouteName(), QString("/KioskHome"));
        auto *home = qobject_cast<KioskHome *>(ui.nav()->topRoute());
        QCOMPARE(home->controller()->orderType(), QString("kiosk_takeout"));
        QCOMPARE(home->controller()->pager(), std::optional<QString>("12"));
        QCOMPARE(home->controller()->tableId(), std::optional<qint64>(4));
        QVERIFY(!home->controller()->customer());
    }

    // The code prompt on the window: the keyboard and a scanner type into one
    // field; Enter and "Continue" give the text, "Skip" nothing.
    void customerCodePage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("answer");  // invalid: none
        QTest::newRow("keys and scanner, Enter") << "enter" << QVariant("AB7-9");
        QTest::newRow("Continue empty") << "continue" << QVariant("");
        QTest::newRow("Skip") << "skip" << QVariant();
    }
    void customerCodePage()
    {
        QFETCH(QString, how);
        QFETCH(QVariant, answer);
        DialogWindow ui;
        auto pending = startPending(DialogHost::current().ask(CustomerCodeAsk()));
        QTRY_VERIFY(ui.find<QLineEdit>("dlg.customerCode.field"));
        QLineEdit *field = ui.find<QLineEdit>("dlg.customerCode.field");
        QCOMPARE(field->placeholderText(), QString("Please Enter Code Or Scan Your QR .."));
        QTRY_VERIFY(field->hasFocus());
        if (how == "enter") {
            QVERIFY(ui.tap("dlg.customerCode.key.A"));
            QVERIFY(ui.tap("dlg.customerCode.key.B"));
            QTest::keyClicks(field, "7-9");
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            QVERIFY(ui.tap("dlg.customerCode." + how));
        }
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value, answer.isValid() ? std::optional<QString>(answer.toString()) : std::nullopt);
    }

    void customerCodePageInBothThemes_data() { addThemeRows(); }
    void customerCodePageInBothThemes()
    {
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        DialogWindow ui;
        ui.setDark(dark);
        auto pending = startPending(DialogHost::current().ask(CustomerCodeAsk()));
        QTRY_VERIFY(ui.find<QLineEdit>("dlg.customerCode.field"));
        QVERIFY(ui.tap("dlg.customerCode.key.Q"));
        QVERIFY(ui.tap("dlg.customerCode.key.7"));
        ui.shoot(QString("kiosk-customer-code-") + (dark ? "dark" : "light"));
        auto link = std::make_shared<DialogLink>();
        const KioskWelcomeAsk welcome{.customerName = "Grace"};
        spawn(DialogHost::current().ask(welcome, DialogPlace(nullptr, link)), "test");
        QTRY_VERIFY(ui.find<QWidget>("dlg.kioskWelcome"));
        ui.shoot(QString("kiosk-welcome-") + (dark ? "dark" : "light"));
        link->close();
        QVERIFY(ui.tap("dlg.customerCode.skip"));
        QTRY_VERIFY(pending->done);
    }

    // Each menu counts its order's loyalty points from 0.
    void eachMenuHasItsOwnLoyaltyCount()
    {
        open();
        LoyaltyController *first = Get::find<LoyaltyController>();
        QVERIFY(first);
        first->loyaltyConsumed(20);
        first->loyaltyConsumed(30);
        QCOMPARE(first->consumed(), 50);
        open();
        QVERIFY(Get::find<LoyaltyController>());
        QCOMPARE(Get::find<LoyaltyController>()->consumed(), 0);
    }
};

QTEST_MAIN(TestKioskMenu)
#include "tst_kiosk_menu.moc"
