#pragma once
// The customer bill of a ticket for one receipt printer: the paid receipt, the
// bill before payment, kiosk receipts and the copy of a voided ticket are all
// this one layout; what prints follows the ticket's data, the printer's layout
// flags and a few settings.
#include "shell/PrintService.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

class SlipBuilder;

class BillReceipt {
public:
    // lines: the ticket's lines as the store gives them, voided ones included;
    // each combo line's comboCombinedPrice is set in them. The caller keeps
    // them alive until the task completes. total: the amount due before
    // payments; gst: the printed GST; itemDiscounts: the plain lines' discounts.
    static QCoro::Task<QByteArray> getBillReceipt(PrinterObject printer, TicketsObject ticket, OrderLines &lines,
        double total, double gst, double itemDiscounts);

    // One totals row: key (5, left), ":" (4, right), value (3, right), plain,
    // at the printer's normal size.
    static void generateKeyValue(SlipBuilder &builder, const QString &key, const QString &value,
        const PrinterObject &printer);

    // The bill's sizes from the printer's `font`: the normal height, and the
    // wide rows' width (the size of the font two steps up; a font that is not
    // a whole number has no wide size and gets the normal one). Normal text
    // stays one character wide: at double width a line holds 24 characters,
    // and the bill's columns (a price in a sixth of the line) no longer fit.
    struct Sizes {
        int normal = 1;
        int normalWidth = 1;
        int wide = 1;
    };
    static Sizes sizesOf(const PrinterObject &printer);
};
