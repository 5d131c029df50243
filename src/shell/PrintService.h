#pragma once
// Every print entry point of the terminal, on one logic-level interface found
// in the locator (Get::find<PrintService>()). PrintController is the one the
// terminal registers; tests register a recording one. Callers do not wait for
// deliveries: a failure shows the print-failure dialog, never an error to them.
#include "catalogue/ProductObject.h"
#include "platform/DisplayText.h"
#include "sales/OrderModel.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "sales/Voucher.h"
#include "store/PrinterObject.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

using OrderLines = std::vector<OrderModel>;

struct KitchenPrintOptions {
    bool autoPrint = false;                                     // unattended retry: a failing network print shows nothing
    bool fromOnlineOrder = false;                               // printer set, all lines, layout
    bool fromRelayPos = false;                                  // came from another terminal: not relayed again
    std::optional<PrinterObject> printerObject = std::nullopt;  // only this printer
    bool reprintKot = false;                                    // all lines again
    bool askedByStaff = false;                                  // a tap asked for it: no printer is said, not kept silent
    std::optional<TicketsObject> ticketObject = std::nullopt;   // when the caller has it
};

class PrintService {
public:
    virtual ~PrintService() = default;

    // The root screen's start: the queue count follows the print queue from now on.
    virtual QCoro::Task<void> init() = 0;
    // Jobs waiting plus running in the print queue; 0 until init.
    virtual int queueCount() const = 0;

    // --- delivery ---
    // A ticket print to a "PRINT_VIA_MAIN_POS" printer goes to the main
    // terminal; everything else ends in sentPrintFinal.
    virtual QCoro::Task<void> sentPrint(PrinterObject printer, QByteArray bytes, std::optional<bool> reprintKot,
        std::optional<TicketsObject> ticket, std::optional<OrderLines> lines, bool autoPrint = false) = 0;
    // Delivers each copy by the printer's kind; false when a kind reported a
    // failure or the print could not be made. No caller acts on it.
    virtual QCoro::Task<bool> sentPrintFinal(PrinterObject printer, QByteArray bytes, std::optional<OrderLines> lines,
        std::optional<TicketsObject> ticket, std::optional<bool> reprintKot, bool autoPrint = false) = 0;

    // --- drawer ---
    // log: store a drawer record first. Completes once the pulse is handed over.
    virtual QCoro::Task<void> openDrawer(bool log) = 0;

    // --- relays between terminals ---
    // Frame 1 to the other terminals of the cluster, 4 s from now.
    virtual void printToSlave(bool fromRelayPos, nlohmann::ordered_json payload) = 0;
    // A relay slave's frame 2, printed here through the queue.
    virtual void sentPrintFromEvent(nlohmann::ordered_json data) = 0;
    // Frame 3: a ticket this terminal prints as main terminal.
    virtual void relayedOrder(nlohmann::ordered_json data) = 0;

    // --- layouts ---
    virtual QCoro::Task<void> printToKitchen(std::optional<QString> ticketId, KitchenPrintOptions options) = 0;
    virtual QCoro::Task<void> printToPrinter(TicketsObject ticket, std::optional<PrinterObject> printerObject) = 0;
    // receipt: the first receipt printer, else the first label printer.
    virtual QCoro::Task<void> reportPrint(QByteArray bytes, bool receipt) = 0;
    virtual QCoro::Task<void> messagePrint(QString text) = 0;
    virtual QCoro::Task<void> sendMessageToKitchen(QString text) = 0;
    virtual QCoro::Task<bool> printLabel(ProductObject item, QVariantMap labelValues) = 0;
    virtual QCoro::Task<void> printSmartPosReceipt(QString text) = 0;
    virtual QCoro::Task<void> printWincavePosReceipt(QString text) = 0;
    // The dialog after a payment; false when closed with "Close".
    virtual QCoro::Task<bool> printAlert(DisplayText content, std::optional<double> cashOut,
        std::optional<TicketsObject> ticket, DisplayText title, std::function<void()> click) = 0;
    // Nothing prints for a code that is not 11 or 12 digits (a UPC-A barcode).
    virtual QCoro::Task<void> printVoucher(Voucher voucher) = 0;
    virtual QCoro::Task<void> printSingle(PaymentRecordObject record, double totalCredits) = 0;
};
