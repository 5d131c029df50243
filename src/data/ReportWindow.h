#pragma once
// The terminal report's period as the store holds it: only the fields its
// figures use, each kind of record read in one pass over its rows.
#include "sales/DrawerObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include <QString>
#include <optional>
#include <vector>

namespace reportwindow {
// What the figures need of a cart line.
struct Line {
    double count = 0;
    double tempRate = 0;
    double rateOfDiscount = 0;
    bool voided = false;
    bool combo = false;
    double discount() const { return rateOfDiscount > 0 ? rateOfDiscount * tempRate / 100 * count : 0.0; }
    double voidAmount() const { return tempRate * count; }
};

enum class Status { Unpaid, Paid, Later, Refund, Hold, Void, Other };

// What the figures need of a ticket; the whole record only where a figure
// lists the ticket (void and pay-later tickets).
struct Ticket {
    Status status = Status::Other;
    qint64 terminalId = 0;
    double surcharge = 0;
    double discount = 0;
    double gratuity = 0;
    double subtotal = 0;
    double paid = 0;
    std::optional<qint64> guest;
    int whole = -1;                   // index into Window::wholeTickets
    std::vector<Line> lines;          // its void and discounted lines, in line order
};

enum class Tender { Cash, Eftpos, Refund, Customer, Other };

// What the figures need of a payment record; the whole record only where a
// figure lists it (account credits and charges).
struct Payment {
    Tender tender = Tender::Other;
    QString name;  // only for Tender::Other
    double amount = 0;
    std::optional<double> cashOut;
    qint64 terminalId = 0;
    qint64 refund = 0;
    bool voucher = false;
    int credit = -1;  // index into Window::wholePayments: an account credit
    int charge = -1;  // an account charge
};

// The period's records, read once: tickets, payments and cash records are
// each read in one pass over their rows, reading only the fields a figure uses.
struct Window {
    std::vector<Ticket> tickets;  // every status, every terminal, in the store's order
    std::vector<TicketsObject> wholeTickets;
    std::vector<Payment> payments;  // cash in and out records left out
    std::vector<PaymentRecordObject> wholePayments;
    std::vector<double> cashRecords;  // the cash in and out amounts
    std::vector<DrawerObject> drawers;
};

}  // namespace reportwindow
