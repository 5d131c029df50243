#include "reports/SalesSummaryController.h"

#include "reports/CloudReportPrint.h"
#include "shell/Constants.h"

#include <QJsonValue>
#include <cmath>

namespace {
ReportPeriod opening(const QJsonObject &arguments, const QTimeZone &zone)
{
    ReportPeriod period(zone);
    // The start stands in for `from`; Day stays on and `to` at 03:00 today.
    const QJsonValue from = arguments.value(QStringLiteral("from"));
    if (from.isDouble() && std::isfinite(from.toDouble())) {
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(qint64(from.toDouble() / 1000), zone);
        if (start.isValid()) period.setFrom(start);
    }
    return period;
}
}  // namespace

SalesSummaryController::SalesSummaryController(const QJsonObject &arguments, QTimeZone zone, QObject *parent)
    : CloudReportController(&Constants::SALES_SUMMARY, opening(arguments, zone), parent)
{
}

void SalesSummaryController::take(const Json &answer) { m_report = salessummary::SalesSummaryModel::fromJson(answer); }

CloudReportController::Printout SalesSummaryController::printout(const ReportPeriod &shown) const
{
    return [from = shown.from(), to = shown.to(), figures = figures()](const PrinterObject &printer) {
        return CloudReportPrint::salesSummary(printer, from, to, figures);
    };
}
