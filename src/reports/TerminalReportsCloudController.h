#pragma once
// The cloud terminal report screen's state: the period (Day on, 03:00 today
// to 03:00 tomorrow), the report last read and the terminal whose tab is chosen.
#include "reports/CloudReportController.h"
#include "reports/TerminalReportResponseRoot.h"

#include <optional>

class TerminalReportsCloudController : public CloudReportController {
    Q_OBJECT
public:
    explicit TerminalReportsCloudController(QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);

    const std::optional<cloudreport::TerminalReportResponseRoot> &report() const { return m_report; }
    // The report's terminals, in the answer's order; none before the first report.
    const std::vector<cloudreport::TerminalReportObject> &terminals() const;
    // The chosen tab; the first whenever a report comes in.
    int selected() const { return m_selected; }
    void select(int index);

    bool datesEnabled() const override { return true; }
    ReportPeriod::PickRange toRange() const override { return period().toRange(false); }

protected:
    void take(const Json &answer) override;
    Printout printout(const ReportPeriod &shown) const override;

private:
    std::optional<cloudreport::TerminalReportResponseRoot> m_report;
    int m_selected = 0;
};
