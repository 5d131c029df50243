#include "reports/TerminalReportsCloudController.h"

#include "reports/BusinessDay.h"
#include "reports/CloudReportPrint.h"
#include "shell/Constants.h"

namespace {
ReportPeriod opening(const QTimeZone &zone)
{
    ReportPeriod period(zone);
    const BusinessDay today = BusinessDay::today(zone);
    period.setFrom(today.start());
    period.setTo(today.end());
    return period;
}
}  // namespace

TerminalReportsCloudController::TerminalReportsCloudController(QTimeZone zone, QObject *parent)
    : CloudReportController(&Constants::TERMINAL_REPORTS, opening(zone), parent)
{
}

const std::vector<cloudreport::TerminalReportObject> &TerminalReportsCloudController::terminals() const
{
    static const std::vector<cloudreport::TerminalReportObject> none;
    return m_report && m_report->data ? *m_report->data : none;
}

void TerminalReportsCloudController::select(int index)
{
    if (index < 0 || index >= int(terminals().size()) || index == m_selected) return;
    m_selected = index;
    notifyChanged();
}

void TerminalReportsCloudController::take(const Json &answer)
{
    m_report = cloudreport::TerminalReportResponseRoot::fromJson(answer);
    m_selected = 0;
}

CloudReportController::Printout TerminalReportsCloudController::printout(const ReportPeriod &shown) const
{
    return [from = shown.from(), to = shown.to(), report = m_report](const PrinterObject &printer) {
        return CloudReportPrint::terminalReports(printer, from, to, report);
    };
}
