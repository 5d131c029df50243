// The per-line kitchen tickets: a whole slip for every line routed to the
// printer, all slips one job. Settings the Part reads once per job are read
// before the first slip, the others at each slip.
#include "data/DatabaseController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "print/KitchenBlocks.h"
#include "print/KitchenReceipt.h"
#include "print/ReceiptFormat.h"
#include "print/ReceiptPrefs.h"
#include "print/ReceiptText.h"
#include "print/SlipBuilder.h"
#include "sales/Totals.h"
#include "shell/LetterCase.h"
#include "shell/Pref.h"

#include <QDateTime>
#include <stdexcept>

using escpos::Align;
using namespace kitchen;

namespace {
using receiptprefs::pref;

// hh:mm on the 12-hour clock, without AM or PM.
QString clock12(const QDateTime &at)
{
    const int hour = at.time().hour() % 12;
    return QStringLiteral("%1:%2").arg(hour == 0 ? 12 : hour, 2, 10, QChar(u'0')).arg(at.time().minute(), 2, 10, QChar(u'0'));
}

void onlineOrder(SlipBuilder &slip, const TicketsObject &ticket, const Sizes &z)
{
    const QString &type = ticket.ticketType;
    if (type != QLatin1String("ONLINE_DELIVERY") && type != QLatin1String("ONLINE_TAKE_AWAY") && type != QLatin1String("ONLINE_ORDER_NEW"))
        return;
    const escpos::TextStyle centre = style(false, Align::Center, z.deptH, z.deptW);
    slip.text(QStringLiteral("Online Order"), style(true, Align::Center, z.deptH, z.deptW));
    slip.text(QStringLiteral("Delivery Time : ") + clock12(QDateTime::fromMSecsSinceEpoch(ticket.deliveryTime.value_or(0))), centre);
    slip.text(QStringLiteral("Delivery Type : ") + ticket.deliveryType.value_or(QString()), centre);
    QString status = ticket.ticketStatus.value_or(QString());
    slip.text(QStringLiteral("Payment  : ") + status.replace(QStringLiteral("HOLD"), QStringLiteral("Unpaid")), centre);
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(ticket.createAt);
    slip.text(QStringLiteral("Created At  : ") + QStringLiteral("%1").arg(created.date().day(), 2, 10, QChar(u'0')) + u'@' + clock12(created),
        centre, 1);
}

void topOrderType(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket, const TicketFacts &facts,
    const Sizes &z)
{
    const escpos::TextStyle dept = style(true, Align::Center, z.deptH, z.deptW);
    if (ticket.ticketType == QLatin1String("dining")) {
        slip.text((printer.departmentVisibility ? QStringLiteral("DINING : ") : QString()) + facts.tableName, dept);
        slip.text(QStringLiteral("Guests :") + (ticket.guest ? QString::number(*ticket.guest) : QString()), dept);
    } else if (printer.departmentVisibility) {
        slip.text(capitalised(ticket.ticketType), dept, 1);
    }
}

void customer(SlipBuilder &slip, const TicketFacts &facts)
{
    if (facts.customer) {
        const CustomerObject &c = *facts.customer;
        slip.text(c.name, style(true, Align::Center, 2, 2));
        const escpos::TextStyle big = style(false, Align::Left, 2, 2);
        if (!c.tel.isEmpty()) slip.text(c.tel, big);
        if (c.addressLine1 && !c.addressLine1->isEmpty()) slip.text(utils::filterString(*c.addressLine1), big);
        if (c.addressLine2 && !c.addressLine2->isEmpty()) slip.text(utils::filterString(*c.addressLine2), big);
    }
    slip.rule();
}

void line(SlipBuilder &slip, DatabaseController &db, const OrderModel &l, const Sizes &z, bool shortName, bool cash)
{
    const escpos::TextStyle item = style(false, Align::Left, z.itemH, z.itemW);
    escpos::TextStyle name = item;
    name.reverse = isVoided(l);
    escpos::TextStyle price = item;
    price.align = Align::Right;
    slip.row({{2, ReceiptFormat::countText(l.count), item}, {7, Utils::printFomat(displayName(l, shortName)).trimmed(), name},
        {3, cash ? utils::fixed2(l.tempRate * l.count) : QString(), price}});
    const escpos::TextStyle sub = style(false, Align::Left, z.subH, z.subW);
    if (l.size) {
        escpos::TextStyle right = sub;
        right.align = Align::Right;
        slip.row({{2, QString(), sub}, {8, l.size->trimmed(), sub}, {2, QString(), right}});
    }
    if (l.kitchenNote) slip.text(QStringLiteral("     -> ") + utils::filterString(*l.kitchenNote), sub);
    if (l.comboId) slip.text(QStringLiteral("     -> ") + comboName(db, l.comboId), sub);
    for (const ModifierModel &m : l.modifiers)
        slip.row({{2, QString(), sub}, {10, QStringLiteral(" -> ") + m.name + KitchenReceipt::showMod(m), sub}});
    slip.commands().emptyLines(1);
    slip.rule();
}
}  // namespace

QCoro::Task<QByteArray> KitchenReceipt::groupedReceipt(PrinterObject printer, TicketsObject ticket, OrderLines lines,
    bool reprint)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("no store for the per-line kitchen tickets");
    const bool shortName = pref("SHORT_NAME_IN_KITCHENPRINT", false);
    const bool departmentInBottom = pref("DEPARTMENT_NAME_IN_BOTTOM", false);
    // One read of the store for the whole job: every slip shows the same ticket.
    const TicketFacts facts = co_await readFacts(*db, ticket, true);

    QByteArray job;
    for (const OrderModel &l : lines) {
        if (isVoided(l) && !pref("PRINT_VOID_ORDER", false)) continue;
        const bool cash = pref("KITCHENPRINTCASH", false);
        SlipBuilder slip(printer);
        const Sizes z = sizesOf(slip, printer);
        header(slip, printer, ticket, false);
        onlineOrder(slip, ticket, z);
        banner(slip, ticket, reprint);
        if (printer.orderTypeVisibility && !departmentInBottom) topOrderType(slip, printer, ticket, facts, z);
        priceTag(slip, lines, z);
        if (printer.customerDetailsVisibility) customer(slip, facts);
        ticketFacts(slip, printer, ticket, facts, z);
        slip.rule();

        line(slip, *db, l, z, shortName, cash);

        totalItems(slip, lines);
        if (cash) cashBlock(slip, ticket, lines, facts, z, Gst::ThreeTwentyThirds);
        slip.rule();
        slip.text(printer.footer, style(false, Align::Center, z.subH, z.subW));
        if (printer.barCodeVisibility) slip.ticketBarcode(ticket.ticketId);
        bottomOrderType(slip, printer, ticket, facts, z, departmentInBottom);
        bottomLogo(slip, printer, LogoForm::KitchenBanner);
        ending(slip, printer);
        job += slip.take();
    }
    co_return job;
}
