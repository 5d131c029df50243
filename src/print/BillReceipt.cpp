#include "print/BillReceipt.h"
#include "print/ReceiptPrefs.h"

#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "print/FontSize.h"
#include "print/KitchenBlocks.h"
#include "print/PrintController.h"
#include "print/PrintError.h"
#include "print/ReceiptFormat.h"
#include "print/SlipBuilder.h"
#include "sales/ProcessedOrderModel.h"
#include "sales/Totals.h"
#include "shell/DatePattern.h"
#include "shell/Pref.h"

#include <QHash>
#include <QLoggingCategory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcBill, "kovra.print.bill")

using escpos::Align;
using kitchen::style;

namespace {
using receiptprefs::pref;

bool present(const std::optional<QString> &text) { return text && !text->isEmpty(); }

double discountOf(const OrderModel &l) { return l.rateOfDiscount.value_or(0) * l.tempRate * l.count / 100; }

// The printed Subtotal: every line (voided ones too) before its line discount
// when no combo part carries one; notes and modifiers included.
double printedSubtotal(const OrderLines &lines, double itemDiscounts)
{
    double sum = itemDiscounts;
    for (const OrderModel &l : lines) {
        double modifiers = 0;
        for (const ModifierModel &m : l.modifiers) modifiers += m.price * static_cast<double>(m.quantity);
        sum += l.tempRate * l.count - l.rateOfDiscount.value_or(0) * l.tempRate * l.count / 100 + l.notePrice.value_or(0) + modifiers;
    }
    return sum;
}

struct Layout {
    SlipBuilder &slip;
    const PrinterObject &printer;
    const TicketsObject &ticket;
    const kitchen::TicketFacts &facts;
    BillReceipt::Sizes z;

    escpos::TextStyle normal(bool bold, Align align) const { return style(bold, align, z.normal, z.normalWidth); }
    escpos::TextStyle wide(bool bold, Align align) const { return style(bold, align, z.normal, z.wide); }

    void header()
    {
        kitchen::logo(slip, printer.topLogo, LogoForm::Bill);
        const escpos::TextStyle title = normal(true, Align::Center);
        const escpos::TextStyle fact = normal(true, Align::Left);
        slip.text(printer.header, title);
        slip.rule();
        if (printer.customerDetailsVisibility && facts.customer) {
            const CustomerObject &c = *facts.customer;
            slip.text(c.name, title);
            if (present(c.addressLine1)) slip.text(*c.addressLine1, title);
            if (present(c.addressLine2)) slip.text(*c.addressLine2, title);
            slip.text(c.tel, title);
            slip.rule();
        }
        if (printer.orderTypeVisibility) {
            if (ticket.ticketType == QLatin1String("dining")) {
                if (facts.tableFound) {
                    const QString guests = ticket.guest ? QString::number(*ticket.guest) : QString();
                    slip.text(facts.tableName + QStringLiteral(" , ") + guests + QStringLiteral(" Guests"), fact);
                }
            } else {
                slip.text(QStringLiteral("Order Type : ") + kitchen::capitalised(ticket.ticketType), fact);
            }
        }
        if (printer.invoiceNumberVisibility) slip.text(QStringLiteral("Invoice No : ") + ticket.ticketId, fact);
        if (printer.timeVisibility)
            slip.text(QStringLiteral("Date ") + DatePattern::format(ticket.createAt, u"dd MMM, yyyy hh:mm a"), fact);
        if (ticket.createBy && facts.servedBy) slip.text(QStringLiteral("Created By : ") + facts.servedBy->name, fact);
        if (ticket.ticketStatus == QLatin1String("VOID") && present(ticket.voidReason))
            slip.text(QStringLiteral("This ticket is void due to  : ") + *ticket.voidReason + u' ', fact);
        if (ticket.payBy && facts.paidBy) slip.text(QStringLiteral("Paid By : ") + facts.paidBy->name, fact);
        if (ticket.pagerNo) {
            const QString &no = *ticket.pagerNo;
            const QString word = no.startsWith(u'T') ? QStringLiteral("Table")
                                                     : Pref::getPref(QStringLiteral("PAGER_ON_KIOSK_LABEL"), QStringLiteral("Pager"));
            slip.text(word + QStringLiteral(" : ") + no, style(true, Align::Center, 3, 2));
        }
        slip.commands().emptyLines(1);
        if (pref("print_short_id", true)) {
            slip.text(QStringLiteral("Order no"), wide(false, Align::Center));
            slip.text(ticket.shortId.value_or(QString()).trimmed(), orderNumberStyle());
        }
        const qint64 buffer = ticket.kioskBufferTime.value_or(0);
        if (buffer != 0) {
            const QString label = Pref::getPref(QStringLiteral("KIOSK_BUFFER_LABEL"), QStringLiteral("Aprox Ready Time@"));
            slip.text(label + u'\n' + DatePattern::format(buffer, u"hh:mm aa"),
                style(false, Align::Center, slip.kotSize(printer.departmentHeight), slip.kotSize(printer.departmentWidth)));
        }
        slip.commands().emptyLines(1);
    }

    escpos::TextStyle orderNumberStyle() const
    {
        if (ticket.ticketId.contains(QLatin1String("kiosk"))) return style(false, Align::Center, 3, 2);
        if (pref("ULTRA_BIG_ORDER_PRINT", false)) return style(false, Align::Center, 5, 4);
        if (pref("VERY_BIG_ORDER_PRINT", false)) return style(false, Align::Center, 4, 3);
        if (pref("BIG_ORDER_PRINT", false)) return style(false, Align::Center, 3, 2);
        return wide(false, Align::Center);
    }

    void items(const OrderLines &lines, DatabaseController &db)
    {
        const escpos::TextStyle left = normal(false, Align::Left);
        const escpos::TextStyle right = normal(false, Align::Right);
        const escpos::TextStyle centre = normal(false, Align::Center);
        slip.row({{2, QStringLiteral("Qty "), left}, {5, QStringLiteral("Item "), left}, {3, QStringLiteral("Unit Price"), right},
            {2, QStringLiteral("Amt"), right}});
        slip.rule();
        QHash<QString, QString> comboNames;
        std::optional<QString> openBatch;
        const bool skipVoided = pref("DoNotPrintVoidOrderInReceipt", true);
        for (const OrderModel &l : lines) {
            const bool voided = kitchen::isVoided(l);
            if (voided && skipVoided) continue;
            const bool part = kitchen::inComboBatch(l);
            if (l.comboId) {
                if (!openBatch || openBatch != l.comboBatch) {
                    if (openBatch) slip.rule();
                    auto name = comboNames.constFind(*l.comboId);
                    if (name == comboNames.constEnd()) name = comboNames.insert(*l.comboId, kitchen::comboName(db, l.comboId));
                    const QString price = l.comboCombinedPrice ? utils::fixed2(*l.comboCombinedPrice) : QString();
                    slip.row({{6, u'*' + *name, left}, {6, price, right}});
                    // A combo line without a batch leaves none open: the next one heads its own.
                    openBatch = l.comboBatch;
                }
            } else if (openBatch) {
                slip.rule();
                openBatch.reset();
            }
            QString description = (l.size ? l.menu.name + u'-' + *l.size : l.menu.name).trimmed();
            if (voided) description += QStringLiteral("(Canceled)");
            escpos::TextStyle described = left;
            described.reverse = voided;
            const auto price = [&](double value) {
                if (part) return QString();
                return voided ? u'-' + utils::fixed2(value) : utils::fixed2(value);
            };
            const QString unit = price(l.tempRate);
            const QString amount = price(l.count * l.tempRate);
            slip.row({{2, ReceiptFormat::countNumber(l.count), left}, {6, description, described}, {2, unit, right},
                {2, amount, right}});
            optionalRow([&] {
                if (l.rateOfDiscount.value_or(0) > 0 && !part)
                    slip.row({{2, QStringLiteral(" "), left}, {6, QStringLiteral("Discount"), left},
                        {2, u'-' + utils::fixed2(discountOf(l)), right}, {2, QStringLiteral(" "), right}});
            });
            optionalRow([&] {
                if (l.kitchenNote)
                    slip.row({{2, QStringLiteral(" "), left}, {6, QStringLiteral("+ ") + *l.kitchenNote, left},
                        {2, QStringLiteral(" "), centre}, {2, utils::fixed2(l.notePrice.value_or(0)), right}});
            });
            for (const ModifierModel &m : l.modifiers)
                slip.row({{2, QStringLiteral(" "), left},
                    {6, QStringLiteral("+ ") + m.name + QStringLiteral(" x ") + QString::number(m.quantity), left},
                    {2, QStringLiteral(" "), right}, {2, utils::fixed2(m.price), right}});
        }
        slip.rule();
    }

    // The discount and note rows, and the ticket note, are left out alone when they cannot be built.
    template <class Build>
    void optionalRow(Build build)
    {
        try {
            build();
        } catch (const PrintError &e) {
            qCInfo(lcBill) << "a bill row left out:" << e.what();
        }
    }

    void key(const QString &name, double amount) { BillReceipt::generateKeyValue(slip, name, ReceiptFormat::money(amount), printer); }

    void totals(const OrderLines &lines, double total, double gst, double itemDiscounts)
    {
        const double subtotal = ticket.subtotal;
        if (!Money::isZero(subtotal)) key(QStringLiteral("Subtotal"), printedSubtotal(lines, itemDiscounts));
        if (!Money::isZero(ticket.discount)) key(QStringLiteral("Discount"), subtotal / 100 * ticket.discount);
        if (present(ticket.discountReason)) {
            // The reason always takes the plain text path.
            const escpos::Column reason{12, QStringLiteral("Discount Reason : ") + *ticket.discountReason, normal(false, Align::Left)};
            slip.commands().row(std::span<const escpos::Column>(&reason, 1), false);
        }
        double lineDiscounts = 0;
        for (const OrderModel &l : lines) lineDiscounts += discountOf(l);
        if (Money::greater(lineDiscounts, 0)) key(QStringLiteral("Item Discount"), lineDiscounts);
        if (!Money::isZero(ticket.gratuity)) key(QStringLiteral("Grativity"), subtotal / 100 * ticket.gratuity);
        if (!Money::isZero(ticket.surcharge)) key(QStringLiteral("Surcharge"), subtotal / 100 * ticket.surcharge);
        key(QStringLiteral("GST"), gst);
        slip.commands().emptyLines(1);

        const escpos::TextStyle wideLeft = wide(false, Align::Left);
        const escpos::TextStyle wideRight = wide(false, Align::Right);
        double paid = 0, cashOut = 0;
        for (const PaymentRecordObject &p : facts.payments) {
            QString name = p.name;
            name.replace(QStringLiteral("Customer"), QStringLiteral("Customer Credit"));
            slip.row({{6, name, wideLeft}, {1, QStringLiteral(":"), wideRight}, {5, ReceiptFormat::money(p.amount), wideRight}});
            paid += p.amount;
            cashOut += p.cashOut.value_or(0);
        }
        slip.commands().emptyLines(1);
        if (!Money::isZero(cashOut)) {
            const escpos::TextStyle left = normal(false, Align::Left);
            slip.row({{4, QStringLiteral("Eftpos Cashout"), left}, {3, QStringLiteral(": ") + ReceiptFormat::money(cashOut), left},
                {5, QString(), left}});
        }
        slip.commands().emptyLines(1);
        slip.row({{5, QStringLiteral("Total"), wideLeft}, {1, QStringLiteral(":"), wideRight},
            {6, ReceiptFormat::money(total + cashOut), wideRight}});
        // From 1.00 on: what is left below a whole unit is not asked for.
        const double remaining = total - paid;
        if (Money::toCents(remaining) >= 100)
            slip.row({{5, QStringLiteral("Remaining"), wideLeft}, {1, QStringLiteral(":"), wideRight},
                {6, ReceiptFormat::money(remaining), wideRight}});
        slip.rule();
    }

    void footer()
    {
        const escpos::TextStyle centre = normal(false, Align::Center);
        optionalRow([&] {
            if (ticket.co_ref_note && !ticket.co_ref_note->trimmed().isEmpty())
                slip.text(QStringLiteral("Notes : ") + *ticket.co_ref_note, centre);
        });
        slip.text(printer.footer, centre);
        if (printer.barCodeVisibility) slip.ticketBarcode(ticket.ticketId);
        kitchen::logo(slip, printer.bottomLogo, LogoForm::Bill);
        slip.commands().append(PrintController::generateBEEP(printer, slip.commands()));
        slip.commands().feed(2);
        slip.end();
    }
};
}  // namespace

BillReceipt::Sizes BillReceipt::sizesOf(const PrinterObject &printer)
{
    Sizes z;
    z.normal = FontSize::getSize(printer.font);
    bool whole = false;
    const int font = printer.font.toInt(&whole);
    z.wide = whole ? FontSize::getSize(QString::number(qint64(font) + 2)) : z.normal;
    return z;
}

void BillReceipt::generateKeyValue(SlipBuilder &builder, const QString &key, const QString &value, const PrinterObject &printer)
{
    const Sizes z = sizesOf(printer);
    const int n = z.normal, w = z.normalWidth;
    builder.row({{5, key, style(false, Align::Left, n, w)}, {4, QStringLiteral(":"), style(false, Align::Right, n, w)},
        {3, value, style(false, Align::Right, n, w)}});
}

QCoro::Task<QByteArray> BillReceipt::getBillReceipt(PrinterObject printer, TicketsObject ticket, OrderLines &lines,
    double total, double gst, double itemDiscounts)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("no store for the bill");
    // Written into the caller's lines: the combo heading shows it.
    QList<std::shared_ptr<OrderModel>> shared;
    shared.reserve(qsizetype(lines.size()));
    for (OrderModel &l : lines) shared.append(std::shared_ptr<OrderModel>(std::shared_ptr<void>(), &l));
    ProcessedOrderModel::setComboCombinedPrice(shared, ProcessedOrderModel::ComboKey::IdAndBatch);

    const kitchen::TicketFacts facts = co_await kitchen::readFacts(*db, ticket, true);
    SlipBuilder slip(printer);
    Layout layout{slip, printer, ticket, facts, sizesOf(printer)};
    layout.header();
    layout.items(lines, *db);
    layout.totals(lines, total, gst, itemDiscounts);
    layout.footer();
    co_return slip.take();
}
