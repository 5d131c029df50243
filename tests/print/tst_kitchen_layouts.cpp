// The three kitchen layouts read back from their bytes: the blocks each
// prints, in order, for the cases that tell them apart.
#include "KitchenFixture.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "SlipChecks.h"
#include "catalogue/ComboObject.h"
#include "print/KitchenReceipt.h"
#include "print/PaperWidth.h"
#include "sales/CustomerObject.h"
#include "sales/PaymentRecordObject.h"
#include "shell/Pref.h"
#include "support/EscPosDecoder.h"

namespace {
void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }

OrderModel line(qint64 product, const QString &name, qint64 category, double count = 1, double price = 3.5)
{
    OrderModel l;
    l.id = QString::number(product);
    l.menu.id = product;
    l.menu.name = name;
    l.menu.categoryId = category;
    l.count = count;
    l.tempRate = price;
    return l;
}
}  // namespace

class TestKitchenLayouts : public QObject {
    Q_OBJECT
    std::unique_ptr<KitchenFixture> f;

    // The case's ticket, lines and printer.
    void scenario(const QString &name, PrinterObject &printer, TicketsObject &ticket, OrderLines &lines)
    {
        lines = {line(10, "Burger", 1, 2), line(20, "Beer", 2)};
        if (name == "void ticket") ticket.ticketStatus = "VOID";
        if (name == "pager") ticket.pagerNo = "T12";
        if (name == "scheduled" || name == "asap") {
            ticket.ticketType = "ONLINE_DELIVERY";
            ticket.deliveryType = name == "scheduled" ? "SCHEDULED" : "ASAP";
            ticket.agreedDeliveryTime = 0;
            ticket.deliveryTime = QDateTime(QDate(2024, 3, 5), QTime(19, 30)).toMSecsSinceEpoch();
        }
        if (name == "combos") {
            for (const auto &[id, n] : QList<QPair<qint64, QString>>{{1, "Lunch A"}, {2, "Lunch B"}}) {
                ComboObject c;
                c.comboId = id;
                c.comboName = n;
                testBoxes(f->db).comboCore->put(c);
            }
            OrderModel a1 = line(10, "Burger", 1), a2 = line(20, "Beer", 2), b1 = line(11, "Steak", 1);
            a1.comboId = a2.comboId = "1";
            a1.comboBatch = a2.comboBatch = "b1";
            b1.comboId = "2";
            b1.comboBatch = "b2";
            lines = {a1, a2, b1, line(30, "Cake", 3)};
        }
        if (name == "details") {
            OrderModel l = line(10, "Burger", 1, 1.5);
            l.size = "  Large ";
            l.kitchenNote = "no salt!";
            l.modifiers = {ModifierModel{1, 2, std::nullopt, "Cheese", 0.5, std::nullopt}};
            lines = {l};
        }
        if (name == "voided") lines[1].voidItem = 1;
        if (name == "grouped stray") lines.push_back(line(40, "Soup", 77));
        if (name == "coffees") {
            OrderModel c = line(50, "Coffee", 2, 2);
            c.modifiers = {ModifierModel{2, 1, std::nullopt, "Oat milk", 0.5, std::nullopt}};
            lines = {c};
        }
        if (name == "takeout") ticket.ticketType = "takeout";
        if (name == "zero") ticket.subtotal = 0;
        if (name == "three slips") lines = {line(10, "Burger", 1), line(20, "Beer", 2, 2), line(30, "Cake", 3)};
        if (name == "swapped") {
            printer.itemHeight = "2";
            PaymentRecordObject p;
            p.name = "Cash";
            p.amount = 20;
            p.ticketId = "K1";
            testBoxes(f->db).paymentRecord->put(p);
        }
    }

    // "kitchen", "priced" or "perLine", as the print controller would pick it.
    static QByteArray render(const QString &layout, const PrinterObject &printer, const TicketsObject &ticket,
        const OrderLines &lines, bool reprint)
    {
        if (layout == "kitchen") {
            KitchenReceipt::Groups groups;
            for (const OrderModel &l : lines) groups[l.menu.categoryId.value_or(0)].push_back(l);
            return runTask(KitchenReceipt::getKitchenReceipt(printer, ticket, lines, reprint, groups));
        }
        if (layout == "priced") return runTask(KitchenReceipt::getKitchenBillReceipt(printer, ticket, lines, reprint));
        return runTask(KitchenReceipt::groupedReceipt(printer, ticket, lines, reprint));
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<KitchenFixture>();
        PaperWidth::resetForTest();
    }
    void cleanup() { f.reset(); }

    void layouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("settings");  // KEY=value
        QTest::addColumn<bool>("reprint");
        QTest::addColumn<QStringList>("expected");  // in this order
        QTest::addColumn<QStringList>("absent");
        const QStringList none;
        QTest::newRow("DINE IN at the top") << "kitchen" << "" << none << false << QStringList{"#A12", "DINE IN : 5", "Guests :", "2X", "Burger", "Total Items 3"} << QStringList{"REPRINT", "DINING"};
        QTest::newRow("DINING at the bottom") << "kitchen" << "" << QStringList{"DEPARTMENT_NAME_IN_BOTTOM=true"} << false << QStringList{"Burger", "Total Items", "DINING : 5", "Guests :3"} << QStringList{"DINE IN"};
        QTest::newRow("reprint") << "kitchen" << "" << none << true << QStringList{"***REPRINT KOT***", "Burger"} << QStringList{"Void"};
        QTest::newRow("void banner") << "kitchen" << "void ticket" << QStringList{"PRINT_VOID_ORDER=true"} << true << QStringList{"***********", "This Ticket is being Void", "***********"} << QStringList{"REPRINT"};
        QTest::newRow("void ticket without PRINT_VOID_ORDER") << "kitchen" << "void ticket" << none << true << QStringList{"***REPRINT KOT***"} << QStringList{"Void"};
        QTest::newRow("Table T12") << "kitchen" << "pager" << QStringList{"PAGER_ON_KIOSK_LABEL=Buzzer"} << false << QStringList{"Table T12", "#A12"} << QStringList{"Buzzer"};
        QTest::newRow("SCHEDULED") << "kitchen" << "scheduled" << none << false << QStringList{"ONLINE DELIVERY", "SCHEDULED", "05-03-2024 07:30 PM"} << QStringList{"DINE IN"};
        QTest::newRow("ASAP") << "kitchen" << "asap" << none << false << QStringList{"ASAP", "07:30 PM"} << QStringList{"05-03-2024"};
        QTest::newRow("two combos then a plain line") << "kitchen" << "combos" << none << false << QStringList{"*Lunch A", "Burger", "Beer", "------", "*Lunch B", "Steak", "------", "Cake"} << none;
        QTest::newRow("SUB_CATEGORY_PRINT") << "kitchen" << "" << QStringList{"SUB_CATEGORY_PRINT=true"} << false << QStringList{"------", "Grill", "Burger", "------", "Bar", "Beer"} << none;
        QTest::newRow("1.50X, Large, -> no salt, x 2") << "kitchen" << "details" << none << false << QStringList{"1.50X", "Large", "-> no salt", " -> Cheese x 2"} << none;
        QTest::newRow("KITCHENPRINTCASH with a voided line") << "kitchen" << "voided" << QStringList{"KITCHENPRINTCASH=true"} << false << QStringList{"7.00", "Total Items 3", "Subtotal", ": $10.50", "GST", ": $13.04", "Total : $100.00"} << QStringList{"Beer"};
        QTest::newRow("GST 5.00 with VARIABLE_TAX") << "kitchen" << "" << QStringList{"KITCHENPRINTCASH=true", "VARIABLE_TAX=true"} << false << QStringList{"GST", ": $5.00"} << QStringList{"13.04"};
        QTest::newRow("grouped, mended stray line") << "kitchen" << "grouped stray" << QStringList{"GROUP_CATEGORY=true"} << false << QStringList{"Grill", "Burger", "Bar", "Beer", "Soup", "Total Items 4"} << none;
        QTest::newRow("priced DINING") << "priced" << "" << none << false << QStringList{"DINING : 5", "Guests :", "$7.00", "Subtotal", "GST", "Total : "} << QStringList{"DINE IN"};
        QTest::newRow("priced takeout") << "priced" << "takeout" << none << false << QStringList{"takeout"} << QStringList{"TAKEOUT"};
        QTest::newRow("priced 2X and Oat milk") << "priced" << "coffees" << none << false << QStringList{"2X", "Coffee", "$7.00", " -> Oat milk  $0.50"} << none;
        QTest::newRow("priced subtotal 0") << "priced" << "zero" << none << false << QStringList{"GST", ": $0.00", "Total : $0.00"} << QStringList{"Subtotal"};
        QTest::newRow("per line: voided gets no slip") << "perLine" << "voided" << none << false << QStringList{"Burger", "Total Items 3"} << QStringList{"Beer"};
        QTest::newRow("per line: DEPARTMENT_NAME_IN_BOTTOM") << "perLine" << "" << QStringList{"DEPARTMENT_NAME_IN_BOTTOM=true"} << false << QStringList{"Burger", "DINING : 5", "Guests :3", "Beer", "DINING : 5"} << none;
        QTest::newRow("per line: GST 3/23 with VARIABLE_TAX") << "perLine" << "" << QStringList{"KITCHENPRINTCASH=true", "VARIABLE_TAX=true"} << false << QStringList{"Burger", ": $13.04", "Beer", ": $13.04"} << QStringList{"5.00"};
    }
    void layouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, scenario);
        QFETCH(QStringList, settings);
        QFETCH(bool, reprint);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        for (const QString &s : settings) setText(s.section('=', 0, 0), s.section('=', 1));
        for (const QString &s : settings)
            if (s.endsWith("=true")) QCoro::waitFor(Pref::setPrefBool(s.section('=', 0, 0), true));
        PrinterObject printer = f->addKitchenPrinter("Grill;-;K", 1);
        TicketsObject ticket = *runTask(f->db->tickets().getTicketById("K1"));
        OrderLines lines;
        this->scenario(scenario, printer, ticket, lines);
        const QByteArray bytes = render(layout, printer, ticket, lines, reprint);
        KOVRA_DECODE(slip, bytes, 558);
        saveSlip(bytes, slip, QString("kitchen-%1-%2").arg(layout, QTest::currentDataTag()).replace(' ', '_'));
        const QStringList grids = slip.grids();
        QString missing;
        QVERIFY2(inOrder(grids, expected, &missing), qPrintable(missing + " not found in order in:\n" + grids.join('\n')));
        for (const QString &a : absent) QVERIFY2(!grids.join('\n').contains(a), qPrintable(a));
    }

    // Every size the printer form offers keeps each layout's rows in their
    // columns on the paper.
    void sizesLineUp_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("sizes");  // field=value
        for (const QString layout : {"kitchen", "priced", "perLine"}) {
            QTest::addRow("%s, Product-W 2", qPrintable(layout)) << layout << QStringList{"itemWidth=2"};
            QTest::addRow("%s, Product 2x2", qPrintable(layout)) << layout << QStringList{"itemWidth=2", "itemHeight=2"};
            QTest::addRow("%s, everything 2", qPrintable(layout))
                << layout << QStringList{"itemWidth=2", "itemHeight=2", "subItemWidth=2", "subItemHeight=2", "departmentWidth=2",
                               "departmentHeight=2", "customerNameWidth=2", "customerNameHeight=2"};
        }
    }
    void sizesLineUp()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, sizes);
        QCoro::waitFor(Pref::setPrefBool("KITCHENPRINTCASH", true));
        PrinterObject printer = f->addKitchenPrinter("Grill;-;K", 1);
        for (const QString &s : sizes) {
            const QString field = s.section('=', 0, 0), value = s.section('=', 1);
            for (auto [name, member] : std::initializer_list<std::pair<const char *, QString PrinterObject::*>>{
                     {"itemWidth", &PrinterObject::itemWidth}, {"itemHeight", &PrinterObject::itemHeight},
                     {"subItemWidth", &PrinterObject::subItemWidth}, {"subItemHeight", &PrinterObject::subItemHeight},
                     {"departmentWidth", &PrinterObject::departmentWidth}, {"departmentHeight", &PrinterObject::departmentHeight},
                     {"customerNameWidth", &PrinterObject::customerNameWidth}, {"customerNameHeight", &PrinterObject::customerNameHeight}})
                if (field == QLatin1String(name)) printer.*member = value;
        }
        TicketsObject ticket = *runTask(f->db->tickets().getTicketById("K1"));
        OrderLines lines;
        scenario("", printer, ticket, lines);
        lines.push_back(line(30, "Cake", 3, 12, 12.25));
        const QByteArray bytes = render(layout, printer, ticket, lines, false);
        KOVRA_DECODE(slip, bytes, 558);
        saveSlip(bytes, slip, QString("kitchen-sizes-%1").arg(QTest::currentDataTag()).replace(' ', '_').remove(','));
        const QString off = misaligned(slip);
        QVERIFY2(off.isEmpty(), qPrintable(off + "\n" + slip.grids().join('\n')));
    }

    void perLineSlipsShareTheTotal()
    {
        PrinterObject printer = f->addKitchenPrinter("Grill;-;K", 1);
        TicketsObject ticket = *runTask(f->db->tickets().getTicketById("K1"));
        OrderLines lines;
        scenario("three slips", printer, ticket, lines);
        const QByteArray bytes = runTask(KitchenReceipt::groupedReceipt(printer, ticket, lines, false));
        KOVRA_DECODE(slip, bytes, 558);
        QCOMPARE(slip.eventsOf(DecodedEvent::Cut).size(), qsizetype(3));
        QCOMPARE(slip.grids().filter("Total Items 4").size(), qsizetype(3));
    }

    void swappedSizes()
    {
        setText("KITCHENPRINTCASH", "");
        QCoro::waitFor(Pref::setPrefBool("KITCHENPRINTCASH", true));
        PrinterObject printer = f->addKitchenPrinter("Grill;-;K", 1);
        TicketsObject ticket = *runTask(f->db->tickets().getTicketById("K1"));
        OrderLines lines;
        scenario("swapped", printer, ticket, lines);
        const QByteArray bytes = runTask(KitchenReceipt::getKitchenReceipt(printer, ticket, lines, false, {}));
        KOVRA_DECODE(slip, bytes, 558);
        const auto spanOf = [&](const QString &text) {
            for (const DecodedLine &l : slip.lines)
                for (const DecodedSpan &s : l.spans)
                    if (s.text.contains(text)) return s;
            return DecodedSpan{};
        };
        QCOMPARE(spanOf("Burger").height, 2);
        QCOMPARE(spanOf("GST").height, 2);
        QCOMPARE(spanOf("Subtotal").width, 2);
        QCOMPARE(spanOf("Cash : $20.00").width, 2);
        QCOMPARE(spanOf("Total : ").width, 2);
        QCOMPARE(spanOf("Subtotal").height, 1);
    }
};

QTEST_MAIN(TestKitchenLayouts)
#include "tst_kitchen_layouts.moc"
