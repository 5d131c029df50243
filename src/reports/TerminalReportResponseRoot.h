#pragma once
// The back-end's per-terminal report for a period, as it answers
// "terminal_report": one block of figures per terminal of the account. Nothing
// stores it; the screen keeps the last one read. Reading is strict, as the
// sales summary's.
#include "store/RecordJson.h"

#include <QString>
#include <optional>
#include <vector>

namespace cloudreport {

// One terminal's figures; field names follow the answer's keys in lower camel case.
struct TerminalReportObject {
    std::optional<qint64> time;                   // "Time"
    std::optional<QString> terminalName;          // "TerminalName"
    std::optional<qint64> terminal_id;
    std::optional<qint64> gratuity;               // "Gratuity", whole
    std::optional<double> discountTicketTotal;    // "DiscountTicketTotal"
    std::optional<double> discountProductTotal;   // "DiscountProductTotal"
    std::optional<double> discountTotal;          // "DiscountTotal"
    std::optional<double> unpaid;                 // "UNPAID"
    std::optional<double> paid;                   // "PAID"
    std::optional<double> later;                  // "LATER"
    std::optional<double> voidTotal;              // "VoidTotal"
    std::optional<QString> voidProductCount;      // "VoidProductCount"
    std::optional<double> voidTicketTotal;        // "VoidTicketTotal"
    std::optional<QString> voidProductsTotal;     // "VoidProductsTotal": any value, as its text
    std::optional<QString> heads;
    std::optional<QString> tckCount;
    std::optional<QString> headsAvg;
    std::optional<double> surcharge;              // "Surcharge"
    std::optional<double> tax;                    // "Tax"
    std::optional<double> netamount;              // "Netamount"
    std::optional<double> grossAmount;            // "GrossAmount"
    std::optional<double> cash;                   // "CASH"
    std::optional<double> refund;                 // "REFUND"
    std::optional<double> eftpos;                 // "EFTPOS"
    std::optional<double> other;                  // "OTHER"
    std::optional<qint64> drawerCount;            // "DrawerCount", whole

    static TerminalReportObject fromJson(const Json &json);
    Json toJson() const;
};

struct TerminalReportResponseRoot {
    std::optional<bool> status;
    std::optional<std::vector<TerminalReportObject>> data;  // absent or null: none; [] is an empty list
    std::optional<qint64> from_time;
    std::optional<qint64> to_time;

    static TerminalReportResponseRoot fromJson(const Json &json);
    Json toJson() const;
};

// One row of a terminal's block, on the screen and on paper alike.
struct TerminalReportRow {
    QString label;
    QString shown;    // on the screen: money with "$"
    QString printed;  // on paper: money without a sign
};
// The block's rows in their order: an absent figure counts as 0, an absent "tckCount" as "0".
std::vector<TerminalReportRow> rowsOf(const TerminalReportObject &terminal);

}  // namespace cloudreport
