#pragma once
// The sales summary the back-end computes for a period, as it answers
// "sales_summary". Nothing stores it; the screen keeps the last one read.
// Reading is strict: a value of another kind than its key's (a number for a
// text, a fraction for an integer, a list element that is not an object)
// fails the whole record with JsonConversionError.
#include "store/RecordJson.h"

#include <QString>
#include <optional>
#include <vector>

namespace salessummary {

// Field names follow the answer's keys in lower camel case; every field may be absent.
struct Data {
    std::optional<double> gratuity;      // "Gratuity"
    std::optional<double> ppDiscount;    // "PPDiscount"
    std::optional<double> discount;      // "Discount"
    std::optional<double> grossAmount;   // "grossAmount"
    std::optional<double> surcharge;     // "Surcharge"
    std::optional<double> tax;           // "Tax"
    std::optional<double> total;         // "Total": the net sales
    std::optional<qint64> drawerCount;   // "DrawerCount"
    static Data fromJson(const Json &json);
    Json toJson() const;
};

struct Refunds {
    std::optional<double> refund;  // "Refund"
    static Refunds fromJson(const Json &json);
    Json toJson() const;
};

struct Voids {
    std::optional<QString> count;   // "count", a number sent as text
    std::optional<double> voidSum;  // "VoidSum"
    static Voids fromJson(const Json &json);
    Json toJson() const;
};

struct UnPaid {
    std::optional<double> unPaid;  // "unPaid"
    static UnPaid fromJson(const Json &json);
    Json toJson() const;
};

struct PayLater {
    std::optional<double> paylater;  // "paylater"
    static PayLater fromJson(const Json &json);
    Json toJson() const;
};

struct PayLaterTickets {
    std::optional<double> subtotal;
    std::optional<QString> name;
    std::optional<double> amount;
    static PayLaterTickets fromJson(const Json &json);
    Json toJson() const;
};

struct PayRecord {
    std::optional<QString> name;
    std::optional<double> paylater;
    static PayRecord fromJson(const Json &json);
    Json toJson() const;
};

struct TicketCount {
    std::optional<QString> ticketCount;  // "TicketCount", as text
    std::optional<QString> seatCount;    // "SeatCount", as text: the average heads
    static TicketCount fromJson(const Json &json);
    Json toJson() const;
};

struct CustomerCredit {
    std::optional<qint64> id;
    std::optional<QString> record_id;
    std::optional<QString> name;
    std::optional<double> amount;
    std::optional<QString> ticket_id;
    std::optional<qint64> terminal_id;
    std::optional<qint64> user_id;
    std::optional<qint64> date;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    std::optional<QString> customer_id;
    std::optional<double> credit;
    std::optional<double> refund;
    std::optional<QString> reason;
    std::optional<Json> staff_id;  // any value, kept as sent
    std::optional<double> cash_out;
    std::optional<QString> customerName;  // "CustomerName"
    std::optional<QString> typeName;      // "TypeName"
    std::optional<QString> action;
    static CustomerCredit fromJson(const Json &json);
    Json toJson() const;
};

struct Staff {
    std::optional<QString> name;
    std::optional<double> voidSum;  // "VoidSum"
    static Staff fromJson(const Json &json);
    Json toJson() const;
};

struct Cashin {
    std::optional<double> totalIn;  // "TotalIn"
    static Cashin fromJson(const Json &json);
    Json toJson() const;
};

struct Cashout {
    std::optional<double> totalOut;  // "TotalOut"
    static Cashout fromJson(const Json &json);
    Json toJson() const;
};

struct TicketTypegraph {
    std::optional<QString> count;
    std::optional<QString> ticketType;  // "TicketType"
    static TicketTypegraph fromJson(const Json &json);
    Json toJson() const;
};

// An absent or null list stays absent; [] is an empty list.
struct SalesSummaryModel {
    std::optional<bool> status;
    std::optional<std::vector<Data>> data;
    std::optional<std::vector<Refunds>> refunds;
    std::optional<std::vector<Voids>> voids;
    std::optional<std::vector<UnPaid>> unpaid;
    std::optional<std::vector<PayLater>> payLater;
    std::optional<std::vector<PayLaterTickets>> payLaterTickets;
    std::optional<std::vector<PayRecord>> payRecord;
    std::optional<std::vector<TicketCount>> ticketCount;
    std::optional<std::vector<CustomerCredit>> customerCredit;
    std::optional<std::vector<Staff>> staff;
    std::optional<Cashin> cashin;
    std::optional<Cashout> cashout;
    std::optional<std::vector<TicketTypegraph>> ticketTypegraph;

    static SalesSummaryModel fromJson(const Json &json);
    // Every key in the answer's order, absent ones as null.
    Json toJson() const;
};

// The figures the screen and the printout show: each from the first item of
// its list, 0 (a count "0") when the record, the list, the item or the value is absent.
struct SalesSummaryFigures {
    double grossAmount = 0;
    double discount = 0;
    double surcharge = 0;
    double gratuity = 0;
    double total = 0;
    qint64 drawerCount = 0;
    double refund = 0;
    double voidSum = 0;
    QString voidCount = QStringLiteral("0");
    double unPaid = 0;
    double paylater = 0;
    QString ticketCount = QStringLiteral("0");
    QString seatCount = QStringLiteral("0");
    double totalIn = 0;
    double totalOut = 0;

    static SalesSummaryFigures of(const std::optional<SalesSummaryModel> &model);
};

}  // namespace salessummary
