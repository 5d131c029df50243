// The till's catalogue on a real temporary store: choosing categories and
// sub-categories, the figures a tile shows (badge, tag price, first size),
// how a tile looks, the cart panel's rows, and the grid and panel offscreen,
// tapped by name.
#include "CatalogueTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "cart/ui/OrderList.h"
#include "platform/ui/TouchButton.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/Config.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "support/ui/Screenshots.h"
#include "till/CartPanelModel.h"
#include "till/ProductTileLook.h"
#include "till/ui/CatalogueGrid.h"
#include "till/ui/ProductCatalogue.h"
#include "till/ui/TillCartPanel.h"

#include <QBuffer>
#include <QClipboard>
#include <QHttpServer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
using Line = CartController::Line;

Line line(qint64 productId, double count, double unit, qint64 voidItem = 0)
{
    auto l = std::make_shared<OrderModel>();
    l->id = QString::number(productId) + QStringLiteral("-") + QString::number(count);
    l->menu.id = productId;
    l->menu.name = QStringLiteral("Product %1").arg(productId);
    l->count = count;
    l->tempRate = unit;
    l->rateOfDiscount = 0.0;
    l->voidItem = voidItem;
    return l;
}
}  // namespace

class TestCatalogueGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<CatalogueWorld> w;
    std::unique_ptr<Page> host;
    CatalogueArea *area = nullptr;
    TillCartPanel *panel = nullptr;

    // Burgers (1: products 11, 12, 13) with sub-categories Beef (101: 11) and
    // Chicken (102: 12); Drinks (2: product 21); Breakfast (3, never open: 31).
    void menu()
    {
        w->category(1, "Burgers", 1);
        w->category(2, "Drinks", 2);
        w->category(3, "Breakfast", 0, false);
        w->subCategory(101, 1, "Beef", 1);
        w->subCategory(102, 1, "Chicken", 2);
        w->product(11, 9.5, 1, 101, 2);
        w->product(12, 8.0, 1, 102, 1);
        w->product(13, 7.0, 1, std::nullopt, 3);
        w->product(21, 3.0, 2);
        w->product(31, 5.0, 3);
    }

    // The catalogue area and the cart panel side by side, as the till places them.
    void show(bool portrait, QSize size = {1280, 800})
    {
        host = std::make_unique<Page>(QStringLiteral("host"));
        auto *box = portrait ? static_cast<QBoxLayout *>(new QVBoxLayout(host->content()))
                             : static_cast<QBoxLayout *>(new QHBoxLayout(host->content()));
        box->setContentsMargins(0, 0, 0, 0);
        panel = new TillCartPanel(*w->till, host->content());
        panel->setPortrait(portrait);
        area = new CatalogueArea(*w->till, host->content());
        area->setPortrait(portrait);
        box->addWidget(panel, 4);
        box->addWidget(area, 6);
        host->resize(portrait ? size.transposed() : size);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QTest::qWait(10);
    }
    template <class T = QWidget>
    T *find(const QString &name) const { return host->findChild<T *>(name); }
    CatalogueGrid *grid() const { return host->findChild<CatalogueGrid *>(); }
    // Where a finger would land: whatever is on top of the named widget's centre takes the tap.
    void tap(const QString &name)
    {
        QWidget *target = find(name);
        QVERIFY2(target, qPrintable(name));
        const QPoint at = target->mapTo(host.get(), target->rect().center());
        QWidget *hit = host->childAt(at);
        QVERIFY2(hit, qPrintable(name));
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(host.get(), at));
        QTest::qWait(10);
    }
    // A tile is a painted cell of the grid: pressed where the grid draws it.
    void pressTile(const QString &name)
    {
        CatalogueGrid *g = grid();
        QVERIFY(g);
        const QRect r = g->tileRect(name);
        QVERIFY2(!r.isEmpty(), qPrintable(name));
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(10);
    }
    // A long press held until the grid has acted on it: a fixed wait can end
    // before the hold timer fires on a loaded machine.
    void holdTile(const QString &name, const QString &copied)
    {
        CatalogueGrid *g = grid();
        QVERIFY(g);
        const QRect r = g->tileRect(name);
        QVERIFY2(!r.isEmpty(), qPrintable(name));
        QGuiApplication::clipboard()->clear();
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), copied, 5000);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(10);
    }
    QString labelText(const QString &name) const
    {
        auto *label = find<QLabel>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }
    void setDark(bool dark) { runTask(Get::find<GlobalStateController>()->setTheme(dark)); }

private Q_SLOTS:
    void init()
    {
        Config::appFlavor = Flavor::KOVRA;
        w = std::make_unique<CatalogueWorld>();
    }
    void cleanup()
    {
        host.reset();
        w.reset();
        Config::appFlavor = std::nullopt;
    }

    // --- choosing -------------------------------------------------------------------

    void choosing_data()
    {
        QTest::addColumn<bool>("hideAll");
        QTest::addColumn<QString>("step");
        QTest::addColumn<qint64>("selectedSub");
        QTest::addColumn<QList<qint64>>("products");
        QTest::newRow("a category") << false << "category 1" << qint64(0) << QList<qint64>{12, 11, 13};
        QTest::newRow("a category without All") << true << "category 1" << qint64(101) << QList<qint64>{11};
        QTest::newRow("without sub-categories") << true << "category 2" << qint64(0) << QList<qint64>{21};
        QTest::newRow("a sub-category") << false << "sub 102" << qint64(102) << QList<qint64>{12};
        QTest::newRow("All again") << false << "all" << qint64(0) << QList<qint64>{12, 11, 13};
    }
    void choosing()
    {
        QFETCH(bool, hideAll);
        QFETCH(QString, step);
        QFETCH(qint64, selectedSub);
        QFETCH(QList<qint64>, products);
        menu();
        w->open();
        runTask(w->till->categoryClicked(*w->gw->menu().getCategoryByCategoryId(2)));
        runTask(Pref::setPrefBool(QStringLiteral("HIDE_SUBCATEGORY_ALL"), hideAll));
        const qint64 id = step.section(' ', 1).toLongLong();
        if (step.startsWith("category")) {
            runTask(w->till->categoryClicked(*w->gw->menu().getCategoryByCategoryId(id)));
        } else {
            runTask(w->till->categoryClicked(*w->gw->menu().getCategoryByCategoryId(1)));
            runTask(w->till->subcategoryClicked(*w->gw->menu().getSubCategoryById(102)));
            if (step == "all") runTask(w->till->allSubcategoryClicked());
        }
        QCOMPARE(w->till->selectedSubCategoryId, selectedSub);
        QCOMPARE(w->shownProducts(), products);
    }

    void choosingKeepsTheLineEditor()
    {
        menu();
        w->open();
        Line l = line(11, 1, 9.5);
        w->cart().unorderedList.append(l);
        w->cart().selectedOrder = l;
        runTask(w->till->categoryClicked(*w->gw->menu().getCategoryByCategoryId(2)));
        QCOMPARE(w->cart().selectedOrder, l);
    }

    void columns_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("landscape");
        QTest::addColumn<int>("portrait");
        QTest::newRow("default") << QString() << 5 << 2;
        QTest::newRow("3 is raised to 4") << "3" << 4 << 1;
        QTest::newRow("not a number") << "x" << 5 << 2;
        QTest::newRow("7") << "7" << 7 << 4;
    }
    void columns()
    {
        QFETCH(QString, stored);
        QFETCH(int, landscape);
        QFETCH(int, portrait);
        if (!stored.isNull()) w->set("PRODUCT_COLUMNS", stored);
        menu();
        w->open();
        // The rest of the load goes on: the catalogue is there.
        QCOMPARE(w->shownProducts(), (QList<qint64>{12, 11, 13}));
        QCOMPARE(ProductTile::gridColumns(w->till->productColumns, false), landscape);
        QCOMPARE(ProductTile::gridColumns(w->till->productColumns, true), portrait);
    }

    // --- what a tile shows ------------------------------------------------------------

    void badges()
    {
        menu();
        w->open();
        CartController &cart = w->cart();
        runTask(cart.addToUnorderedList(*w->gw->menu().getFoodById(11)));
        runTask(cart.addToUnorderedList(*w->gw->menu().getFoodById(11)));
        QTest::qWait(5);
        QCOMPARE(w->figures->badge(11), QStringLiteral("x 2.0"));
        QCOMPARE(w->figures->badge(12), QString());
        // A submitted line of the product adds nothing.
        cart.orderedList.append(line(11, 3, 9.5));
        cart.redraw();
        QTest::qWait(5);
        QCOMPARE(w->figures->getProductCount(11), 2.0);
        // Reloading keeps the unsent lines once.
        runTask(w->till->loadData(false));
        QTest::qWait(5);
        QCOMPARE(w->figures->badge(11), QStringLiteral("x 2.0"));
        runTask(w->till->loadData(true));
        QTest::qWait(5);
        QCOMPARE(w->figures->badge(11), QString());
    }

    void prices_data()
    {
        QTest::addColumn<double>("salePrice");
        QTest::addColumn<QVariant>("tagPrice");  // none: no tag price stored
        QTest::addColumn<QList<double>>("sizes");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sale price") << 9.5 << QVariant() << QList<double>{} << "" << " $9.50";
        QTest::newRow("tag price") << 9.5 << QVariant(7.25) << QList<double>{} << "" << " $7.25";
        QTest::newRow("tag price 0") << 9.5 << QVariant(0.0) << QList<double>{} << "" << " $9.50";
        QTest::newRow("first size") << 0.0 << QVariant() << QList<double>{4.5, 6} << "" << "$4.5";
        QTest::newRow("whole size") << 0.0 << QVariant() << QList<double>{12, 6} << "" << "$12.0";
        QTest::newRow("first size hidden") << 0.0 << QVariant() << QList<double>{4.5, 6} << "size 0" << "$6.0";
        QTest::newRow("no size") << 0.0 << QVariant(3.0) << QList<double>{} << "" << "$0";
    }
    void prices()
    {
        QFETCH(double, salePrice);
        QFETCH(QVariant, tagPrice);
        QFETCH(QList<double>, sizes);
        QFETCH(QString, hidden);
        QFETCH(QString, shown);
        w->category(1, "Burgers", 1);
        ProductObject p = w->product(11, salePrice, 1);
        for (int i = 0; i < sizes.size(); ++i) w->catalogue->size(500 + i, 11, QStringLiteral("Size %1").arg(i), sizes[i]);
        w->set("SIZES_TO_HIDE", hidden);
        w->catalogue->priceTag(7, "Happy hour");
        if (tagPrice.isValid()) w->catalogue->tagPrice(7, 11, tagPrice.toDouble());
        w->open();
        w->cart().priceTagId = 7;
        w->cart().redraw();
        QTest::qWait(5);
        QCOMPARE(w->figures->price(p), shown);
    }

    void figuresFollowTheStore()
    {
        w->category(1, "Burgers", 1);
        ProductObject sized = w->product(11, 0, 1);
        ProductObject tagged = w->product(12, 5, 1);
        w->catalogue->priceTag(7, "Happy hour");
        w->open();
        w->cart().priceTagId = 7;
        w->cart().redraw();
        QTest::qWait(5);
        QCOMPARE(w->figures->price(sized), QStringLiteral("$0"));
        QCOMPARE(w->figures->price(tagged), QStringLiteral(" $5.00"));
        // Records written later, as a down-sync writes them.
        w->catalogue->size(500, 11, "Large", 3.5);
        w->catalogue->tagPrice(7, 12, 4.0);
        QTest::qWait(5);
        QCOMPARE(w->figures->price(sized), QStringLiteral("$3.5"));
        QCOMPARE(w->figures->price(tagged), QStringLiteral(" $4.00"));
        // The cart leaves the tag: the sale price again.
        w->cart().priceTagId.reset();
        w->cart().redraw();
        QTest::qWait(5);
        QCOMPARE(w->figures->price(tagged), QStringLiteral(" $5.00"));
    }

    void tileLook_data()
    {
        QTest::addColumn<QVariant>("colour");  // none: no colour
        QTest::addColumn<QVariant>("photo");
        QTest::addColumn<bool>("showImages");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QVariant>("fill");  // the ARGB fill, none: no fill
        QTest::addColumn<bool>("showsPhoto");
        QTest::addColumn<bool>("backdrop");
        const QVariant none;
        QTest::newRow("#303030 dark") << QVariant("#303030") << none << false << true << QVariant(0xFF000000u) << false << false;
        QTest::newRow("#303030 light") << QVariant("#303030") << none << false << false << QVariant(0xFFFFFFFFu) << false << false;
        QTest::newRow("colour at half") << QVariant("#FF0000") << none << false << false << QVariant(0x80FF0000u) << false << false;
        QTest::newRow("no colour") << none << none << false << false << none << false << false;
        QTest::newRow("unreadable colour") << QVariant("#zzzzzz") << none << false << false << none << false << false;
        QTest::newRow("pictures, no photo") << QVariant("#FF0000") << none << true << false << none << false << true;
        QTest::newRow("pictures, blank photo") << QVariant("#FF0000") << QVariant("  ") << true << false << QVariant(0x80FF0000u) << false << false;
        QTest::newRow("pictures, photo") << QVariant("#FF0000") << QVariant("https://img.example/a.png") << true << false << none << true << true;
        QTest::newRow("pictures, null photo") << none << QVariant("null") << true << false << none << false << true;
        QTest::newRow("pictures, retired server") << none << QVariant("https://kovra_server3/a.png") << true << false << none << false << true;
        QTest::newRow("photo, pictures off") << QVariant("#00FF00") << QVariant("https://img.example/a.png") << false << false << QVariant(0x8000FF00u) << false << false;
    }
    void tileLook()
    {
        QFETCH(QVariant, colour);
        QFETCH(QVariant, photo);
        QFETCH(bool, showImages);
        QFETCH(bool, dark);
        QFETCH(QVariant, fill);
        QFETCH(bool, showsPhoto);
        QFETCH(bool, backdrop);
        w->category(1, "Burgers", 1);
        ProductObject p = w->product(11, 4, 1);
        if (colour.isValid()) p.color = colour.toString();
        if (photo.isValid()) p.photo = photo.toString();
        w->open();
        TileSettings settings;
        settings.showImages = showImages;
        settings.dark = dark;
        const ProductTileLook look = ProductTile::look(p, *w->figures, settings, true);
        QCOMPARE(look.fill.has_value(), fill.isValid());
        if (fill.isValid()) QCOMPARE(look.fill->rgba(), QRgb(fill.toUInt()));
        QCOMPARE(!look.photo.isEmpty(), showsPhoto);
        QCOMPARE(look.textBackdrop, backdrop);
    }

    void tileName_data()
    {
        QTest::addColumn<bool>("shortNames");
        QTest::addColumn<QVariant>("shortName");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("bold");
        QTest::newRow("name") << false << QVariant("CHB") << "Cheese burger" << false;
        QTest::newRow("short name") << true << QVariant("CHB") << "CHB" << true;
        QTest::newRow("no short name") << true << QVariant() << "Cheese burger" << true;
    }
    void tileName()
    {
        QFETCH(bool, shortNames);
        QFETCH(QVariant, shortName);
        QFETCH(QString, shown);
        QFETCH(bool, bold);
        runTask(Pref::setPrefBool(QStringLiteral("SHOW_PRODUCT_SHORT_NAME"), shortNames));
        w->category(1, "Burgers", 1);
        ProductObject p = w->product(11, 4, 1);
        p.name = QStringLiteral("Cheese burger");
        if (shortName.isValid()) p.shortName = shortName.toString();
        w->open();
        const ProductTileLook look = ProductTile::look(p, *w->figures, TileSettings::read(false, false), true);
        QCOMPARE(look.name, shown);
        QCOMPARE(look.boldName, bold);
    }

    // --- the cart panel's rows -------------------------------------------------------

    void amountDue_data()
    {
        QTest::addColumn<QList<double>>("unsent");      // unit prices, one each
        QTest::addColumn<QList<double>>("submitted");
        QTest::addColumn<QList<double>>("voided");      // submitted, void
        QTest::addColumn<QVariantList>("ticket");       // subtotal, surcharge, gratuity, discount, paid; empty: none
        QTest::addColumn<double>("due");
        QTest::newRow("surcharge less paid") << QList<double>{} << QList<double>{12.0, 8.0} << QList<double>{}
                                             << QVariantList{20.0, 10.0, 0.0, 0.0, 5.0} << 17.0;
        QTest::newRow("voided left out") << QList<double>{2.5} << QList<double>{4.0} << QList<double>{9.0}
                                         << QVariantList{} << 6.5;
        QTest::newRow("gratuity less discount") << QList<double>{1.0} << QList<double>{10.0} << QList<double>{}
                                                << QVariantList{10.0, 0.0, 15.0, 5.0, 0.0} << 12.0;
    }
    void amountDue()
    {
        QFETCH(QList<double>, unsent);
        QFETCH(QList<double>, submitted);
        QFETCH(QList<double>, voided);
        QFETCH(QVariantList, ticket);
        QFETCH(double, due);
        w->open();
        CartController &cart = w->cart();
        qint64 id = 1;
        for (double unit : unsent) cart.unorderedList.append(line(id++, 1, unit));
        for (double unit : submitted) cart.orderedList.append(line(id++, 1, unit));
        for (double unit : voided) cart.orderedList.append(line(id++, 1, unit, 1));
        if (!ticket.isEmpty()) {
            TicketsObject t;
            t.subtotal = ticket[0].toDouble();
            t.surcharge = ticket[1].toDouble();
            t.gratuity = ticket[2].toDouble();
            t.discount = ticket[3].toDouble();
            t.paid = ticket[4].toDouble();
            cart.ticket = t;
        }
        QCOMPARE(utils::fixed2(CartPanelModel::amountDue(cart)), utils::fixed2(due));
    }

    void noteRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ticket");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("icon");
        QTest::newRow("new cart") << "" << false << QVariant() << "Add Note" << true;
        QTest::newRow("typed") << "No onions" << false << QVariant() << "No onions" << true;
        QTest::newRow("stored note") << "" << true << QVariant("Window seat") << "Window seat" << true;
        QTest::newRow("ticket without a note") << "" << true << QVariant() << "Add order note" << false;
    }
    void noteRow()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ticket);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QFETCH(bool, icon);
        w->open();
        CartController &cart = w->cart();
        cart.note = typed;
        if (ticket) {
            TicketsObject t;
            if (stored.isValid()) t.co_ref_note = stored.toString();
            cart.ticket = t;
        }
        const CartPanelModel::NoteRow row = CartPanelModel::noteRow(cart);
        QCOMPARE(row.text, text);
        QCOMPARE(row.editIcon, icon);
    }

    void countRow_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("guest");
        QTest::addColumn<QVariant>("ticketGuest");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("guests");
        QTest::newRow("dining") << "dining" << QVariant(2) << QVariant(4) << true << "DINING" << qint64(2);
        QTest::newRow("dining, the ticket's guests") << "dining" << QVariant() << QVariant(4) << true << "DINING" << qint64(4);
        QTest::newRow("dining, no guests") << "dining" << QVariant() << QVariant() << true << "DINING" << qint64(0);
        QTest::newRow("takeout") << "takeout" << QVariant() << QVariant() << false << "TAKEOUT" << qint64(0);
        QTest::newRow("PICKUP") << "PICKUP" << QVariant() << QVariant() << false << "PICKUP" << qint64(0);
    }
    void countRow()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, guest);
        QFETCH(QVariant, ticketGuest);
        QFETCH(bool, table);
        QFETCH(QString, text);
        QFETCH(qint64, guests);
        w->open(type);
        CartController &cart = w->cart();
        cart.guest = guest.isValid() ? std::optional<qint64>(guest.toLongLong()) : std::nullopt;
        TicketsObject t;
        if (ticketGuest.isValid()) t.guest = ticketGuest.toLongLong();
        cart.ticket = t;
        cart.unorderedList.append(line(1, 2, 1));
        cart.orderedList.append(line(2, 1.5, 1, 1));
        QCOMPARE(CartPanelModel::showsTable(type), table);
        QCOMPARE(CartPanelModel::orderTypeText(type), text);
        QCOMPARE(CartPanelModel::tableGuests(cart), guests);
        QCOMPARE(CartPanelModel::countText(cart), QStringLiteral("Qty: 4"));
    }

    // --- offscreen ---------------------------------------------------------------

    void tapsOnTiles()
    {
        menu();
        w->open();
        show(false);
        CartController &cart = w->cart();
        pressTile("grid.tile.11");
        pressTile("grid.tile.11");
        QTRY_COMPARE(cart.unorderedList.size(), 2);  // "MERGE_ORDER" is off: a line per tap
        QTRY_COMPARE(area->figures().badge(11), QStringLiteral("x 2.0"));
        QVERIFY(find("cart.new"));
        // A long press copies the id and adds nothing.
        holdTile("grid.tile.12", QStringLiteral("12"));
        QCOMPARE(area->figures().getProductCount(12), 0.0);
    }

    void unavailableTile()
    {
        menu();
        ProductObject closed = *w->gw->menu().getFoodById(13);
        closed.availabilitys = kNeverOpen;
        testBoxes(w->gw).products->put(closed);
        w->open();
        show(false);
        pressTile("grid.tile.13");
        QCOMPARE(w->cart().unorderedList.size(), 0);
        holdTile("grid.tile.13", QStringLiteral("13"));
        QVERIFY(!grid()->gridModel().available(grid()->indexNamed("grid.tile.13").row()));
    }

    // Photos come through the shared loader from a loopback server; one that
    // cannot be loaded leaves its tile without it, and no photo is asked for
    // while pictures are off.
    void tilePhotos_data()
    {
        QTest::addColumn<bool>("showImages");
        QTest::newRow("pictures on") << true;
        QTest::newRow("pictures off") << false;
    }
    void tilePhotos()
    {
        QFETCH(bool, showImages);
        Timing::setScale(0);  // the download's time-out in real time
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        int asked = 0;
        QHttpServer server;
        server.route("/burger.png", [bytes, &asked] {
            ++asked;
            return QHttpServerResponse("image/png", bytes);
        });
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        w->category(1, "Burgers", 1);
        ProductObject burger = w->product(11, 9.5, 1, std::nullopt, 1);
        burger.photo = QStringLiteral("http://127.0.0.1:%1/burger.png").arg(port);
        testBoxes(w->gw).products->put(burger);
        ProductObject missing = w->product(12, 8, 1, std::nullopt, 2);
        missing.photo = QStringLiteral("http://127.0.0.1:%1/missing.png").arg(port);
        testBoxes(w->gw).products->put(missing);
        runTask(Pref::setPrefBool("SHOW_IMAGES", showImages));
        w->open();
        show(false);
        ProductGridModel &model = grid()->gridModel();
        const int burgerRow = grid()->indexNamed("grid.tile.11").row();
        const int missingRow = grid()->indexNamed("grid.tile.12").row();
        if (showImages) {
            QTRY_VERIFY(!model.photo(burgerRow).isNull());
            QTest::qWait(50);
            QVERIFY(model.photo(missingRow).isNull());
            QCOMPARE(asked, 1);  // kept for the redraws
        } else {
            QTest::qWait(50);
            QCOMPARE(asked, 0);
        }
    }

    void categoryButtons()
    {
        menu();
        w->open();
        show(false);
        QVERIFY(find("till.subcategory.101"));
        QVERIFY(find("till.subcategory.all"));
        tap("till.category.2");
        QTRY_COMPARE(w->shownProducts(), (QList<qint64>{21}));
        QTRY_VERIFY(!grid()->tileRect("grid.tile.21").isEmpty());
        QVERIFY(grid()->tileRect("grid.tile.11").isEmpty());
        // No sub-categories: no bar.
        QTRY_VERIFY(!find("till.subcategories")->isVisible());
        // The closed category is covered and takes no tap.
        tap("till.category.3");
        QCOMPARE(w->till->selectedCategoryId, qint64(2));
        tap("till.category.1");
        tap("till.subcategory.102");
        QTRY_COMPARE(w->shownProducts(), (QList<qint64>{12}));
    }

    void subCategoryBar_data()
    {
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<bool>("hideAll");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rows");
        QTest::newRow("strip") << false << false << false << 3 << 50 << 1;
        QTest::newRow("strip, two lines") << false << true << false << 3 << 100 << 2;
        QTest::newRow("strip without All") << false << false << true << 3 << 50 << 1;
        QTest::newRow("enlarged, 5") << true << false << false << 5 << 70 << 1;
        QTest::newRow("enlarged, 6: two rows at the single height") << true << false << false << 6 << 70 << 2;
        QTest::newRow("enlarged, 7") << true << false << true << 7 << 100 << 2;
    }
    void subCategoryBar()
    {
        QFETCH(bool, enlarged);
        QFETCH(bool, twoLines);
        QFETCH(bool, hideAll);
        QFETCH(int, count);
        QFETCH(int, height);
        QFETCH(int, rows);
        runTask(Pref::setPrefBool("ENLARDED_SUB_CATEGORY", enlarged));
        runTask(Pref::setPrefBool("SUB_CATEGORY_TWO_LINE", twoLines));
        runTask(Pref::setPrefBool("HIDE_SUBCATEGORY_ALL", hideAll));
        w->category(1, "Burgers", 1);
        for (int i = 0; i < count; ++i) {
            w->subCategory(100 + i, 1, QStringLiteral("Sub %1").arg(i), i);
            w->product(10 + i, 2, 1, 100 + i, i);
        }
        w->open();
        show(false);
        QCOMPARE(find("till.subcategory.all") != nullptr, !hideAll);
        QSet<int> tops;
        for (int i = 0; i < count; ++i) {
            QWidget *b = find(QStringLiteral("till.subcategory.%1").arg(100 + i));
            QVERIFY(b);
            tops.insert(b->mapTo(host.get(), QPoint(0, 0)).y());
            QVERIFY(b->height() <= height);
        }
        QCOMPARE(int(tops.size()), rows);
        QCOMPARE(find("till.subcategories")->height(), height);
        // Without All the first sub-category is chosen and shown.
        if (hideAll) QCOMPARE(w->till->selectedSubCategoryId, qint64(100));
    }

    void gridColumnsOnScreen_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("columns");
        QTest::newRow("landscape 5") << false << "5" << 5;
        QTest::newRow("portrait 5") << true << "5" << 2;
        QTest::newRow("portrait 4") << true << "4" << 1;
    }
    void gridColumnsOnScreen()
    {
        QFETCH(bool, portrait);
        QFETCH(QString, stored);
        QFETCH(int, columns);
        w->set("PRODUCT_COLUMNS", stored);
        w->category(1, "Burgers", 1);
        for (int i = 1; i <= 8; ++i) w->product(i, 2, 1, std::nullopt, i);
        w->open();
        show(portrait);
        QCOMPARE(grid()->columns(), columns);
        // The tiles of the first row stand side by side; the next one starts a new row.
        const QRect first = grid()->tileRect("grid.tile.1");
        const QRect next = grid()->tileRect(QStringLiteral("grid.tile.%1").arg(columns + 1));
        QVERIFY(!first.isEmpty());
        if (!next.isEmpty()) QVERIFY(next.top() > first.bottom());
        if (columns > 1) QCOMPARE(grid()->tileRect("grid.tile.2").top(), first.top());
    }

    void sendButton_data()
    {
        QTest::addColumn<int>("flavor");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("inPanel");
        QTest::addColumn<bool>("underGrid");
        QTest::newRow("landscape") << int(Flavor::KOVRA) << false << true << false;
        QTest::newRow("portrait") << int(Flavor::KOVRA) << true << false << true;
        QTest::newRow("hand-held portrait") << int(Flavor::HAND_HELD) << true << false << true;
        QTest::newRow("retail") << int(Flavor::KOVRA_RETAIL) << false << false << false;
        QTest::newRow("retail portrait") << int(Flavor::KOVRA_RETAIL) << true << false << false;
    }
    void sendButton()
    {
        QFETCH(int, flavor);
        QFETCH(bool, portrait);
        QFETCH(bool, inPanel);
        QFETCH(bool, underGrid);
        Config::appFlavor = Flavor(flavor);
        menu();
        w->open();
        show(portrait);
        QCOMPARE(panel->findChild<QWidget *>("till.send") != nullptr, inPanel);
        QCOMPARE(area->findChild<QWidget *>("till.send") != nullptr, underGrid);
        if (inPanel || underGrid) {
            // An empty new cart: Send asks the till to close.
            QSignalSpy navigate(w->till.get(), &ProductScreenState::navigate);
            tap("till.send");
            QTRY_COMPARE(navigate.size(), 1);
        }
    }

    void panelRows()
    {
        menu();
        w->open("takeout");
        show(false);
        QCOMPARE(labelText("till.note.text"), QStringLiteral("Add Note"));
        QVERIFY(find("till.note.edit"));
        QCOMPARE(labelText("till.typeBox.text"), QStringLiteral("TAKEOUT"));
        QCOMPARE(labelText("till.qty"), QStringLiteral("Qty: 0"));
        pressTile("grid.tile.12");
        QTRY_COMPARE(labelText("till.qty"), QStringLiteral("Qty: 1"));
        // The tabs follow the cart.
        auto *tabs = find<QTabBar>("till.cart.tabs");
        QVERIFY(tabs);
        tabs->setCurrentIndex(1);
        QCOMPARE(w->cart().cartTab, 1);
    }

    void oneColumn()
    {
        runTask(Pref::setPrefBool(QStringLiteral("NewProductView"), true));
        menu();
        w->open();
        show(false);
        QVERIFY(!find("till.cart.tabs"));
        QVERIFY(find("till.cart.column"));
        pressTile("grid.tile.11");
        QTRY_VERIFY(find("till.cart.column") && find("till.cart.column")->findChild<OrderList *>());
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("dark");
        QTest::newRow("landscape-dark") << false << true;
        QTest::newRow("landscape-light") << false << false;
        QTest::newRow("portrait-dark") << true << true;
        QTest::newRow("portrait-light") << true << false;
    }
    void screenshots()
    {
        QFETCH(bool, portrait);
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        setDark(dark);
        menu();
        w->catalogue->size(500, 14, "Regular", 4.5);
        ProductObject sized = w->product(14, 0, 1, std::nullopt, 4);
        ProductObject red = *w->gw->menu().getFoodById(13);
        red.color = QStringLiteral("#E53935");
        red.name = QStringLiteral("Double bacon cheese burger with extra pickles and a long name");
        testBoxes(w->gw).products->put(red);
        ProductObject grey = *w->gw->menu().getFoodById(12);
        grey.color = QStringLiteral("#303030");
        testBoxes(w->gw).products->put(grey);
        ProductObject closed = *w->gw->menu().getFoodById(11);
        closed.availabilitys = kNeverOpen;
        testBoxes(w->gw).products->put(closed);
        for (int i = 40; i < 52; ++i) w->product(i, 1.25 * i, 1, std::nullopt, 10 + i);
        w->open();
        show(portrait);
        pressTile("grid.tile.12");
        pressTile("grid.tile.12");
        pressTile("grid.tile.14");
        QTest::qWait(30);
        shoot(host.get(), QStringLiteral("till-catalogue-%1").arg(QTest::currentDataTag()));
        setDark(false);
    }
};

QTEST_MAIN(TestCatalogueGrid)
#include "tst_catalogue_grid.moc"
