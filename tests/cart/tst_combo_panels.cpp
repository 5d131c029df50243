#include "CartTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "cart/ui/ComboCustomisation.h"
#include "cart/ui/ComboSelectionDialog.h"
#include "cart/ui/CountStepper.h"
#include "cart/ui/PictureTile.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"

#include <QBuffer>
#include <QHttpServer>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>

// The combo list and the combo builder on a bare page over a cart on a real
// store: what they show and what a tap or a long press does to the cart.
namespace {
// A schedule whose only hours never come: the entry is never available.
const QString kNever = QStringLiteral(R"({"availability":[{"H":[{"S":"99:00","E":"99:01"}]}]})");
}  // namespace

class TestComboPanels : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;
    std::unique_ptr<Page> host;
    std::unique_ptr<CartController> cart;
    std::unique_ptr<ComboSelectionState> list;
    std::unique_ptr<ComboCustomisationState> builder;

    template <class T = QWidget>
    T *find(const QString &name) const { return host->findChild<T *>(name); }
    void tap(const QString &name)
    {
        QWidget *target = find(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
    }
    // Holds until the long press has done its work, then lifts: a fixed hold
    // may end before a busy machine has run the press's timer.
    void longPress(const QString &name, const std::function<bool()> &done)
    {
        QWidget *target = find(name);
        QVERIFY2(target, qPrintable(name));
        const QPoint at(target->width() / 2, target->height() / 2);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QVERIFY2(QTest::qWaitFor(done, TouchButton::kLongPressMs + 5000), qPrintable(name));
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
    QStringList tiles() const
    {
        QStringList out;
        for (QWidget *t : host->findChildren<QWidget *>(QRegularExpression("^combo\\.tile\\.\\d+$"))) out << t->objectName();
        out.sort();
        return out;
    }
    void showPage(QWidget *panel)
    {
        host = std::make_unique<Page>(QStringLiteral("host"));
        auto *column = new QVBoxLayout(host->content());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(panel);
        host->resize(1280, 800);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    void showList()
    {
        list = cart->comboList();
        showPage(new ComboSelectionDialog(*list));
        QTRY_VERIFY(list->groupings.has_value());
    }
    void showBuilder()
    {
        builder = cart->comboBuilder();
        QVERIFY(builder);
        showPage(new ComboCustomisation(*builder, *w->port));
    }

    // Lunch (available): "Lunch box" (30) and "Burger box" (31); Breakfast
    // (never available): "Egg box" (32). Combo 30 has Mains (min 1, max 2:
    // products 1 at 6 by default, 2 at 8 for 1.5 more) and Drinks (min 2,
    // max 2: product 3 at 2).
    void catalogue()
    {
        w->catalogue->comboGrouping(1, "Lunch");
        ComboCategoryGroupingObject breakfast = w->catalogue->comboGrouping(2, "Breakfast");
        breakfast.availabilitys = kNever;
        testBoxes(w->db).comboCategoryGroupingObject->put(breakfast);
        w->catalogue->combo(30, 10.0, 1, QStringLiteral("Lunch box"));
        w->catalogue->combo(31, 12.0, 1, QStringLiteral("Burger box"));
        w->catalogue->combo(32, 7.0, 2, QStringLiteral("Egg box"));
        w->catalogue->product(1, 6.0);
        w->catalogue->product(2, 8.0);
        w->catalogue->product(3, 2.0);
        w->catalogue->comboGroup(40, 30, "Mains", 1, 2);
        w->catalogue->comboGroup(41, 30, "Drinks", 2, 2);
        w->catalogue->groupProduct(40, 1, true);
        w->catalogue->groupProduct(40, 2, false, 1.5);
        w->catalogue->groupProduct(41, 3);
    }

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<CartWorld>();
        catalogue();
        cart = w->cart();
        cart->openCombo();
    }
    void cleanup()
    {
        host.reset();
        list.reset();
        builder.reset();
        cart.reset();
        w.reset();
    }

    // The search narrows the tiles of all groupings; a chip narrows them to
    // its grouping; an unavailable chip ignores the tap.
    void searchAndChips()
    {
        showList();
        QCOMPARE(tiles(), (QStringList{"combo.tile.30", "combo.tile.31"}));
        QCOMPARE(find<QLineEdit>("combo.search")->placeholderText(), "Search combos ...");
        QTest::keyClicks(find("combo.search"), "EGG");
        QTRY_COMPARE(tiles(), QStringList{"combo.tile.32"});
        QVERIFY(find<QWidget>("combo.chip.2.wrap")->findChild<QWidget *>("unavailable.mark"));
        tap("combo.chip.2.wrap");
        QVERIFY(!list->selectedGroupingId);
        QTRY_COMPARE(tiles(), QStringList{"combo.tile.32"});
        find<QLineEdit>("combo.search")->clear();
        tap("combo.chip.1");
        QCOMPARE(list->selectedGroupingId, std::optional<qint64>(1));
        QTRY_COMPARE(tiles(), (QStringList{"combo.tile.30", "combo.tile.31"}));
        QCOMPARE(find<QLabel>("combo.tile.30.name")->text(), "Lunch box");
        QCOMPARE(find<QLabel>("combo.tile.30.price")->text(), "10.0");
    }

    // A tap adds the combo with its defaults; a long press or the edit icon
    // hands it to the builder; an unavailable combo adds nothing on a tap.
    void tileTouches_data()
    {
        QTest::addColumn<QString>("touch");
        QTest::addColumn<qint64>("comboId");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QVariant>("editing");  // the combo handed to the builder
        QTest::newRow("tap") << "tap" << 30LL << 1 << QVariant();
        QTest::newRow("long press") << "long" << 30LL << 0 << QVariant(30);
        QTest::newRow("edit icon") << "edit" << 31LL << 0 << QVariant(31);
        QTest::newRow("tap, unavailable") << "tap" << 32LL << 0 << QVariant();
        QTest::newRow("long press, unavailable") << "long" << 32LL << 0 << QVariant(32);
    }
    void tileTouches()
    {
        QFETCH(QString, touch);
        QFETCH(qint64, comboId);
        QFETCH(int, lines);
        QFETCH(QVariant, editing);
        for (qint64 id : {30, 31, 32}) {
            ComboObject c = *w->db->menu().comboCoreSingle(QString::number(id));
            if (id == 32) c.availabilitys = kNever;
            c.combo_cat_id = 1;
            testBoxes(w->db).comboCore->put(c);
        }
        showList();
        const QString tile = QStringLiteral("combo.tile.%1").arg(comboId);
        if (touch == "tap") tap(tile);
        else if (touch == "long") longPress(tile, [this] { return cart->selectedCombo.has_value(); });
        else tap(tile + ".edit");
        QCOMPARE(int(cart->unorderedList.size()), lines);
        if (lines) QCOMPARE(cart->unorderedList.front()->comboId, std::optional<QString>(QString::number(comboId)));
        QCOMPARE(cart->selectedCombo.has_value(), editing.isValid());
        if (cart->selectedCombo) QCOMPARE(qint64(cart->selectedCombo->comboId), qint64(editing.toLongLong()));
    }

    // The builder: a tab per group with its bounds, the defaults at the
    // minimum, a tile tap adding one, and "Add" refusing a group below its minimum.
    void builderChoicesAndCheck()
    {
        cart->chooseComboToEdit(*w->db->menu().comboCoreSingle("30"));
        showBuilder();
        auto *tabs = find<QTabBar>("combo.builder.tabs");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), "Mains\nMin 1  Max 2");
        QCOMPARE(tabs->tabText(1), "Drinks\nMin 2  Max 2");
        QCOMPARE(find<QLabel>("combo.builder.name")->text(), "Lunch box");
        QCOMPARE(find<QLabel>("combo.product.2.extra")->text(), "+1.5");
        QVERIFY(!find("combo.product.1.extra"));
        QCOMPARE(find<CountStepper>("combo.product.1.stepper")->count(), 1);
        tap("combo.product.2");
        QTRY_COMPARE(find<CountStepper>("combo.product.2.stepper")->count(), 1);
        tap("combo.product.1.stepper.plus");  // 2 of product 1 and 1 of 2 is over the max: the earliest unit gives way
        QTRY_COMPARE(builder->selection.value(40).entries(), (QList<QPair<qint64, qint64>>{{1, 1}, {2, 1}}));

        tabs->setCurrentIndex(1);
        QTRY_VERIFY(find("combo.product.3"));
        QCOMPARE(find<CountStepper>("combo.product.3.stepper")->count(), 0);
        tap("combo.product.3");
        QTRY_COMPARE(find<CountStepper>("combo.product.3.stepper")->count(), 1);
        tap("combo.builder.add");
        QTRY_COMPARE(snackBars(*w->dialogs), QStringList{"Alert / Select at least 2 Products from Drinks category"});
        QVERIFY(cart->unorderedList.isEmpty());
        tap("combo.product.3");
        QTRY_COMPARE(find<CountStepper>("combo.product.3.stepper")->count(), 2);
        tap("combo.builder.done");
        QTRY_COMPARE(int(cart->unorderedList.size()), 3);
        QCOMPARE(utils::getTotalSum(values(cart->unorderedList), {}), "11.50");
    }

    // With SHOW_IMAGES on, a combo's picture fills its tile; a combo without
    // one shows the placeholder; an address that is not http or https shows none.
    void tilePictures()
    {
        Timing::setScale(0);  // the download's time-out in real time
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        QHttpServer server;
        server.route("/lunch.png", [bytes] { return QHttpServerResponse("image/png", bytes); });
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        const QList<std::pair<qint64, std::optional<QString>>> images{
            {30, QStringLiteral("http://127.0.0.1:%1/lunch.png").arg(port)}, {31, std::nullopt},
            {32, QStringLiteral("file:///etc/hostname")}};
        for (const auto &[id, image] : images) {
            ComboObject c = *w->db->menu().comboCoreSingle(QString::number(id));
            c.image = image;
            c.combo_cat_id = 1;
            testBoxes(w->db).comboCore->put(c);
        }
        runTask(Pref::setPrefBool("SHOW_IMAGES", true));
        showList();
        QTRY_VERIFY(find<PictureTile>("combo.tile.30")->hasPicture());
        QVERIFY(find<PictureTile>("combo.tile.31")->hasPicture());
        QTest::qWait(50);
        QVERIFY(!find<PictureTile>("combo.tile.32")->hasPicture());
    }

    void closeLeavesTheCart()
    {
        cart->chooseComboToEdit(*w->db->menu().comboCoreSingle("30"));
        showBuilder();
        tap("combo.builder.close");
        QVERIFY(!cart->selectedCombo);
        QVERIFY(cart->unorderedList.isEmpty());
    }

    void screenshots_data() { addThemeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        runTask(Get::put(new GlobalStateController())->setTheme(dark));
        const QString theme = dark ? "dark" : "light";
        showList();
        tap("combo.chip.1");
        QTest::qWait(20);
        shoot(host.get(), "combo-list-" + theme);
        cart->chooseComboToEdit(*w->db->menu().comboCoreSingle("30"));
        showBuilder();
        tap("combo.product.2");
        QTest::qWait(20);
        shoot(host.get(), "combo-builder-" + theme);
    }
};

QTEST_MAIN(TestComboPanels)
#include "tst_combo_panels.moc"
