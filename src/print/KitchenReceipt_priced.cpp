// The priced kitchen ticket: the kitchen ticket with every line priced and
// the ticket's totals always, without grouping, sorting or combo headings.
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "print/KitchenBlocks.h"
#include "print/KitchenReceipt.h"
#include "print/ReceiptFormat.h"
#include "print/SlipBuilder.h"
#include "shell/LetterCase.h"
#include "shell/Pref.h"
#include "shell/ReceiptText.h"

#include <QLoggingCategory>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcKitchen)

using escpos::Align;
using namespace kitchen;

namespace {
bool pref(const char *key, bool fallback) { return Pref::getPrefBool(QString::fromLatin1(key), fallback); }

void totalsRow(SlipBuilder &slip, const QString &label, double amount, const Sizes &z)
{
    const escpos::TextStyle s = style(false, Align::Left, z.itemH, z.itemW);
    slip.row({{5, label, s}, {5, QStringLiteral(": ") + ReceiptFormat::money(amount), s}, {2, QString(), s}});
}
}  // namespace

QCoro::Task<QByteArray> KitchenReceipt::getKitchenBillReceipt(PrinterObject printer, TicketsObject ticket,
    OrderLines lines, bool reprint)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("no store for the priced kitchen ticket");
    const bool shortName = pref("SHORT_NAME_IN_KITCHENPRINT", false);
    const bool departmentInBottom = pref("DEPARTMENT_NAME_IN_BOTTOM", false);
    const bool printVoid = pref("PRINT_VOID_ORDER", false);
    const TicketFacts facts = co_await readFacts(*db, ticket, true);

    SlipBuilder slip(printer, escpos::EscPosBuilder::kKitchenGap);
    const Sizes z = sizesOf(slip, printer);
    const escpos::TextStyle dept = style(true, Align::Center, z.deptH, z.deptW);
    header(slip, printer, ticket, false);
    banner(slip, ticket, reprint);

    if (printer.orderTypeVisibility && !departmentInBottom) {
        if (ticket.ticketType == QLatin1String("dining")) {
            slip.text((printer.departmentVisibility ? QStringLiteral("DINING : ") : QString()) + facts.tableName, dept, 1);
            const escpos::TextStyle guests = style(true, Align::Left, 1, 1);
            slip.row({{4, QStringLiteral("Guests :"), guests},
                {4, ticket.guest ? QString::number(*ticket.guest) : QString(), guests}, {4, QString(), guests}});
        } else if (printer.departmentVisibility && !isOnline(ticket.ticketType)) {
            QString type = ticket.ticketType;
            slip.text(Utils::camelCase(type.replace(u'_', u' ')), dept, 1);
        }
    }
    if (pref("PAYMENT_STATUS_IN_KIOSK_PRINT", false) && !isOnline(ticket.ticketType)) paymentRow(slip, ticket, z);
    onlineAndTag(slip, ticket, lines, z);
    if (printer.customerDetailsVisibility && facts.customer) {
        const CustomerObject &c = *facts.customer;
        slip.text(c.name, style(true, Align::Left, 2, 2));
        const escpos::TextStyle big = style(false, Align::Left, 2, 2);
        if (!c.tel.isEmpty()) slip.text(c.tel, big);
        const QString &type = ticket.ticketType;
        if (type != QLatin1String("ONLINE_TAKE_AWAY") && type != QLatin1String("ONLINE_PICKUP")) {
            if (c.addressLine1 && !c.addressLine1->isEmpty()) slip.text(utils::filterString(*c.addressLine1), big);
            if (c.addressLine2 && !c.addressLine2->isEmpty()) slip.text(utils::filterString(*c.addressLine2), big);
            slip.rule();
        }
    }
    ticketFacts(slip, printer, ticket, facts, z);
    slip.rule();

    const escpos::TextStyle item = style(false, Align::Left, z.itemH, z.itemW);
    const escpos::TextStyle sub = style(false, Align::Left, z.subH, z.subW);
    for (const OrderModel &l : lines) {
        if (isVoided(l) && !printVoid) continue;
        escpos::TextStyle name = item;
        name.reverse = isVoided(l);
        escpos::TextStyle price = item;
        price.align = Align::Right;
        slip.row({{2, ReceiptFormat::countText(l.count), item},
            {7, Utils::printFomat(displayName(l, shortName)).trimmed(), name},
            {3, ReceiptFormat::money(l.tempRate * l.count), price}});
        if (l.size) {
            escpos::TextStyle right = sub;
            right.align = Align::Right;
            slip.row({{2, QString(), sub}, {8, l.size->trimmed(), sub}, {2, QString(), right}});
        }
        if (l.kitchenNote) slip.text(QStringLiteral("     -> ") + utils::filterString(*l.kitchenNote), sub);
        if (l.comboId) slip.text(QStringLiteral("     -> ") + comboName(*db, l.comboId), sub);
        for (const ModifierModel &m : l.modifiers)
            slip.row({{2, QString(), sub},
                {10, QStringLiteral(" -> ") + m.name + showMod(m) + QStringLiteral("  ") + ReceiptFormat::money(m.price), sub}});
        slip.commands().emptyLines(1);
    }

    slip.rule();
    totalItems(slip, lines);
    if (!Money::isZero(ticket.subtotal)) totalsRow(slip, QStringLiteral("Subtotal"), ticket.subtotal, z);
    const double discount = itemDiscount(lines);
    if (Money::greater(discount, 0)) totalsRow(slip, QStringLiteral("Item Discount"), discount, z);
    if (!Money::isZero(ticket.gratuity)) totalsRow(slip, QStringLiteral("Grativity"), ticket.subtotal / 100 * ticket.gratuity, z);
    if (!Money::isZero(ticket.surcharge)) totalsRow(slip, QStringLiteral("Surcharge"), ticket.subtotal / 100 * ticket.surcharge, z);
    // A "TAX_PERCENT" that is not a number gives no tax to print, not a made-up one.
    if (const std::optional<double> gst = ReceiptFormat::printedGst(ticket.subtotal, ticket.discount))
        totalsRow(slip, QStringLiteral("GST"), *gst, z);
    else
        qCWarning(lcKitchen) << "TAX_PERCENT is not a number; the priced kitchen ticket prints no GST";
    slip.commands().emptyLines(1);
    for (const PaymentRecordObject &p : facts.payments)
        slip.text(p.name + QStringLiteral(" : ") + ReceiptFormat::money(p.amount), style(true, Align::Left, z.itemH, z.itemW));
    slip.commands().emptyLines(1);
    slip.text(QStringLiteral("Total : ") + ReceiptFormat::money(ticketTotal(ticket)), item);

    slip.rule();
    slip.text(printer.footer, style(false, Align::Center, z.subH, z.subW));
    if (printer.barCodeVisibility) slip.ticketBarcode(ticket.ticketId);
    bottomLogo(slip, printer, LogoForm::Kitchen);
    bottomOrderType(slip, printer, ticket, facts, z, departmentInBottom);
    ending(slip, printer);
    co_return slip.take();
}
