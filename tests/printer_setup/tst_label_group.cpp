// Group labels: the grid's columns by width, the search's order (names
// before categories, each product once), the selection in tap order, the
// "Configure Label" map, "Print Shelf" product by product, 1 s apart, and
// the printer product picker's list edits, narrowing and search.
#include "LabelFixture.h"
#include "support/TestBoxes.h"
#include "printer_setup/LabelGroupController.h"
#include "printer_setup/LabelPrintController.h"
#include "printer_setup/PickProductsController.h"
#include "shell/UtilDialogAsks.h"
#include "support/EscPosDecoder.h"
#include "support/FakePrinter.h"

namespace {
QList<qint64> ids(const std::vector<ProductObject> &list)
{
    QList<qint64> out;
    for (const ProductObject &p : list) out << p.id;
    return out;
}
}  // namespace

class TestLabelGroup : public QObject {
    Q_OBJECT
    std::unique_ptr<LabelFixture> f;

    // A receipt printer on the scripted USB connector: every label is one call, at its time.
    void usbReceipt()
    {
        f->addPrinter("Till", "USB", "null|Star TSP|null|null", "PRINTER_RECEIPT");
        f->fakes.attachedUsb = {{"Star TSP", std::nullopt, "/dev/usb/lp0"}};
    }
    QStringList printedNames()
    {
        QStringList out;
        for (const FakeCall &c : f->fakes.usb) {
            const DecodedSlip slip = decodeEscPos(c.bytes);
            out << (slip.lines.isEmpty() ? QString() : slip.lines.first().texts());
        }
        return out;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<LabelFixture>(); }
    void cleanup()
    {
        Get::remove<LabelPrintController>();
        f.reset();
    }

    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("1300") << 1300 << 10;
        QTest::newRow("1250") << 1250 << 6;
        QTest::newRow("1000") << 1000 << 6;
        QTest::newRow("900") << 900 << 5;
        QTest::newRow("701") << 701 << 5;
        QTest::newRow("650") << 650 << 4;
        QTest::newRow("600") << 600 << 3;
    }
    void columns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(LabelGroupController::columnsFor(width), columns);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("shown");
        // Drinks: 1 Cola, 2 Cherry Cola, 3 Water, 5 Tea; Bakery: 4 Bread, 6 Ale.
        QTest::newRow("names, then the rest of a category") << "R" << QList<qint64>{2, 3, 4, 1, 5, 6};
        QTest::newRow("category only") << "drinks" << QList<qint64>{1, 2, 3, 5};
        QTest::newRow("names only") << "cola" << QList<qint64>{1, 2};
        QTest::newRow("nothing") << "zzz" << QList<qint64>{};
        QTest::newRow("cleared") << "" << QList<qint64>{1, 2, 3, 4, 5, 6};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, shown);
        f->product(5, "Tea", 1, 0, std::nullopt, 2, 0, 0);
        f->product(6, "Ale", 2, 0, std::nullopt, 2, 0, 0);
        LabelGroupController c;
        runTask(c.load());
        QVERIFY(c.loaded());
        c.search("x");
        c.search(text);
        QCOMPARE(ids(c.shown()), shown);
    }

    void selectionInTapOrder()
    {
        LabelGroupController c;
        runTask(c.load());
        c.toggle(1);
        c.toggle(2);
        c.toggle(1);
        c.search("bread");
        c.toggle(4);
        c.search("");
        c.toggle(1);
        QList<qint64> order;
        for (const ProductObject &p : c.selected()) order << p.id;
        QCOMPARE(order, (QList<qint64>{2, 4, 1}));
        QVERIFY(c.isSelected(4) && !c.isSelected(3));
    }

    void labelMap()
    {
        LabelSettings s;
        QCOMPARE(s.labelMap().value("unit").toString(), QString("kg"));
        QVERIFY(s.labelMap().value("packed").isNull());
        s.chooseUnit("Liter");
        s.count = "x";
        s.packed = QDate(2026, 2, 1);
        s.expiry = QDate(2026, 4, 3);
        s.barCode = false;
        const QVariantMap map = s.labelMap();
        QCOMPARE(map.value("unit").toString(), QString("l"));
        QCOMPARE(map.value("count").toInt(), 1);
        QCOMPARE(map.value("packed").toString(), QString("01/02/2026"));
        QCOMPARE(map.value("expiery").toString(), QString("03/04/2026"));
        QCOMPARE(map.value("barCode").toBool(), false);
        s.chooseUnit("Gallon");
        QCOMPARE(s.selectedUnitValue, QString("kg"));
    }

    // "Print" that cannot print says why; with a label printer it prints and says nothing.
    void printSaysWhyNothingPrints_data()
    {
        QTest::addColumn<bool>("labelPrinter");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("said");  // empty: nothing
        QTest::addColumn<int>("labels");
        QTest::newRow("label printer") << true << true << "" << 1;
        QTest::newRow("only a receipt printer") << false << true << "No printer available." << 0;
        QTest::newRow("nothing selected") << true << false << "Please select products" << 0;
    }
    void printSaysWhyNothingPrints()
    {
        QFETCH(bool, labelPrinter);
        QFETCH(bool, selected);
        QFETCH(QString, said);
        QFETCH(int, labels);
        FakePrinter receipt, label;
        f->printerAt(receipt, "PRINTER_RECEIPT", "Till");
        if (labelPrinter) f->printerAt(label, "PRINTER_LABEL", "Shelf");
        LabelSettings s;
        QList<ProductObject> products;
        if (selected) products << f->stored(1);
        runTask(s.print(products));
        f->waitQueueIdle();
        QTest::qWait(100);
        QStringList alerts;
        for (const AlertAlertAsk &a : f->dialogs->askedOf<AlertAlertAsk>()) alerts << a.message.text;
        QCOMPARE(alerts, said.isEmpty() ? QStringList() : QStringList{said});
        QCOMPARE(label.connections().size(), labels);
        QCOMPARE(receipt.connections().size(), 0);
    }

    void shelfProductByProduct()
    {
        usbReceipt();
        LabelSettings s;
        s.count = "3";
        s.chooseUnit("Liter");
        QVERIFY(!Get::isRegistered<LabelPrintController>());
        runTask(s.printShelf({f->stored(2), f->stored(4)}));
        QCOMPARE(printedNames(), (QStringList{"Cherry Cola", "Cherry Cola", "Cherry Cola", "Bread", "Bread", "Bread"}));
        QVERIFY(decodeEscPos(f->fakes.usb.at(3).bytes).lines.at(1).texts() == QString("$3.00/l"));
        // Left registered for the status screen.
        QVERIFY(Get::isRegistered<LabelPrintController>());
    }

    void shelfAtTheRealPause()
    {
        Timing::setScale(1.0);
        usbReceipt();
        LabelSettings s;
        s.count = "2";
        QElapsedTimer clock;
        clock.start();
        runTask(s.printShelf({f->stored(1)}));
        QCOMPARE(f->fakes.usb.size(), 2);
        QVERIFY2(f->fakes.usb.at(1).atMs - f->fakes.usb.at(0).atMs >= 1000, "labels closer than 1 s");
        QVERIFY(clock.elapsed() >= 2000);
    }

    void pickerEdits()
    {
        // 3 Water is chosen, 4 Bread chosen but its category no longer the printer's.
        PickProductsController c({3, 4}, {1, 7});
        runTask(c.load());
        QCOMPARE(c.productName(3), QString("Water"));
        QCOMPARE(c.productName(4), QString("Product Removed"));
        QCOMPARE(c.categoryName(1), QString("Drinks"));
        QCOMPARE(c.categoryName(7), QString("No Category"));
        QCOMPARE(c.categories().size(), size_t(1));
        QVERIFY(c.list());
        QCOMPARE(ids(*c.list()), (QList<qint64>{1, 2, 3}));
        c.setTicked(1, true);
        c.setTicked(1, true);
        c.setTicked(3, false);
        c.setTicked(2, true);
        c.setTicked(2, false);
        QCOMPARE(c.result().toList(), (QVariantList{qint64(4), qint64(1)}));
    }

    void pickerNarrowing_data()
    {
        QTest::addColumn<qint64>("category");  // 0: none chosen
        QTest::addColumn<qint64>("sub");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("listed");
        QTest::newRow("everything of the printer's") << qint64(0) << qint64(0) << "" << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("a category") << qint64(2) << qint64(0) << "" << QList<qint64>{4};
        QTest::newRow("a sub-category") << qint64(1) << qint64(11) << "" << QList<qint64>{1, 3};
        QTest::newRow("search, any case") << qint64(0) << qint64(0) << "COLA" << QList<qint64>{1, 2};
        QTest::newRow("search within the sub-category") << qint64(1) << qint64(11) << "cola" << QList<qint64>{1};
        QTest::newRow("search names only") << qint64(0) << qint64(0) << "ABC" << QList<qint64>{};
    }
    void pickerNarrowing()
    {
        QFETCH(qint64, category);
        QFETCH(qint64, sub);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, listed);
        SubCategoryObject soft;
        soft.subId = 11;
        soft.categoryId = 1;
        soft.subName = "Soft";
        soft.isDelete = 0;
        testBoxes(f->db).subCategory->put(soft);
        PickProductsController c({}, {1, 2});
        runTask(c.load());
        if (category) c.chooseCategory(category);
        if (sub) {
            QCOMPARE(c.subCategories().size(), size_t(category == 1 ? 1 : 0));
            c.chooseSubCategory(sub);
        }
        if (!text.isEmpty()) c.search(text);
        QTRY_VERIFY(c.list());
        QTRY_COMPARE(ids(*c.list()), listed);
        // Another category clears the sub-category.
        c.chooseCategory(2);
        QVERIFY(!c.subCategory());
    }
};

QTEST_MAIN(TestLabelGroup)
#include "tst_label_group.moc"
