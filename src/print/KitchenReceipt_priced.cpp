// The priced kitchen ticket: the kitchen ticket with every line priced and
// the ticket's totals always, without grouping, sorting or combo headings.
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "print/KitchenBlocks.h"
#include "print/KitchenReceipt.h"
#include "print/ReceiptFormat.h"
#include "print/ReceiptPrefs.h"
#include "print/ReceiptText.h"
#include "print/SlipBuilder.h"
#include "shell/LetterCase.h"
#include "shell/Pref.h"

#include <QLoggingCategory>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcKitchen)

using escpos::Align;
using namespace kitchen;

namespace {
using receiptprefs::pref;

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
    header(slip, printer, ticket, false);
    banner(slip, ticket, reprint);

    TopForm form;
    form.diningLabel = QStringLiteral("DINING : ");
    form.camelCaseType = true;
    form.nameAlign = Align::Left;
    form.addressOnPickup = true;
    upperBlocks(slip, printer, ticket, lines, facts, z, form);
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
