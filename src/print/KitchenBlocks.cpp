#include "print/KitchenBlocks.h"

#include "catalogue/ComboObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "platform/Clock.h"
#include "platform/Money.h"
#include "print/PrintController.h"
#include "print/ReceiptFormat.h"
#include "print/ReceiptText.h"
#include "print/SlipBuilder.h"
#include "sales/Totals.h"
#include "shell/LetterCase.h"
#include "shell/Pref.h"
#include "store/TableModelObject.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <cmath>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcKitchen, "kovra.print.kitchen")

namespace kitchen {

namespace {
// ESC a 1, sent raw before the bottom logo.
constexpr QByteArrayView kCentre("\x1b\x61\x01", 3);

QString valueText(double amount) { return QStringLiteral(": ") + ReceiptFormat::money(amount); }

double lineTotal(const OrderModel &l)
{
    double modifiers = 0;
    for (const ModifierModel &m : l.modifiers) modifiers += m.price * static_cast<double>(m.quantity);
    const double base = l.tempRate * l.count;
    return base - base * l.rateOfDiscount.value_or(0) / 100 + l.notePrice.value_or(0) + modifiers;
}

void moneyRow(SlipBuilder &slip, const QString &label, double amount, int a, int b, int c, int height, int width)
{
    const escpos::TextStyle s = style(false, Align::Left, height, width);
    slip.row({{a, label, s}, {b, valueText(amount), s}, {c, QString(), s}});
}
}  // namespace

escpos::TextStyle style(bool bold, Align align, int height, int width)
{
    escpos::TextStyle s;
    s.bold = bold;
    s.align = align;
    s.height = height;
    s.width = width;
    return s;
}

Sizes sizesOf(SlipBuilder &slip, const PrinterObject &p)
{
    Sizes s;
    s.deptH = slip.kotSize(p.departmentHeight);
    s.deptW = slip.kotSize(p.departmentWidth);
    s.catH = slip.kotSize(p.customerNameHeight);
    s.catW = slip.kotSize(p.customerNameWidth);
    s.itemH = slip.kotSize(p.itemHeight);
    s.itemW = slip.kotSize(p.itemWidth);
    s.subH = slip.kotSize(p.subItemHeight);
    s.subW = slip.kotSize(p.subItemWidth);
    return s;
}

QCoro::Task<TicketFacts> readFacts(DatabaseController &db, TicketsObject ticket, bool withPayments)
{
    TicketFacts facts;
    const std::optional<qint64> tableId = ticket.tableId;
    if (const std::optional<TableModelObject> table = co_await db.menu().getTableById(tableId)) {
        facts.tableName = table->name;
        facts.tableFound = true;
    }
    const std::optional<QString> customerId = ticket.customerId;
    facts.customer = co_await db.people().getCustomerById(customerId);
    const std::optional<qint64> createBy = ticket.createBy;
    if (createBy) facts.servedBy = co_await db.menu().getStaffById(createBy);
    const std::optional<qint64> payBy = ticket.payBy;
    if (payBy) facts.paidBy = co_await db.menu().getStaffById(payBy);
    if (withPayments) facts.payments = co_await db.tickets().getPaymentRecordByTicket(ticket.ticketId);
    co_return facts;
}

bool isOnline(const QString &t)
{
    return t == QLatin1String("ONLINE_DELIVERY") || t == QLatin1String("ONLINE_TAKE_AWAY") || t == QLatin1String("ONLINE_PICKUP");
}

bool isVoided(const OrderModel &line) { return line.voidItem == 1; }

bool inComboBatch(const OrderModel &line) { return line.comboBatch && !line.comboBatch->isEmpty(); }

QString displayName(const OrderModel &line, bool shortName)
{
    if (shortName && line.menu.shortName) return *line.menu.shortName;
    return line.menu.name;
}

QString comboName(DatabaseController &db, const std::optional<QString> &comboId)
{
    try {
        if (const std::optional<ComboObject> combo = db.menu().comboCoreSingle(comboId)) return combo->comboName;
    } catch (const std::invalid_argument &) {
        qCInfo(lcKitchen) << "a line's combo id is not a number; no combo name";
    }
    return QString();
}

QString timeText(qint64 epochMs)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(epochMs), QStringLiteral("hh:mm AP"));
}

QString dateTimeText(qint64 epochMs)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(epochMs), QStringLiteral("dd MMM, yyyy hh:mm AP"));
}

QString capitalised(const QString &text)
{
    QStringList words = text.split(u' ');
    for (QString &w : words)
        if (!w.isEmpty()) w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(u' ');
}

void logo(SlipBuilder &slip, const std::optional<QString> &base64, LogoForm form)
{
    if (base64 && !base64->isEmpty()) slip.logo(*base64, form);
}

void header(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket, bool pager)
{
    logo(slip, printer.topLogo, LogoForm::Kitchen);
    slip.text(printer.header, style(true, Align::Center, 2, 1));
    if (pager && ticket.pagerNo) {
        const QString &no = *ticket.pagerNo;
        const QString word = no.startsWith(u'T') ? QStringLiteral("Table")
                                                 : Pref::getPref(QStringLiteral("PAGER_ON_KIOSK_LABEL"), QStringLiteral("pager"));
        slip.text(word + u' ' + no, style(true, Align::Center, 3, 2));
    }
    if (Pref::getPrefBool(QStringLiteral("print_short_id"), true))
        slip.text(ticket.shortId.value_or(QString()), style(true, Align::Center, 3, 2));
    slip.rule();
}

void banner(SlipBuilder &slip, const TicketsObject &ticket, bool reprint)
{
    if (!reprint) return;
    const escpos::TextStyle s = style(true, Align::Center, 2, 1);
    if (ticket.ticketStatus == QLatin1String("VOID") && Pref::getPrefBool(QStringLiteral("PRINT_VOID_ORDER"), false)) {
        slip.text(QStringLiteral("***********"), s);
        slip.text(QStringLiteral("This Ticket is being Void"), s);
        slip.text(QStringLiteral("***********"), s);
    } else {
        slip.text(QStringLiteral("***REPRINT KOT***"), s);
    }
    slip.commands().emptyLines(1);
}

void paymentRow(SlipBuilder &slip, const TicketsObject &ticket, const Sizes &z)
{
    const escpos::TextStyle s = style(false, Align::Left, z.deptH, z.deptW);
    QString status = ticket.ticketStatus.value_or(QString());
    status.replace(QStringLiteral("HOLD"), QStringLiteral("Unpaid"));
    slip.row({{6, QStringLiteral("Payment - "), s}, {6, status, s}});
}

void priceTag(SlipBuilder &slip, const OrderLines &lines, const Sizes &z)
{
    if (!lines.empty() && lines.front().tag)
        slip.text(lines.front().tag->tagName, style(true, Align::Center, z.deptH, z.deptW));
}

void onlineAndTag(SlipBuilder &slip, const TicketsObject &ticket, const OrderLines &lines, const Sizes &z)
{
    const escpos::TextStyle centre = style(false, Align::Center, z.deptH, z.deptW);
    if (isOnline(ticket.ticketType)) {
        QString type = ticket.ticketType;
        slip.text(Utils::firstCharacterUpper(type.replace(u'_', u' ')), style(true, Align::Center, z.deptH, z.deptW));
        paymentRow(slip, ticket, z);
        slip.text(ticket.paymentType.value_or(QString()), centre);
        slip.rule();
        const QString deliveryType = ticket.deliveryType.value_or(QString());
        const bool scheduled = deliveryType == QLatin1String("SCHEDULED");
        escpos::TextStyle typeStyle = centre;
        typeStyle.reverse = scheduled;
        slip.text(deliveryType, typeStyle);
        const qint64 agreed = ticket.agreedDeliveryTime.value_or(0);
        if (agreed == 0) {
            const QDateTime at = QDateTime::fromMSecsSinceEpoch(ticket.deliveryTime.value_or(0));
            const QString date = scheduled ? QLocale::c().toString(at, QStringLiteral("dd-MM-yyyy")) : QString();
            escpos::TextStyle timeStyle = centre;
            timeStyle.underline = !scheduled;
            slip.text(date + u' ' + timeText(at.toMSecsSinceEpoch()), timeStyle);
        } else if (deliveryType == QLatin1String("ASAP")) {
            slip.text(timeText(agreed), centre);
        }
        slip.rule();
    }
    const qint64 buffer = ticket.kioskBufferTime.value_or(0);
    if (buffer != 0)
        slip.text(Pref::getPref(QStringLiteral("KIOSK_BUFFER_LABEL"), QStringLiteral("Aprox Ready Time@")) + timeText(buffer),
            centre);
    priceTag(slip, lines, z);
}

void upperBlocks(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket, const OrderLines &lines,
    const TicketFacts &facts, const Sizes &z, const TopForm &form)
{
    const bool departmentInBottom = Pref::getPrefBool(QStringLiteral("DEPARTMENT_NAME_IN_BOTTOM"), false);
    if (printer.orderTypeVisibility && !departmentInBottom) {
        const escpos::TextStyle dept = style(true, Align::Center, z.deptH, z.deptW);
        if (ticket.ticketType == QLatin1String("dining")) {
            slip.text((printer.departmentVisibility ? form.diningLabel : QString()) + facts.tableName, dept, 1);
            const escpos::TextStyle guests = style(true, Align::Left, 1, 1);
            slip.row({{4, QStringLiteral("Guests :"), guests},
                {4, ticket.guest ? QString::number(*ticket.guest) : QString(), guests}, {4, QString(), guests}});
        } else if (printer.departmentVisibility && !isOnline(ticket.ticketType)) {
            QString type = ticket.ticketType;
            type.replace(u'_', u' ');
            slip.text(form.camelCaseType ? Utils::camelCase(type) : type.toUpper(), dept, 1);
        }
    }
    if (Pref::getPrefBool(QStringLiteral("PAYMENT_STATUS_IN_KIOSK_PRINT"), false) && !isOnline(ticket.ticketType))
        paymentRow(slip, ticket, z);
    onlineAndTag(slip, ticket, lines, z);
    if (printer.customerDetailsVisibility && facts.customer) {
        const CustomerObject &c = *facts.customer;
        slip.text(c.name, style(true, form.nameAlign, 2, 2));
        const escpos::TextStyle big = style(false, Align::Left, 2, 2);
        if (!c.tel.isEmpty()) slip.text(c.tel, big);
        const QString &type = ticket.ticketType;
        const bool pickup = type == QLatin1String("ONLINE_TAKE_AWAY") || type == QLatin1String("ONLINE_PICKUP") || (type == QLatin1String("PICKUP") && !form.addressOnPickup);
        if (!pickup) {
            if (c.addressLine1 && !c.addressLine1->isEmpty()) slip.text(utils::filterString(*c.addressLine1), big);
            if (c.addressLine2 && !c.addressLine2->isEmpty()) slip.text(utils::filterString(*c.addressLine2), big);
            slip.rule();
        }
    }
}

void ticketFacts(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket,
    const TicketFacts &facts, const Sizes &z)
{
    const escpos::TextStyle small = style(true, Align::Left, 1, 1);
    if (printer.invoiceNumberVisibility) slip.text(QStringLiteral("Invoice No : ") + ticket.ticketId, small);
    if (printer.timeVisibility) slip.text(QStringLiteral("Date ") + dateTimeText(Clock::nowMs()), small);
    if (facts.servedBy)
        slip.text(QStringLiteral("Served By : ") + facts.servedBy->name + u' ' + Pref::getPref(QStringLiteral("termoinal_name"), QString()),
            small);
    if (facts.paidBy) slip.text(QStringLiteral("Paid By : ") + facts.paidBy->name + u' ', style(true, Align::Left, 2, 1));
    if (ticket.co_ref_note && !ticket.co_ref_note->isEmpty())
        slip.text(QStringLiteral("Notes :") + utils::filterString(*ticket.co_ref_note), style(true, Align::Left, z.subH, z.subW));
}

void totalItems(SlipBuilder &slip, const OrderLines &lines)
{
    if (!Pref::getPrefBool(QStringLiteral("ShowTotalNoOfItemsInKitchenPrint"), true)) return;
    double count = 0;
    for (const OrderModel &l : lines) count += l.count;
    slip.text(QStringLiteral("Total Items ") + QString::number(std::llround(count)), style(false, Align::Left, 2, 1));
}

double itemDiscount(const OrderLines &lines)
{
    double sum = 0;
    for (const OrderModel &l : lines) sum += l.rateOfDiscount.value_or(0) * l.tempRate * l.count / 100;
    return sum;
}

double ticketTotal(const TicketsObject &t)
{
    return t.subtotal - t.subtotal * t.discount / 100 + t.subtotal * t.gratuity / 100 + t.subtotal * t.surcharge / 100;
}

void cashBlock(SlipBuilder &slip, const TicketsObject &ticket, const OrderLines &lines, const TicketFacts &facts,
    const Sizes &z, Gst gst)
{
    // The money rows print double width where the item rows print double height.
    const int h = z.itemW, w = z.itemH;
    double total = 0;
    for (const OrderModel &l : lines) total += lineTotal(l);
    const double discount = itemDiscount(lines);
    if (!Money::isZero(ticket.subtotal)) moneyRow(slip, QStringLiteral("Subtotal"), total, 5, 5, 2, h, w);
    if (Money::greater(discount, 0)) moneyRow(slip, QStringLiteral("Item Discount"), discount, 4, 3, 5, h, w);
    if (!Money::isZero(ticket.gratuity))
        moneyRow(slip, QStringLiteral("Grativity"), ticket.subtotal / 100 * ticket.gratuity, 4, 3, 5, h, w);
    if (!Money::isZero(ticket.surcharge))
        moneyRow(slip, QStringLiteral("Surcharge"), ticket.subtotal / 100 * ticket.surcharge, 4, 3, 5, h, w);
    const double d = ticket.subtotal - ticket.subtotal * ticket.discount / 100;
    const bool five = gst == Gst::KitchenFive && Pref::getPrefBool(QStringLiteral("VARIABLE_TAX"), false);
    moneyRow(slip, QStringLiteral("GST"), five ? d / 100 * 5 : d * 3 / 23, 5, 5, 2, z.itemH, z.itemW);
    slip.commands().emptyLines(1);
    for (const PaymentRecordObject &p : facts.payments)
        slip.text(p.name + QStringLiteral(" : ") + ReceiptFormat::money(p.amount), style(true, Align::Left, h, w));
    slip.commands().emptyLines(1);
    slip.text(QStringLiteral("Total : ") + ReceiptFormat::money(ticketTotal(ticket)), style(false, Align::Left, h, w));
}

void bottomOrderType(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket,
    const TicketFacts &facts, const Sizes &z, bool departmentInBottom)
{
    if (!printer.orderTypeVisibility || !departmentInBottom) return;
    const escpos::TextStyle dept = style(true, Align::Center, z.deptH, z.deptW);
    if (ticket.ticketType == QLatin1String("dining")) {
        slip.text((printer.departmentVisibility ? QStringLiteral("DINING : ") : QString()) + facts.tableName, dept);
        slip.text(QStringLiteral("Guests :") + (ticket.guest ? QString::number(*ticket.guest) : QString()),
            style(true, Align::Center, 1, 1));
    } else if (printer.departmentVisibility) {
        slip.text(capitalised(ticket.ticketType), dept, 1);
    }
}

void bottomLogo(SlipBuilder &slip, const PrinterObject &printer, LogoForm form)
{
    if (!printer.bottomLogo || printer.bottomLogo->isEmpty()) return;
    slip.commands().raw(kCentre);
    slip.logo(*printer.bottomLogo, form);
}

void ending(SlipBuilder &slip, const PrinterObject &printer)
{
    if (!Pref::getPrefBool(QStringLiteral("NO_FOOTER_SPACING"), false)) slip.commands().feed(2);
    if (printer.beep.value_or(false)) slip.commands().append(PrintController::generateBEEP(printer, slip.commands()));
    slip.end();
}

}  // namespace kitchen
