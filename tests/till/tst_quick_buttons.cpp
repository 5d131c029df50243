// The quick buttons above the till's catalogue and the colour texts of the
// catalogue: which entries of "dynamic_buttons" become buttons, what a tap
// on one does to the till, and how a colour text reads.
#include "CatalogueTestSupport.h"
#include "support/TestBoxes.h"

#include "shell/ui/CustomButtons.h"
#include "shell/ui/Page.h"
#include "till/HexColor.h"
#include "till/QuickButtons.h"
#include "till/ui/DynamicButtonHolder.h"

#include <QVBoxLayout>

class TestQuickButtons : public QObject {
    Q_OBJECT
    std::unique_ptr<CatalogueWorld> w;

    // Burgers (1, products 11 and 12) and Drinks (2, product 21, closed now).
    void menu()
    {
        w->category(1, "Burgers", 1);
        w->category(2, "Drinks", 2);
        w->product(11, 9.5, 1);
        w->product(12, 8.0, 1);
        ProductObject closed = w->product(21, 3.0, 2);
        closed.availabilitys = kNeverOpen;
        testBoxes(w->gw).products->put(closed);
    }

private Q_SLOTS:
    void init() { w = std::make_unique<CatalogueWorld>(); }
    void cleanup() { w.reset(); }

    void reading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("nothing stored") << QString() << QStringList{};
        QTest::newRow("empty list") << "[]" << QStringList{};
        QTest::newRow("not JSON") << "{buttons" << QStringList{};
        QTest::newRow("not a list") << "{\"title\":\"Coke\"}" << QStringList{};
        QTest::newRow("two buttons")
            << "[{\"title\":\"Coke\",\"type\":\"Product\",\"id\":21,\"color\":\"ffff0000\",\"width\":100,\"height\":50},"
               "{\"title\":\"Burgers\",\"type\":\"Category\",\"id\":1,\"color\":\"ff00ff00\",\"width\":80,\"height\":40}]"
            << QStringList{"Coke", "Burgers"};
    }
    void reading()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, titles);
        if (!stored.isNull()) w->set("dynamic_buttons", stored);
        QStringList read;
        for (const auto &entry : QuickButtons::readButtons()) read << QString::fromStdString(entry.value("title", ""));
        QCOMPARE(read, titles);
        // The bar shows them once its first frame is out.
        Page host(QStringLiteral("host"));
        auto *bar = new DynamicButtonHolder([](const QString &, qint64) {}, host.content());
        (new QVBoxLayout(host.content()))->addWidget(bar);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_COMPARE(bar->buttonCount(), int(titles.size()));
    }

    void tapping_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("category");     // chosen afterwards
        QTest::addColumn<QList<qint64>>("added");  // products in the cart afterwards
        QTest::newRow("a category") << "Category" << qint64(2) << qint64(2) << QList<qint64>{};
        QTest::newRow("a product") << "Product" << qint64(12) << qint64(1) << QList<qint64>{12};
        QTest::newRow("an unavailable product") << "Product" << qint64(21) << qint64(1) << QList<qint64>{21};
        QTest::newRow("no such category") << "Category" << qint64(9) << qint64(1) << QList<qint64>{};
        QTest::newRow("no such product") << "Product" << qint64(99) << qint64(1) << QList<qint64>{};
        QTest::newRow("another type") << "Combo" << qint64(12) << qint64(1) << QList<qint64>{};
    }
    void tapping()
    {
        QFETCH(QString, type);
        QFETCH(qint64, id);
        QFETCH(qint64, category);
        QFETCH(QList<qint64>, added);
        menu();
        w->open();
        runTask(QuickButtons::quickButtonTapped(*w->gw, *w->till, type, id));
        QCOMPARE(w->till->selectedCategoryId, category);
        QList<qint64> inCart;
        for (const auto &line : w->cart().unorderedList) inCart << line->menu.id;
        QCOMPARE(inCart, added);
        if (type == "Category" && category == 2) QCOMPARE(w->shownProducts(), (QList<qint64>{21}));
    }

    void tapOnTheBar()
    {
        w->set("dynamic_buttons", "[{\"title\":\"Burger\",\"type\":\"Product\",\"id\":11,\"color\":\"ff303030\","
                                  "\"width\":120,\"height\":60}]");
        QString tappedType;
        qint64 tappedId = 0;
        Page host(QStringLiteral("host"));
        auto *bar = new DynamicButtonHolder([&](const QString &type, qint64 id) {
            tappedType = type;
            tappedId = id;
        }, host.content());
        (new QVBoxLayout(host.content()))->addWidget(bar);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_VERIFY(host.findChild<CustomButtons *>());
        auto *button = host.findChild<CustomButtons *>();
        QVERIFY(button->width() >= 120 && button->height() >= 60);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(tappedType, QStringLiteral("Product"));
        QCOMPARE(tappedId, qint64(11));
    }

    void hexColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("argb");  // none: not a colour
        QTest::newRow("#rrggbb") << "#1e88e5" << QVariant(0xFF1E88E5u);
        QTest::newRow("rrggbb") << "1e88e5" << QVariant(0xFF1E88E5u);
        QTest::newRow("#aarrggbb keeps its alpha") << "#801E88E5" << QVariant(0x801E88E5u);
        QTest::newRow("aarrggbb") << "00112233" << QVariant(0x00112233u);
        QTest::newRow("#rgb is transparent") << "#abc" << QVariant(0x00000ABCu);
        QTest::newRow("upper and lower case") << "#FfFfFf" << QVariant(0xFFFFFFFFu);
        QTest::newRow("not hexadecimal") << "#gg0000" << QVariant();
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("a name") << "red" << QVariant();
    }
    void hexColor()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, argb);
        const std::optional<QColor> colour = HexColor::fromHex(text);
        QCOMPARE(colour.has_value(), argb.isValid());
        if (argb.isValid()) QCOMPARE(colour->rgba(), QRgb(argb.toUInt()));
    }
};

QTEST_MAIN(TestQuickButtons)
#include "tst_quick_buttons.moc"
