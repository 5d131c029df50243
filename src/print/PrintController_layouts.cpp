// The bill and the small prints: reports, messages, the kitchen message,
// labels and the card terminals' receipts.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/JobQueue.h"
#include "platform/Spawn.h"
#include "print/BillReceipt.h"
#include "print/FontSize.h"
#include "print/KitchenBlocks.h"
#include "print/PrintController.h"

#include "print/LabelLayout.h"
#include "print/PrintTexts.h"
#include "print/PrinterDialog.h"
#include "print/ReceiptFormat.h"
#include "print/SlipBuilder.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"

#include <QDebug>
#include <QPointer>

using namespace print;

namespace {
const QString kLabelPrinter = QStringLiteral("PRINTER_LABEL");

// Reset, font A, the text plain and left, five empty lines, the builder's cut.
QByteArray plainTextSlip(const QString &text)
{
    SlipBuilder slip;
    slip.text(text);
    slip.commands().emptyLines(5);
    slip.commands().cut();
    return slip.take();
}

// The kitchen message's own port rule: blanks removed, 9100 when missing or
// empty, none when it is not a port.
std::optional<quint16> messagePort(const std::optional<QString> &portNum)
{
    const QString text = portNum.value_or(QString()).trimmed();
    if (text.isEmpty()) return quint16(9100);
    bool whole = false;
    const int port = text.toInt(&whole);
    if (!whole || port < 1 || port > 65535) return std::nullopt;
    return quint16(port);
}

QString connectionText(SendFailure failure)
{
    switch (failure) {
    case SendFailure::None: return QStringLiteral("Success");
    case SendFailure::BadAddress:
    case SendFailure::ConnectFailed: return QStringLiteral("Error. Printer connection timeout");
    default: return QStringLiteral("Unknown error");
    }
}
}  // namespace

void PrintController::logOnce(const QString &key, const QString &message)
{
    if (m_loggedOnce.contains(key)) return;
    m_loggedOnce.insert(key);
    qWarning().noquote() << message;
}

QCoro::Task<std::optional<PrinterObject>> PrintController::firstPrinter(QString type)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return std::nullopt;
    std::vector<PrinterObject> printers = co_await db->menu().loadPrinterByType(type);
    if (printers.empty()) co_return std::nullopt;
    co_return std::move(printers.front());
}

QCoro::Task<void> PrintController::printToPrinter(TicketsObject ticket, std::optional<PrinterObject> printerObject)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        logOnce(QStringLiteral("bill.store"), QStringLiteral("no store on this terminal: no bill is printed"));
        co_return;
    }
    std::vector<PrinterObject> printers;
    if (printerObject) printers.push_back(*printerObject);
    else printers = co_await db->menu().loadPrinterByType(PrintTexts::receiptPrinter);

    const std::optional<TicketsObject> stored = co_await db->tickets().getTicketById(ticket.ticketId);
    if (!stored) co_return;
    OrderLines lines = db->tickets().getTickets(stored->ticketId);

    const std::optional<double> gst = ReceiptFormat::printedGst(stored->subtotal, stored->discount);
    if (!gst) {
        logOnce(QStringLiteral("TAX_PERCENT"), QStringLiteral("TAX_PERCENT is not a number while VARIABLE_TAX is on: no bill is printed"));
        co_return;
    }
    double itemDiscounts = 0;
    for (const OrderModel &l : lines)
        if (!kitchen::inComboBatch(l) && l.rateOfDiscount.value_or(0) > 0)
            itemDiscounts += l.tempRate * l.count / 100 * *l.rateOfDiscount;
    const double total = kitchen::ticketTotal(*stored);

    for (const PrinterObject &printer : printers) {
        QByteArray bytes;
        try {
            bytes = co_await BillReceipt::getBillReceipt(printer, *stored, lines, total, *gst, itemDiscounts);
        } catch (const std::exception &e) {
            qWarning().noquote() << "the bill for" << printer.printerName << "could not be laid out:" << e.what();
            continue;
        }
        // Every line of the ticket counts as sent once the bill is delivered.
        spawn(sentPrint(printer, std::move(bytes), false, *stored, lines), QStringLiteral("PrintController.printToPrinter"));
    }
}

QCoro::Task<void> PrintController::reportPrint(QByteArray bytes, bool receipt)
{
    const QString type = receipt ? PrintTexts::receiptPrinter : kLabelPrinter;
    const std::optional<PrinterObject> printer = co_await firstPrinter(type);
    if (!printer) co_return;
    co_await sentPrintFinal(*printer, std::move(bytes), std::nullopt, std::nullopt, std::nullopt);
}

QCoro::Task<void> PrintController::messagePrint(QString text)
{
    SlipBuilder slip;
    const std::optional<PrinterObject> printer = co_await firstPrinter(PrintTexts::receiptPrinter);
    if (!printer) {
        co_await utils::alertAlert(PrintTexts::noPrinter);
        co_return;
    }
    const int size = FontSize::getSize(printer->font);
    slip.text(printer->header, kitchen::style(true, escpos::Align::Center, size, size));
    slip.rule();
    slip.text(text);
    co_await sentPrint(*printer, slip.take(), false, std::nullopt, std::nullopt);
}

QCoro::Task<void> PrintController::sendMessageToKitchen(QString text)
{
    std::optional<PrinterObject> printer = co_await firstPrinter(PrintTexts::kitchenPrinter);
    if (!printer) co_return;
    std::shared_ptr<TcpConnector> tcp = m_transports.tcp;
    m_queue->add([tcp, printer = std::move(*printer), text]() -> QCoro::Task<void> {
        const std::optional<quint16> port = messagePort(printer.portNum);
        if (!port) {
            qWarning().noquote() << "kitchen message not sent:" << printer.printerName << "has no usable port";
            co_return;
        }
        const QByteArray bytes = plainTextSlip(text);
        SendResult sent = SendResult::failed(SendFailure::Unavailable, QStringLiteral("no connector"));
        if (tcp) {
            TcpOptions options;
            options.connectTimeout = kConnectTimeout;
            options.initialise = true;
            TcpTarget target{printer.ipAddress.trimmed(), *port};
            sent = co_await tcp->send(std::move(target), bytes, options);
        }
        if (sent.ok()) co_return;
        qWarning().noquote() << "kitchen message to" << printer.printerName << "failed:" << sent.detail;
        const QString shown = connectionText(sent.failure);
        co_await PrinterDialog::showPrintAlert(shown, printer, std::nullopt, false, bytes, std::nullopt);
    });
}

QCoro::Task<bool> PrintController::printLabel(ProductObject item, QVariantMap labelValues)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return false;
    bool printed = false;
    const std::vector<PrinterObject> printers = co_await db->menu().loadPrinterByType(kLabelPrinter);
    for (const PrinterObject &printer : printers) {
        const bool one = co_await labelPrint(printer, item, labelValues);
        printed = printed || one;
    }
    co_return printed;
}

QCoro::Task<bool> PrintController::labelPrint(PrinterObject printer, ProductObject item, QVariantMap labelValues)
{
    const QByteArray bytes = label::bytes(labelContent(item, labelValues));
    bool ok = false;
    const int count = labelValues.value(QStringLiteral("count")).toInt(&ok);
    bool printed = false;
    for (int i = 0; i < (ok ? count : 1); ++i) {
        const bool one = co_await sentPrintFinal(printer, bytes, std::nullopt, std::nullopt, std::nullopt);
        printed = printed || one;
    }
    co_return printed;
}

label::Content PrintController::labelContent(const ProductObject &item, const QVariantMap &labelValues)
{
    label::Content c;
    if (labelValues.value(QStringLiteral("name")).toBool()) c.name = item.name;
    if (labelValues.value(QStringLiteral("price")).toBool()) c.price = item.salePrice;
    if (labelValues.value(QStringLiteral("barCode")).toBool()) c.barcode = item.code;
    c.unit = labelValues.value(QStringLiteral("unit")).toString();
    // The map's keys as the label dialog writes them ("expiery" included).
    const QString packed = labelValues.value(QStringLiteral("packed")).toString();
    const QString expiry = labelValues.value(QStringLiteral("expiery")).toString();
    if (!packed.isEmpty()) c.extraLines << QStringLiteral("Packed Date ") + packed;
    if (!expiry.isEmpty()) c.extraLines << QStringLiteral("Expiry Date ") + expiry;
    return c;
}

QCoro::Task<void> PrintController::printSmartPosReceipt(QString text)
{
    if (!Pref::getPrefBool(QStringLiteral("smart_pay_receipt"), false)) co_return;
    co_await printTerminalReceipt(std::move(text));
}

QCoro::Task<void> PrintController::printWincavePosReceipt(QString text)
{
    if (!Pref::getPrefBool(QStringLiteral("smart_pay_receipt"), false)) co_return;
    // The terminal sends the same receipt again on its recovery.
    if (text == lastTerminalReceipt) co_return;
    lastTerminalReceipt = text;
    co_await printTerminalReceipt(std::move(text));
}

QCoro::Task<void> PrintController::printTerminalReceipt(QString text)
{
    const std::optional<PrinterObject> printer = co_await firstPrinter(PrintTexts::receiptPrinter);
    if (!printer) co_return;
    spawn(sentPrintFinal(*printer, plainTextSlip(text), std::nullopt, std::nullopt, std::nullopt),
        QStringLiteral("PrintController.terminalReceipt"));
}
