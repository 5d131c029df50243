#pragma once
// The terminal report's figures for a period, from the local store alone: one
// record whose fields are the 43 positions every consumer addresses, in
// position order. A new Report for each computation.
#include "sales/DrawerObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class DatabaseController;

// Tender name -> amount, in the order each name first occurs.
using TenderMap = std::vector<std::pair<QString, double>>;

struct ReportFigures {
    double terminalGross = 0;                         // 0
    double grossSales = 0;                            // 1
    double terminalSubtotal = 0;                      // 2
    double comboDiscount = 0;                         // 3
    double laterDue = 0;                              // 4
    double openDue = 0;                               // 5
    double netSales = 0;                              // 6
    double terminalGratuity = 0;                      // 7
    double gratuity = 0;                              // 8
    double terminalDiscount = 0;                      // 9
    double discount = 0;                              // 10
    double terminalSurcharge = 0;                     // 11
    double surcharge = 0;                             // 12
    qint64 ticketCount = 0;                           // 13
    double terminalOpenDue = 0;                       // 14
    double terminalLaterDue = 0;                      // 15
    double terminalCash = 0;                          // 16
    double cash = 0;                                  // 17
    double terminalEftpos = 0;                        // 18
    double eftpos = 0;                                // 19
    double eftposCashOut = 0;                         // 20
    double terminalVoidAmount = 0;                    // 21
    double voidAmount = 0;                            // 22
    double terminalVoidCount = 0;                     // 23
    double voidCount = 0;                             // 24
    double terminalRefunds = 0;                       // 25
    double terminalIncome = 0;                        // 26
    double payments = 0;                              // 27
    double refunds = 0;                               // 28
    double guests = 0;                                // 29
    std::vector<TicketsObject> terminalVoidTickets;   // 30
    TenderMap terminalTenders;                        // 31
    TenderMap tenders;                                // 32
    std::vector<DrawerObject> drawers;                // 33
    qint64 terminalTicketCount = 0;                   // 34
    double cashIn = 0;                                // 35
    double cashOut = 0;                               // 36
    double voucherSales = 0;                          // 37
    std::vector<TicketsObject> terminalLaterTickets;  // 38
    std::vector<PaymentRecordObject> accountCredits;  // 39
    std::vector<PaymentRecordObject> accountCharges;  // 40
    double grossSalesWithoutVoids = 0;                // 41
    qint64 terminalRefundedTickets = 0;               // 42
};

// The figures, or why the store could not give them.
struct ReportResult {
    std::optional<ReportFigures> figures;
    QString error;
    bool ok() const { return figures.has_value(); }
};

// The figures of several terminals over one period, in the order asked; empty
// with the error when the store could not give them.
struct ReportSet {
    std::vector<ReportFigures> figures;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

class Report {
public:
    // Finds the DatabaseController in the locator.
    Report();
    explicit Report(DatabaseController *db) : m_db(db) {}

    // The figures of from..to (both included, to the millisecond); with no
    // terminal no payment is the terminal's. A failed store read gives the
    // error, never a partial record.
    QCoro::Task<ReportResult> getRecords(QDateTime from, QDateTime to, std::optional<qint64> terminal);
    // One read of the period's tickets, payments, drawers, cash records and
    // lines, shared out in memory to each terminal listed: the screen, its
    // panels and the printout make one computation, not one per terminal.
    QCoro::Task<ReportSet> getRecordsFor(QDateTime from, QDateTime to, std::vector<std::optional<qint64>> terminals);

private:
    DatabaseController *m_db = nullptr;
};
