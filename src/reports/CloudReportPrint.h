#pragma once
// The two cloud reports on the receipt printer, in the frame every report
// printout shares: the sales summary's three sections, and one block per
// terminal of the cloud terminal report.
#include "reports/SalesSummaryModel.h"
#include "reports/TerminalReportResponseRoot.h"

#include <QByteArray>
#include <QDateTime>
#include <optional>

struct PrinterObject;

namespace CloudReportPrint {
QByteArray salesSummary(const PrinterObject &printer, const QDateTime &from, const QDateTime &to,
    const salessummary::SalesSummaryFigures &figures);
QByteArray terminalReports(const PrinterObject &printer, const QDateTime &from, const QDateTime &to,
    const std::optional<cloudreport::TerminalReportResponseRoot> &report);
}  // namespace CloudReportPrint
