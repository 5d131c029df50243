// The order grid: what a tile says for each kind of ticket and clock, how
// many tiles a row holds, the empty list, and a tap opening the pane.
#include "app/WidgetDialogHost.h"
#include "online/OrderGridTileTexts.h"
#include "online/OrderScreenFixture.h"
#include "online/ui/OrderGrid.h"
#include "online/ui/OrderGridTile.h"
#include "sales/OrderModel.h"

#include <QGridLayout>

using namespace order_screens;

namespace grid_test {
// A stored-looking online ticket: 2 x 10.00, due at kNow + `dueMinutes`.
TicketsObject ticket(const QString &id, qint64 dueMinutes = 30)
{
    TicketsObject t;
    t.ticketId = id;
    t.ticketType = QStringLiteral("ONLINE_DELIVERY");
    t.ticketStatus = QStringLiteral("PAID");
    t.deliveryType = QStringLiteral("SCHEDULED");
    t.deliveryTime = kNow + dueMinutes * kMinute;
    t.createAt = kNow;
    CustomerObject c;
    c.name = QStringLiteral("Ana Customer");
    t.customer = c;
    OrderModel line;
    line.count = 2;
    line.tempRate = 10.0;
    line.menu.name = QStringLiteral("Product 1");
    t.orders << line;
    return t;
}
}  // namespace grid_test

using namespace grid_test;

class TestOrderGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;

    OrderGrid *show(QList<TicketsObject> tickets, const QString &word, int width = 1280)
    {
        auto *page = new Page(QStringLiteral("orders"));
        page->setTitle(QStringLiteral("Online Orders"));
        auto *grid = new OrderGrid(std::move(tickets), word, page->content());
        auto *v = new QVBoxLayout(page->content());
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(grid);
        f->nav->resize(width, 800);
        ::spawn(f->nav->push(page), "test");
        QTest::qWait(10);
        return grid;
    }

private Q_SLOTS:
    void initTestCase() { setZone(); }
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

    void typeLabel_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("getType");
        QTest::newRow("online delivery") << "ONLINE_DELIVERY" << "Delivery" << "Delivery @";
        QTest::newRow("dining") << "dining" << "Dining" << "Table Side @";
        QTest::newRow("underscore kept") << "ONLINE_ORDER_NEW" << "Order_new" << "Takeout @";
        QTest::newRow("every ONLINE_ goes") << "ONLINE_ONLINE_PICKUP" << "Pickup" << "Takeout @";
        QTest::newRow("empty") << "" << "" << "Takeout @";
    }
    void typeLabel()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QFETCH(QString, getType);
        QCOMPARE(OrderGridTileTexts::typeLabel(type), label);
        TicketsObject t;
        t.ticketType = type;
        QCOMPARE(OrderGridTileTexts::getType(t), getType);
    }

    // The rows of a tile by delivery type and times, and the minutes left on the clock.
    void tileTexts_data()
    {
        QTest::addColumn<QString>("deliveryType");  // "-": none
        QTest::addColumn<qint64>("dueOffsetMs");     // from kNow; 0: no delivery time
        QTest::addColumn<qint64>("agreedOffsetMs");  // 0: none
        QTest::addColumn<QString>("due");            // "-": no row
        QTest::addColumn<QString>("agreed");         // "-": no row
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<bool>("minutesGood");
        const qint64 m = kMinute;
        QTest::newRow("ASAP with an agreed time") << "ASAP" << 45 * m << 20 * m << "-" << "Delivery @ 06:20 PM" << "45" << true;
        QTest::newRow("ASAP without one") << "ASAP" << 45 * m << qint64(0) << "14-12 @ 06:45 PM" << "-" << "45" << true;
        QTest::newRow("SCHEDULED with an agreed time") << "SCHEDULED" << 90 * m << 20 * m << "14-12 @ 07:30 PM" << "-" << "90"
                                                       << true;
        QTest::newRow("no delivery type") << "-" << 5 * m << qint64(0) << "14-12 @ 06:05 PM" << "-" << "5" << true;
        QTest::newRow("30 s before") << "SCHEDULED" << qint64(30'000) << qint64(0) << "14-12 @ 06:00 PM" << "-" << "0" << true;
        QTest::newRow("30 s after") << "SCHEDULED" << qint64(-30'000) << qint64(0) << "14-12 @ 05:59 PM" << "-" << "0" << false;
        QTest::newRow("90 s after") << "SCHEDULED" << qint64(-90'000) << qint64(0) << "14-12 @ 05:58 PM" << "-" << "-1" << false;
        QTest::newRow("no delivery time") << "SCHEDULED" << qint64(0) << qint64(0) << "Invalid Time" << "-"
                                          << QString::number(-kNow / m) << false;
    }
    void tileTexts()
    {
        QFETCH(QString, deliveryType);
        QFETCH(qint64, dueOffsetMs);
        QFETCH(qint64, agreedOffsetMs);
        QFETCH(QString, due);
        QFETCH(QString, agreed);
        QFETCH(QString, minutes);
        QFETCH(bool, minutesGood);
        TicketsObject t = ticket("OOT-1");
        t.deliveryType = deliveryType == "-" ? std::nullopt : std::optional<QString>(deliveryType);
        t.deliveryTime = dueOffsetMs == 0 ? std::nullopt : std::optional<qint64>(kNow + dueOffsetMs);
        t.agreedDeliveryTime = agreedOffsetMs == 0 ? std::nullopt : std::optional<qint64>(kNow + agreedOffsetMs);
        const OrderGridTileTexts x = OrderGridTileTexts::of(t, kNow);
        QCOMPARE(x.deliveryType, deliveryType);
        QCOMPARE(x.dueRow.value_or("-"), due);
        QCOMPARE(x.agreedRow.value_or("-"), agreed);
        QCOMPARE(x.minutesLeft, minutes);
        QCOMPARE(x.minutesTone == OrderGridTileTexts::Tone::Good, minutesGood);
    }

    // Who, the badge, the total and the status colour.
    void tileHeadAndFoot_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("uber");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("statusGood");
        QTest::newRow("paid, with a customer") << true << false << "PAID" << "Ana Customer" << true;
        QTest::newRow("unpaid uber") << true << true << "UNPAID" << "Ana Customer" << false;
        QTest::newRow("table side without a customer") << false << false << "UNPAID" << "Tablside" << false;
    }
    void tileHeadAndFoot()
    {
        QFETCH(bool, customer);
        QFETCH(bool, uber);
        QFETCH(QString, status);
        QFETCH(QString, name);
        QFETCH(bool, statusGood);
        TicketsObject t = ticket("OOT-2");
        if (!customer) t.customer.reset();
        t.uber_order = uber;
        t.ticketStatus = status;
        t.surcharge = 10;  // of the ticket total
        const OrderGridTileTexts x = OrderGridTileTexts::of(t, kNow);
        QCOMPARE(x.name, name);
        QCOMPARE(x.uber, uber);
        QCOMPARE(x.total, QStringLiteral("$22.00"));
        QCOMPARE(x.status, status);
        QCOMPARE(x.statusTone == OrderGridTileTexts::Tone::Good, statusGood);
        // The tile shows them, the status in its colour.
        show({t}, "accepted");
        QCOMPARE(f->text("orderGrid.tile.OOT-2.name"), name);
        QCOMPARE(bool(f->find("orderGrid.tile.OOT-2.uber")), uber);
        QCOMPARE(f->text("orderGrid.tile.OOT-2.total"), QStringLiteral("$22.00"));
        const QColor ink = f->find<QLabel>("orderGrid.tile.OOT-2.status")->palette().color(QPalette::WindowText);
        QCOMPARE(ink, statusGood ? UiUtil::theme().success : UiUtil::theme().danger);
    }

    void tilesPerRow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perRow");
        QTest::newRow("narrower than a tile") << 200 << 1;
        QTest::newRow("one tile") << 649 << 1;
        QTest::newRow("two tiles") << 650 << 2;
        QTest::newRow("four") << 1280 << 4;
        QTest::newRow("five") << 1580 << 5;
        QTest::newRow("never more than five") << 2560 << 5;
    }
    void tilesPerRow()
    {
        QFETCH(int, width);
        QFETCH(int, perRow);
        QCOMPARE(OrderGridTileTexts::tilesPerRow(width), perRow);
    }

    // Seven tiles on a wide screen: four a row, each at least 300 wide and 150 high.
    void fullGrid()
    {
        QList<TicketsObject> tickets;
        for (int i = 1; i <= 7; ++i) tickets << ticket(QStringLiteral("OOT-%1").arg(i), i * 10);
        OrderGrid *grid = show(tickets, "accepted", 1400);
        QTRY_COMPARE(grid->tilesPerRow(), 4);
        auto *first = f->find("orderGrid.tile.OOT-1");
        auto *fifth = f->find("orderGrid.tile.OOT-5");
        QVERIFY(first && fifth);
        QCOMPARE(first->height(), 150);
        QVERIFY(first->width() >= 300);
        QCOMPARE(fifth->x(), first->x());
        QCOMPARE(fifth->y(), first->y() + 160);
        // A tap opens the selected-order pane for its ticket.
        QVERIFY(f->tap("orderGrid.tile.OOT-3"));
        QTRY_VERIFY(f->shown("orderPane"));
        QCOMPARE(f->text("orderPane.row.0"), QStringLiteral(":  OOT-3"));
    }

    void emptyGrid()
    {
        show({}, "rejected");
        QCOMPARE(f->text("orderGrid.empty.text"), QStringLiteral("You have no rejected order"));
        QVERIFY(!f->find("orderGrid.scroll"));
    }

    void screenshots_data() { themeColumns(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        f.reset();
        f = std::make_unique<Fixture>(Fixture::Dialogs::Scripted, dark);
        show({}, "pending");
        f->shoot("orderGrid-empty-" + themeOf(dark));
        QList<TicketsObject> tickets;
        for (int i = 1; i <= 6; ++i) {
            TicketsObject t = ticket(QStringLiteral("OOT-%1").arg(i), i * 20 - 50);
            if (i == 2) {
                t.uber_order = true;
                t.ticketStatus = QStringLiteral("UNPAID");
                t.deliveryType = QStringLiteral("ASAP");
                t.agreedDeliveryTime = kNow + 15 * kMinute;
            }
            if (i == 3) {
                t.customer.reset();
                t.ticketType = QStringLiteral("dining");
            }
            if (i == 4) t.customer->name = QStringLiteral("Bartholomew Longname-Fitzgerald the Third");
            tickets << t;
        }
        f->nav->removeRoute(f->nav->topRoute());
        show(tickets, "accepted");
        f->shoot("orderGrid-full-" + themeOf(dark));
    }
};

QTEST_MAIN(TestOrderGrid)
#include "tst_order_grid.moc"
