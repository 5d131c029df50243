// The gift voucher and the customer-account payment slip, both on the first
// receipt printer at the width last set.
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "platform/DateValue.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "print/FontSize.h"
#include "print/KitchenBlocks.h"
#include "print/PrintController.h"
#include "print/PrintTexts.h"
#include "print/ReceiptFormat.h"
#include "print/SlipBuilder.h"
#include "sales/Totals.h"
#include "shell/DatePattern.h"
#include "shell/dialogs.h"
#include "state/GlobalStateController.h"

#include <QDebug>

using escpos::Align;
using kitchen::style;

namespace {
std::optional<QString> voucherTerms()
{
    auto *state = Get::find<GlobalStateController>();
    if (!state) return std::nullopt;
    const nlohmann::ordered_json &config = state->configurationData();
    if (!config.is_object()) return std::nullopt;
    const auto terms = config.find("voucher_terms");
    if (terms == config.end() || !terms->is_string()) return std::nullopt;
    return QString::fromStdString(terms->get<std::string>());
}
}  // namespace

QCoro::Task<void> PrintController::printVoucher(Voucher voucher)
{
    SlipBuilder slip;
    // Only a UPC-A code prints; the slip is then not made at all.
    if (!escpos::EscPosBuilder::accepts(escpos::Symbology::UpcA, voucher.voucher_code)) {
        qWarning() << "voucher not printed: its code is not 11 or 12 digits";
        co_return;
    }
    const std::optional<DateValue> created = DateValue::parseIso(voucher.created_at);
    if (!created) {
        qWarning() << "voucher not printed: its created_at is not a date-time";
        co_return;
    }
    const std::optional<PrinterObject> printer = co_await firstPrinter(PrintTexts::receiptPrinter);
    if (!printer) co_return;
    std::optional<CustomerObject> customer;
    if (auto *db = Get::find<DatabaseController>()) {
        const std::optional<QString> id = voucher.cus_id;
        customer = co_await db->people().getCustomerById(id);
    }

    const int size = FontSize::getSize(printer->font);
    const escpos::TextStyle block = style(true, Align::Center, size, size);
    slip.text(printer->header, block);
    slip.rule();
    slip.text(QStringLiteral("Voucher"), style(true, Align::Center, 2, 2));
    if (customer) {
        slip.text(customer->name, block);
        if (customer->addressLine1 && !customer->addressLine1->isEmpty()) slip.text(*customer->addressLine1, block);
        if (customer->addressLine2 && !customer->addressLine2->isEmpty()) slip.text(*customer->addressLine2, block);
        slip.text(customer->tel, block);
        slip.rule();
    }
    const escpos::TextStyle plain;
    slip.row({{6, QStringLiteral("Code"), plain}, {2, QStringLiteral("Value"), plain}, {4, QStringLiteral("Date"), plain}});
    slip.row({{6, voucher.voucher_code, plain}, {2, utils::fixed2(voucher.value), plain},
        {4, DatePattern::format(created->toQDateTime(), u"dd/MM/yyyy"), plain}});
    slip.commands().barcode(escpos::Symbology::UpcA, voucher.voucher_code, 5, 255);
    if (const std::optional<QString> terms = voucherTerms()) slip.text(*terms, style(false, Align::Left, size, size));
    slip.rule();
    slip.text(printer->footer, block);
    slip.commands().feed(2);
    slip.commands().cut();
    co_await sentPrint(*printer, slip.take(), false, std::nullopt, std::nullopt);
}

QCoro::Task<void> PrintController::printSingle(PaymentRecordObject record, double totalCredits)
{
    SlipBuilder slip(escpos::EscPosBuilder::kDefaultGap, false);
    const std::optional<PrinterObject> printer = co_await firstPrinter(PrintTexts::receiptPrinter);
    if (!printer) {
        co_await utils::alertAlert(PrintTexts::noPrinter);
        co_return;
    }
    const std::optional<double> gst = ReceiptFormat::printedGst(record.amount, 0);
    if (!gst) {
        logOnce(QStringLiteral("TAX_PERCENT"), QStringLiteral("TAX_PERCENT is not a number while VARIABLE_TAX is on: the slip is not printed"));
        co_return;
    }
    std::optional<StaffObject> staff;
    std::optional<CustomerObject> customer;
    if (auto *db = Get::find<DatabaseController>()) {
        const std::optional<qint64> staffId = record.staffId;
        if (staffId) staff = co_await db->menu().getStaffById(staffId);
        const std::optional<QString> customerId = record.customerId;
        customer = co_await db->people().getCustomerById(customerId);
    }

    const int size = FontSize::getSize(printer->font);
    const escpos::TextStyle fact = style(true, Align::Left, size, size);
    const escpos::TextStyle bold = style(true, Align::Left, 1, 1);
    const escpos::TextStyle plain;
    const QString amount = utils::fixed2(record.amount);
    slip.text(printer->header, style(true, Align::Center, size, size));
    slip.rule();
    if (record.ticketId) slip.text(QStringLiteral("Ticket No : ") + *record.ticketId, fact);
    if (record.date) slip.text(QStringLiteral("Date : ") + DatePattern::format(*record.date, u"dd-MM-yyyy hh:mm aa"), fact);
    if (staff) slip.text(QStringLiteral("Created By : ") + staff->name, fact);
    slip.rule();
    slip.commands().emptyLines(1);
    if (customer)
        slip.text(QStringLiteral("Customer  ") + customer->name + QStringLiteral(" (#") + customer->customerId + u')', bold);
    slip.commands().emptyLines(1);
    slip.text(QStringLiteral("Total Credits ") + utils::shortestDecimal(totalCredits), bold);
    slip.row({{3, QStringLiteral("Date"), plain}, {3, QStringLiteral("Amount"), plain}, {3, QStringLiteral("Ticket Id"), plain},
        {3, QStringLiteral("Type"), plain}});
    // A missing date is the epoch's day wherever the terminal stands.
    const QString day = record.date ? DatePattern::format(*record.date, u"dd-MM-yyyy") : QStringLiteral("01-01-1970");
    slip.row({{3, day, plain}, {3, amount, plain}, {3, record.ticketId.value_or(QString()), plain}, {3, record.name, plain}});
    slip.commands().emptyLines(1);
    slip.text(QStringLiteral("Customer Payment Received"), bold);
    slip.commands().emptyLines(1);
    slip.rule();
    slip.text(QStringLiteral("Subtotal : ") + ReceiptFormat::money(record.amount), bold);
    slip.text(QStringLiteral("GST      : ") + ReceiptFormat::money(*gst), bold);
    slip.commands().emptyLines(1);
    slip.text(record.name + QStringLiteral(" : ") + ReceiptFormat::money(record.amount), bold);
    slip.commands().emptyLines(1);
    slip.text(QStringLiteral("Total : ") + ReceiptFormat::money(record.amount), style(true, Align::Left, 1, 2));
    slip.rule();
    slip.text(printer->footer, style(false, Align::Center, size, size));
    slip.commands().feed(5);
    slip.commands().cut();
    spawn(reportPrint(slip.take(), true), QStringLiteral("PrintController.printSingle"));
}
