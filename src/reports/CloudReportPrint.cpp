#include "reports/CloudReportPrint.h"

#include "print/SlipBuilder.h"
#include "reports/CloudReportTexts.h"
#include "reports/TerminalReportPrint.h"
#include "sales/Totals.h"

#include <cmath>

using TerminalReportPrint::heading;
using TerminalReportPrint::printLine;

QByteArray CloudReportPrint::salesSummary(const PrinterObject &printer, const QDateTime &from, const QDateTime &to,
    const salessummary::SalesSummaryFigures &f)
{
    const auto money = [](double amount) { return utils::fixed2(amount); };
    SlipBuilder slip(printer);
    TerminalReportPrint::frame(slip, CloudReportTexts::salesSummaryTitle, from, to);
    heading(slip, QStringLiteral("Sale Summary"));
    printLine(slip, QStringLiteral("Gross sale"), money(f.grossAmount));
    printLine(slip, QStringLiteral("Discount"), money(f.discount));
    printLine(slip, QStringLiteral("Surcharge"), money(f.surcharge));
    printLine(slip, QStringLiteral("Gratuity"), money(f.gratuity));
    printLine(slip, QStringLiteral("Refunds"), money(std::abs(f.refund)));
    printLine(slip, QStringLiteral("Voids"), money(f.voidSum));
    printLine(slip, QStringLiteral("Cash In"), money(f.totalIn));
    printLine(slip, QStringLiteral("Cash Out"), money(std::abs(f.totalOut)));
    printLine(slip, QStringLiteral("Net Sales"), money(f.total));
    slip.commands().emptyLines(1);
    slip.rule();
    heading(slip, QStringLiteral("Recievables"));
    printLine(slip, QStringLiteral("Unpaid"), money(f.unPaid));
    printLine(slip, QStringLiteral("Paylater"), money(f.paylater));
    slip.commands().emptyLines(1);
    slip.rule();
    heading(slip, QStringLiteral("General"));
    printLine(slip, QStringLiteral("Ticket Count"), f.ticketCount);
    printLine(slip, QStringLiteral("Average Head"), f.seatCount);
    printLine(slip, QStringLiteral("Void Count"), f.voidCount);
    printLine(slip, QStringLiteral("Void Total"), money(f.voidSum));
    printLine(slip, QStringLiteral("Open Drawer Count"), QString::number(f.drawerCount));
    TerminalReportPrint::closing(slip);
    return slip.take();
}

QByteArray CloudReportPrint::terminalReports(const PrinterObject &printer, const QDateTime &from, const QDateTime &to,
    const std::optional<cloudreport::TerminalReportResponseRoot> &report)
{
    SlipBuilder slip(printer);
    TerminalReportPrint::frame(slip, CloudReportTexts::terminalReportsTitle, from, to);
    heading(slip, CloudReportTexts::cloudHeading);
    slip.rule();
    slip.commands().emptyLines(1);
    if (report && report->data) {
        // One block after the other, without a line between them.
        for (const cloudreport::TerminalReportObject &terminal : *report->data) {
            heading(slip, terminal.terminalName.value_or(QString()));
            for (const cloudreport::TerminalReportRow &row : cloudreport::rowsOf(terminal))
                printLine(slip, row.label, row.printed);
        }
    }
    TerminalReportPrint::closing(slip);
    return slip.take();
}
