// The catalogue status screens on the terminal's window: the hub's
// "Products" tile, both tabs, a switch, the menu's category and modifier
// screens, a row's label dialog, picking mode and the back arrow's
// "Updating Product Status". PNGs of each in both themes.
#include "LabelFixture.h"
#include "support/TestBoxes.h"
#include "app/WidgetDialogHost.h"
#include "platform/ui/Navigator.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "printer_setup/PrinterSettingController.h"
#include "printer_setup/ui/PrinterSetting.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"
#include "state/KovraController.h"
#include "sync/NetworkUtil.h"

#include "app/MainWindow.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTest>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
QString theme(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }

// The logic's way to the window's pages, over the test window's navigator.
class WindowRoutes : public RootNavigation {
public:
    explicit WindowRoutes(Navigator *nav) : m_nav(nav) {}
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments, bool) override
    {
        QPointer<Navigator> nav = m_nav;
        const QVariant result = co_await nav->pushNamed(std::move(name), std::move(arguments));
        co_return result;
    }
    void replace(QString name, QJsonObject arguments) override { spawn(m_nav->replaceNamed(name, arguments), QStringLiteral("test")); }
    bool isOpen(const QString &name) const override { return m_nav->routeNames().contains(name); }
    QString currentRouteName() const override { return m_nav->currentRouteName(); }

private:
    QPointer<Navigator> m_nav;
};
}  // namespace

class TestLabelScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<LabelFixture> f;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;

    void openProducts(bool dark)
    {
        w->setDark(dark);
        runTask(Pref::setPref("termoinal_name", "Front"));
        runTask(Pref::setPref("USER_NAME", "cafe"));
        spawn(w->nav()->pushNamed("/settings"), QStringLiteral("test"));
        QVERIFY(w->tap("settings.tile.4"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::labelPrintRoute);
        QTRY_VERIFY(visible(*w, "labelPrint.row.4"));
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<LabelFixture>(new WidgetDialogHost());
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        w.reset();
        backend.reset();
        f.reset();
    }

    void tabsSwitchesAndMenu_data() { addThemeRows(); }
    void tabsSwitchesAndMenu()
    {
        QFETCH(bool, dark);
        openProducts(dark);
        // "Hidden" reads off, "Active" on.
        QVERIFY(!w->find<QCheckBox>("labelPrint.row.1.visible")->isChecked());
        QCOMPARE(w->find<QCheckBox>("labelPrint.row.1.visible")->text(), QString("Hidden"));
        QVERIFY(w->find<QCheckBox>("labelPrint.row.1.active")->isChecked());
        w->shoot("label-status-products-active-" + theme(dark));
        QVERIFY(w->tap("labelPrint.tab.inactive"));
        QTRY_VERIFY(!w->find<QWidget>("labelPrint.row.4"));
        QTRY_VERIFY(visible(*w, "labelPrint.row.1") && visible(*w, "labelPrint.row.2"));
        w->shoot("label-status-products-inactive-" + theme(dark));
        // Shown again, stored, and gone from "Inactive" after the reload.
        w->find<QCheckBox>("labelPrint.row.1.visible")->click();
        QTRY_COMPARE(f->stored(1).isHidden.value_or(-1), 0);
        QTRY_VERIFY(!w->find<QWidget>("labelPrint.row.1"));
        // The search, then the menu's two screens.
        QTest::keyClicks(w->find<QLineEdit>("labelPrint.search"), "cola");
        QVERIFY(w->tap("labelPrint.menu"));
        QVERIFY(w->tap("dlg.productMenu.category"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::categoryListingRoute);
        QTRY_VERIFY(visible(*w, "categoryListing.row.1"));
        QVERIFY(w->find<QCheckBox>("categoryListing.row.2.visible")->isChecked());
        w->shoot("label-status-categories-active-" + theme(dark));
        QVERIFY(w->tap("categoryListing.tab.inactive"));
        QTRY_VERIFY(!w->find<QWidget>("categoryListing.row.1"));
        w->shoot("label-status-categories-inactive-" + theme(dark));
        QVERIFY(w->tap("categoryListing.back"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::labelPrintRoute);
        QVERIFY(w->tap("labelPrint.menu"));
        QVERIFY(w->tap("dlg.productMenu.modifiers"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::modifierListingRoute);
        QTRY_VERIFY(visible(*w, "modifierListing.row.2"));
        w->shoot("label-status-modifiers-active-" + theme(dark));
        QVERIFY(w->tap("modifierListing.tab.inactive"));
        QTRY_VERIFY(!w->find<QWidget>("modifierListing.row.1"));
        w->shoot("label-status-modifiers-inactive-" + theme(dark));
    }

    void productDialog_data() { addThemeRows(); }
    void productDialog()
    {
        QFETCH(bool, dark);
        openProducts(dark);
        QVERIFY(w->tap("labelPrint.row.1.open"));
        QTRY_VERIFY(visible(*w, "dlg.productInfo.price"));
        auto *price = w->find<QLineEdit>("dlg.productInfo.price");
        QCOMPARE(price->text(), QString("4.5"));
        w->shoot("label-product-dialog-" + theme(dark));
        price->selectAll();
        QTest::keyClicks(price, "6.25");
        QTRY_COMPARE(f->stored(1).salePrice, 6.25);
        QTest::keyClicks(price, "x");
        QTest::qWait(20);
        QCOMPARE(f->stored(1).salePrice, 6.25);
        FakePrinter label;
        f->printerAt(label, "PRINTER_LABEL", "Shelf");
        QVERIFY(w->tap("dlg.productInfo.print"));
        QVERIFY(label.waitForClosed(1));
        QVERIFY(label.connections().at(0).bytes.contains("$6.25/Liter"));
        QVERIFY(visible(*w, "dlg.productInfo"));
    }

    void pickingReturnsTheRecord_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("row");
        QTest::addColumn<qint64>("id");
        QTest::newRow("product") << PrinterSetupTexts::labelPrintRoute << "labelPrint.row.3.open" << qint64(3);
        QTest::newRow("category") << PrinterSetupTexts::categoryListingRoute << "categoryListing.row.2.open" << qint64(2);
    }
    void pickingReturnsTheRecord()
    {
        QFETCH(QString, route);
        QFETCH(QString, row);
        QFETCH(qint64, id);
        auto result = std::make_shared<QVariant>();
        auto done = std::make_shared<bool>(false);
        spawn([](Navigator *nav, QString r, std::shared_ptr<QVariant> out, std::shared_ptr<bool> over) -> QCoro::Task<void> {
            QJsonObject args{{QStringLiteral("pickerMode"), true}};
            *out = co_await nav->pushNamed(r, args);
            *over = true;
        }(w->nav(), route, result, done), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, row));
        QVERIFY(w->tap(row));
        QTRY_VERIFY(*done);
        if (route == PrinterSetupTexts::labelPrintRoute) QCOMPARE(result->value<ProductObject>().id, id);
        else QCOMPARE(result->value<CategoryObject>().catId, id);
    }

    // Long product names on a wide screen: every tile of the "Label Print"
    // grid stands inside the screen, the columns as wide as each other.
    void groupGridFitsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("1280: 10 columns") << 1280 << 10;
        QTest::newRow("1000: 6 columns") << 1000 << 6;
        QTest::newRow("650: 4 columns") << 650 << 4;
    }
    void groupGridFitsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        for (int i = 0; i < 12; ++i)
            f->product(100 + i, QString("Organic Sparkling Elderflower Lemonade %1").arg(i), 1, 11, QString("EAN-%1").arg(i), 3.5, 0, 0);
        w->window()->resize(width, 800);
        spawn(w->nav()->pushNamed(PrinterSetupTexts::labelGroupPrintRoute), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "labelGroup.tile.111"));
        auto *grid = w->find<QScrollArea>("labelGroup.grid");
        QVERIFY(grid);
        QTest::qWait(50);
        w->shoot(QString("label-group-long-names-%1").arg(width));
        const QWidget *view = grid->viewport();
        QSet<int> widths;
        for (int i = 0; i < 12; ++i) {
            auto *tile = w->find<QWidget>(QString("labelGroup.tile.%1").arg(100 + i));
            QVERIFY(tile);
            const QRect r(tile->mapTo(view, QPoint(0, 0)), tile->size());
            QVERIFY2(r.left() >= 0 && r.right() < view->width(), qPrintable(QString("tile %1 at %2..%3 of %4").arg(i).arg(r.left()).arg(r.right()).arg(view->width())));
            widths << r.width();
        }
        const auto [narrow, wide] = std::minmax_element(widths.begin(), widths.end());
        QVERIFY2(*wide - *narrow <= 1, "the columns differ in width");
        // The columns and their gaps of 10 fill the row.
        QVERIFY(qAbs(*narrow * columns + 10 * (columns - 1) - view->width()) <= columns);
    }

    // "Label Print": a selection, "Configure Label" and its "Print" on the label printer.
    void groupLabels_data() { addThemeRows(); }
    void groupLabels()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        runTask(Pref::setPref("termoinal_name", "Front"));
        runTask(Pref::setPref("USER_NAME", "cafe"));
        spawn(w->nav()->pushNamed("/settings"), QStringLiteral("test"));
        QVERIFY(w->tap("settings.tile.15"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::labelGroupPrintRoute);
        QTRY_VERIFY(visible(*w, "labelGroup.tile.4"));
        QVERIFY(w->tap("labelGroup.tile.3"));
        QTRY_VERIFY(visible(*w, "labelGroup.tick.3"));
        QVERIFY(w->tap("labelGroup.tile.1"));
        QTRY_VERIFY(visible(*w, "labelGroup.tick.1"));
        w->shoot("label-group-" + theme(dark));
        FakePrinter label;
        f->printerAt(label, "PRINTER_LABEL", "Shelf");
        QVERIFY(w->tap("labelGroup.print"));
        QTRY_VERIFY(visible(*w, "dlg.configureLabel.print"));
        w->shoot("label-configure-" + theme(dark));
        QVERIFY(w->tap("dlg.configureLabel.print"));
        QVERIFY(label.waitForClosed(2));
        // In the order tapped: Water, then Cola.
        QVERIFY(label.connections().at(0).bytes.contains("Water"));
        QVERIFY(label.connections().at(1).bytes.contains("Cola"));
        QVERIFY(visible(*w, "dlg.configureLabel"));
    }

    // The printer form's "Select Products": tick, close a chip, save, and open it again.
    void pickProducts_data() { addThemeRows(); }
    void pickProducts()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        Get::putReplaceable<RootNavigation>(new WindowRoutes(w->nav()));
        PrinterObject grill = f->addPrinter("Grill", "IP", "10.0.0.1", "PRINTER_KITCHEN");
        grill.printerId = 2;
        grill.associatedCategory = "[1, 2]";
        grill.meta_data = R"({"selected_products": [3, 9]})";
        testBoxes(f->db).printerObjects->put(grill);
        const QJsonObject form{{"printerId", 2}, {"printerType", "PRINTER_KITCHEN"}};
        spawn(w->nav()->pushNamed(PrinterSetupTexts::printerSettingRoute, form), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "printerSetting.products"));
        QVERIFY(w->tap("printerSetting.products"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::pickProductsRoute);
        QTRY_VERIFY(visible(*w, "pickProducts.product.4"));
        QVERIFY(w->find<QCheckBox>("pickProducts.product.3")->isChecked());
        QVERIFY(w->find<QPushButton>("pickProducts.chip.9")->text().startsWith("Product Removed"));
        w->find<QCheckBox>("pickProducts.product.1")->click();
        QTRY_VERIFY(visible(*w, "pickProducts.chip.1"));
        QVERIFY(w->tap("pickProducts.chip.9"));
        QTRY_VERIFY(!w->find<QWidget>("pickProducts.chip.9"));
        QTest::keyClicks(w->find<QLineEdit>("pickProducts.search"), "cola");
        QTRY_VERIFY(!w->find<QWidget>("pickProducts.product.3"));
        QTRY_VERIFY(visible(*w, "pickProducts.product.2"));
        w->shoot("label-pick-products-" + theme(dark));
        QVERIFY(w->tap("pickProducts.save"));
        QTRY_COMPARE(w->nav()->currentRouteName(), PrinterSetupTexts::printerSettingRoute);
        auto *page = qobject_cast<PrinterSetting *>(w->nav()->topRoute());
        QVERIFY(page);
        QTRY_COMPARE(page->controller()->form().products, (QList<qint64>{3, 1}));
        Get::remove<RootNavigation>();
    }

    void pickProductsWithoutCategories_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariant>("returned");
        QTest::newRow("back") << "pickProducts.emptyBack" << QVariant();
        QTest::newRow("save") << "pickProducts.save" << QVariant(QVariantList{qint64(3)});
    }
    void pickProductsWithoutCategories()
    {
        QFETCH(QString, button);
        QFETCH(QVariant, returned);
        auto result = std::make_shared<QVariant>(QStringLiteral("unset"));
        spawn([](Navigator *nav, std::shared_ptr<QVariant> out) -> QCoro::Task<void> {
            QJsonObject args{{QStringLiteral("selected"), QJsonArray{3}}, {QStringLiteral("categories"), QJsonArray{}}};
            *out = co_await nav->pushNamed(PrinterSetupTexts::pickProductsRoute, args);
        }(w->nav(), result), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "pickProducts.emptyBack"));
        QVERIFY(visible(*w, "pickProducts.save"));
        QVERIFY(w->tap(button));
        QTRY_VERIFY(result->toString() != "unset");
        QCOMPARE(*result, returned);
    }

    void backClosesAfterUpdating_data()
    {
        QTest::addColumn<bool>("picking");
        QTest::newRow("status") << false;
        QTest::newRow("picking") << true;
    }
    void backClosesAfterUpdating()
    {
        QFETCH(bool, picking);
        Timing::setScale(1.0);  // the real 3 s
        auto result = std::make_shared<QVariant>(QStringLiteral("unset"));
        spawn([](Navigator *nav, bool pick, std::shared_ptr<QVariant> out) -> QCoro::Task<void> {
            QJsonObject args{{QStringLiteral("pickerMode"), pick}};
            *out = co_await nav->pushNamed(PrinterSetupTexts::labelPrintRoute, args);
        }(w->nav(), picking, result), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "labelPrint.row.1"));
        const int depth = w->nav()->depth();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(w->tap("labelPrint.back"));
        QTRY_VERIFY(visible(*w, "dlg.loadingDialog"));
        w->shoot(QStringLiteral("label-updating-status"));
        QTRY_VERIFY_WITH_TIMEOUT(!result->isValid() || result->toString() != "unset", 6000);
        QVERIFY(clock.elapsed() >= 2900);
        QVERIFY(!result->isValid());
        QTRY_COMPARE(w->nav()->depth(), depth - 1);
        QVERIFY(!w->find<QWidget>("dlg.loadingDialog") || !w->find<QWidget>("dlg.loadingDialog")->isVisible());
    }
};

QTEST_MAIN(TestLabelScreens)
#include "tst_label_screens.moc"
