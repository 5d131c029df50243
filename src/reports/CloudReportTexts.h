#pragma once
// The texts of the cloud report screens and their printouts.
#include <QString>

namespace CloudReportTexts {
inline const QString hubRoute = QStringLiteral("/CloudReports");
inline const QString hubTitle = QStringLiteral("Cloud Reports");
inline const QString salesSummaryRoute = QStringLiteral("/SalesSummary");
inline const QString salesSummaryTitle = QStringLiteral("Sales Summary");
inline const QString terminalReportsRoute = QStringLiteral("/TerminalReportsCloud");
inline const QString terminalReportsTitle = QStringLiteral("Terminal Reports");
inline const QString terminalReportTile = QStringLiteral("Terminal Report");
inline const QString tileImage = QStringLiteral("assets/terminal-report.png");
inline const QString waiting = QStringLiteral("Cooking Report please wait...");
inline const QString tryAgain = QStringLiteral("Please try again");
inline const QString day = QStringLiteral("Day");
inline const QString week = QStringLiteral("Week");
inline const QString month = QStringLiteral("Month");
inline const QString prev = QStringLiteral("Prev");
inline const QString next = QStringLiteral("Next");
inline const QString to = QStringLiteral("To");
inline const QString print = QStringLiteral("Print");
inline const QString cloudHeading = QStringLiteral("Terminal Report (Cloud)");
}  // namespace CloudReportTexts
