#include "cart/ui/OrderList.h"
#include "support/TestBoxes.h"

#include "catalogue/ComboObject.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/ui/UiUtil.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QDir>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(OrderModel)

namespace {
OrderModel line(const QString &name, double count, double unit)
{
    OrderModel o;
    o.menu.name = name;
    o.count = count;
    o.tempRate = unit;
    return o;
}
}  // namespace

// The cart row, offscreen: what a line shows, how its background is decided,
// and which touch callbacks reach the caller.
class TestOrderList : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;

    RowLabel *part(QWidget *row, const QString &name) const { return row->findChild<RowLabel *>(row->objectName() + "." + name); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        Get::put<DialogHost>(new ScriptedDialogHost);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        OrderList::lastComboBatch.clear();
    }
    void cleanup()
    {
        Get::reset();
        env.reset();
        Timing::setScale(0);
    }

    // What the row shows of one line: texts by part, parts struck through,
    // parts that must be absent, and the background.
    void row_data()
    {
        QTest::addColumn<OrderModel>("order");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("selectedCount");
        QTest::addColumn<QVariantMap>("texts");
        QTest::addColumn<QStringList>("struck");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QColor>("background");

        const QColor evenShade = UiUtil::withOpacity(UiUtil::Colors::white, 0.05);
        const QColor green = UiUtil::withOpacity(UiUtil::Colors::green, 0.5);
        const QColor slate = QColor(20, 30, 40, 128);
        const QColor orange800 = QColor::fromRgba(0xFFEF6C00);
        const QColor lightOrange = UiUtil::withOpacity(0xFFFF9800, 0.2);

        QTest::newRow("whole count without decimals")
            << line("Latte", 2.0, 5) << false << 0
            << QVariantMap{{"count", "2"}, {"name", "Latte"}, {"price", "10.00"}}
            << QStringList{} << QStringList{"voidMark", "paidCount", "discount", "refund", "voidReason", "selectedCount"} << evenShade;
        QTest::newRow("fractional count with 3 decimals")
            << line("Cheese", 0.75, 20) << false << 0 << QVariantMap{{"count", "0.750"}, {"price", "15.00"}}
            << QStringList{} << QStringList{} << evenShade;
        OrderModel paid = line("Tea", 3, 2);
        paid.paidCount = 3;
        QTest::newRow("fully paid is green") << paid << false << 0 << QVariantMap{{"paidCount", "(3)"}}
                                             << QStringList{} << QStringList{} << green;
        OrderModel half = line("Fudge", 0.5, 4);
        half.paidCount = 1;
        QTest::newRow("part unit paid is green") << half << false << 0 << QVariantMap{} << QStringList{} << QStringList{} << green;
        QTest::newRow("selected paid line is orange") << paid << true << 0 << QVariantMap{} << QStringList{} << QStringList{} << orange800;
        OrderModel voided = line("Soup", 1, 7);
        voided.voidItem = 1;
        voided.voidReason = "Dropped";
        QTest::newRow("voided") << voided << false << 0 << QVariantMap{{"voidReason", "Dropped"}}
                                << QStringList{"count", "name", "price"} << QStringList{} << slate;
        OrderModel refunded = voided;
        refunded.refund = 1;
        refunded.tempRate = 9;
        QTest::newRow("refunded and voided, not selected") << refunded << false << 0
                                                           << QVariantMap{{"refund", "Refund x1"}, {"refund.amount", "-9.0"}}
                                                           << QStringList{"count", "name", "price"} << QStringList{} << lightOrange;
        OrderModel refundedPaid = paid;
        refundedPaid.refund = 2;
        QTest::newRow("refunded and paid") << refundedPaid << false << 0 << QVariantMap{{"refund.amount", "-4.0"}}
                                           << QStringList{} << QStringList{} << lightOrange;
        OrderModel discounted = line("Cake", 2, 5);
        discounted.rateOfDiscount = 10;
        QTest::newRow("discount row") << discounted << false << 0
                                      << QVariantMap{{"discount", "Discount"}, {"discount.amount", "- 1.00"}, {"price", "10.00"}}
                                      << QStringList{} << QStringList{} << evenShade;
        OrderModel modified = line("Burger", 1, 12);
        modified.modifiers = {ModifierModel{1, 3, {}, "Cheese", 0.5, {}}, ModifierModel{2, 1, {}, "Bacon", 2, {}}};
        QTest::newRow("modifiers") << modified << false << 0
                                   << QVariantMap{{"modifier.0", "Cheese       x 3"}, {"modifier.0.amount", "1.5"},
                                          {"modifier.1", "Bacon       x 1"}, {"modifier.1.amount", "2.0"}}
                                   << QStringList{} << QStringList{} << evenShade;
        QTest::newRow("selected count before the name") << line("Wrap", 3, 6) << false << 2 << QVariantMap{{"name", "Wrap"}}
                                                        << QStringList{} << QStringList{} << evenShade;
        OrderModel noted = line("Steak", 1, 30);
        noted.kitchenNote = "";
        noted.size = "Large";
        QTest::newRow("empty note without its price") << noted << false << 0
                                                      << QVariantMap{{"note", ""}, {"note.amount", ""}, {"size", "Large"}}
                                                      << QStringList{} << QStringList{} << evenShade;
        OrderModel combo = line("Fries", 2, 3);
        combo.comboId = "5";
        combo.comboBatch = "";  // a batch with no digits tints from 0
        combo.rateOfDiscount = 50;
        QTest::newRow("combo line: no price, no discount row") << combo << false << 0 << QVariantMap{}
                                                               << QStringList{} << QStringList{"price", "discount"}
                                                               << QColor(0, 0, 0, 51);
    }
    void row()
    {
        QFETCH(OrderModel, order);
        QFETCH(bool, selected);
        QFETCH(int, selectedCount);
        QFETCH(QVariantMap, texts);
        QFETCH(QStringList, struck);
        QFETCH(QStringList, absent);
        QFETCH(QColor, background);
        OrderList::Options options;
        options.selected = selected;
        options.selectedCount = selectedCount;
        options.index = 0;
        OrderList row(order, options);
        QCOMPARE(row.background().rgba(), background.rgba());
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            auto *label = row.findChild<QLabel *>("cart.row.0." + it.key());
            QVERIFY2(label, qPrintable(it.key()));
            QCOMPARE(label->text(), it.value().toString());
        }
        for (const QString &name : struck) {
            QVERIFY2(part(&row, name) && part(&row, name)->struck(), qPrintable(name));
        }
        for (const QString name : {"count", "name", "price"})
            if (!struck.contains(name) && part(&row, name)) QVERIFY2(!part(&row, name)->struck(), qPrintable(name));
        for (const QString &name : absent) QVERIFY2(!row.findChild<QWidget *>("cart.row.0." + name), qPrintable(name));
        QCOMPARE(row.findChild<QWidget *>("cart.row.0.voidMark") != nullptr, order.voidItem == 1);
        auto *chosen = row.findChild<QLabel *>("cart.row.0.selectedCount");
        QCOMPARE(chosen ? chosen->text() : QString(), selectedCount > 0 ? QString::number(selectedCount) + " x " : QString());
    }

    // A combo of three lines: one header above the first, with the combined
    // price less discounts, and no line price of their own.
    void comboHeader()
    {
        ComboObject meal;
        meal.comboName = "Lunch deal";
        const qint64 comboId = testBoxes(db).comboCore->put(meal);
        QList<OrderModel> lines;
        lines << line("Soda", 1, 2);
        for (const auto &[name, unit, discount] : {std::tuple{"Burger", 8.0, 10.0}, {"Fries", 3.0, 0.0}, {"Shake", 4.0, 0.0}}) {
            OrderModel o = line(name, 1, unit);
            o.comboId = QString::number(comboId);
            o.comboBatch = "1700-0001";
            if (discount > 0) o.rateOfDiscount = discount;
            lines << o;
        }
        int longPresses = 0;
        QWidget *list = OrderList::buildList(lines, [&](const OrderModel &, int) {
            OrderList::Options o;
            o.onLongPress = [&longPresses] { ++longPresses; };
            return o;
        });
        list->resize(500, 400);
        QList<QWidget *> headers = list->findChildren<QWidget *>(QRegularExpression("^cart\\.row\\.\\d+\\.comboHeader$"));
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->objectName(), "cart.row.1.comboHeader");
        QCOMPARE(list->findChild<QLabel *>("cart.row.1.comboName")->text(), "Lunch deal");
        QCOMPARE(list->findChild<QLabel *>("cart.row.1.comboPrice")->text(), "14.20");  // 7.20 + 3 + 4
        for (int i = 1; i <= 3; ++i) QVERIFY(!list->findChild<QWidget *>(QString("cart.row.%1.price").arg(i)));
        QVERIFY(list->findChild<QWidget *>("cart.row.0.price"));
        // The tint comes from the batch's digits, 17000001, at 20 %.
        auto *first = list->findChild<OrderList *>("cart.row.1");
        QCOMPARE(first->background(), [] { QColor c = QColor::fromRgba(17000001u); c.setAlphaF(0.2f); return c; }());
        QTest::mouseClick(list->findChild<QWidget *>("cart.row.1.edit"), Qt::LeftButton);
        QCOMPARE(longPresses, 1);
        shoot(list, "cart-row-combo");
        delete list;
    }

    // Each callback reaches the caller only where its switch allows it.
    void callbacks_data()
    {
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<bool>("showDecrement");
        QTest::addColumn<bool>("showDelete");
        QTest::addColumn<QStringList>("fired");
        QTest::newRow("all on") << true << true << true << QStringList{"tap", "decrement", "delete"};
        QTest::newRow("not selectable") << false << true << true << QStringList{"decrement", "delete"};
        // The empty delete column is part of the row.
        QTest::newRow("delete hidden") << true << true << false << QStringList{"tap", "decrement", "tap"};
        QTest::newRow("no delete column") << true << false << true << QStringList{"tap", "tap"};
    }
    void callbacks()
    {
        QFETCH(bool, selectable);
        QFETCH(bool, showDecrement);
        QFETCH(bool, showDelete);
        QFETCH(QStringList, fired);
        QStringList got;
        OrderList::Options o;
        o.selectable = selectable;
        o.showDecrement = showDecrement;
        o.showDelete = showDelete;
        o.onTap = [&got] { got << "tap"; };
        o.onDecrement = [&got] { got << "decrement"; };
        o.onDelete = [&got] { got << "delete"; };
        OrderList row(line("Tea", 1, 2), o);
        row.resize(500, 60);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(row.width() * 0.4, 10));
        // A tap on the count area (or, without it, on the row there).
        QTest::mouseClick(row.findChild<QWidget *>("cart.row.0.countArea"), Qt::LeftButton);
        if (auto *del = row.findChild<QWidget *>("cart.row.0.deleteArea")) QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(row.findChild<QWidget *>("cart.row.0.deleteArea") != nullptr, showDecrement);
        QCOMPARE(row.findChild<QWidget *>("cart.row.0.delete") != nullptr, showDecrement && showDelete);
        QCOMPARE(got, fired);
    }

    void screenshot()
    {
        QList<OrderModel> lines;
        OrderModel a = line("Flat white", 2, 4.5);
        a.batch = "b1";
        a.printKot = 1;
        a.modifiers = {ModifierModel{1, 2, {}, "Oat milk", 0.6, {}}};
        OrderModel b = line("Chicken schnitzel with a very long name that does not fit", 1, 24);
        b.voidItem = 1;
        b.voidReason = "Customer changed mind";
        b.batch = "b1";
        OrderModel c = line("Cheesecake", 1, 9);
        c.refund = 1;
        c.paidCount = 1;
        c.kitchenNote = "No cream";
        c.notePrice = 0.5;
        OrderModel d = line("Chips", 0.75, 6);
        d.rateOfDiscount = 10;
        lines << a << b << c << d;
        QWidget *list = OrderList::buildList(lines, [](const OrderModel &, int i) {
            OrderList::Options o;
            o.showDecrement = true;
            o.showDelete = true;
            o.showIncrement = i == 3;
            o.selected = i == 0;
            return o;
        });
        list->setAutoFillBackground(true);
        list->setPalette(UiUtil::palette(UiUtil::darkTheme()));
        list->resize(520, 420);
        shoot(list, "cart-rows");
        delete list;
    }
};

QTEST_MAIN(TestOrderList)
#include "tst_order_list.moc"
