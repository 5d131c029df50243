#pragma once
// The sales summary screen's state: the period (Day on, 03:00 yesterday to
// 03:00 today, or from a start handed in) and the summary last read.
#include "reports/CloudReportController.h"
#include "reports/SalesSummaryModel.h"

#include <QJsonObject>
#include <optional>

class SalesSummaryController : public CloudReportController {
    Q_OBJECT
public:
    // {"from": a start in epoch microseconds, optional}, as the terminal
    // report's warning hands it over.
    explicit SalesSummaryController(const QJsonObject &arguments = {},
        QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);

    const std::optional<salessummary::SalesSummaryModel> &report() const { return m_report; }
    salessummary::SalesSummaryFigures figures() const { return salessummary::SalesSummaryFigures::of(m_report); }

    // Only while no switch is on.
    bool datesEnabled() const override { return period().on() == ReportPeriod::Switch::None; }
    ReportPeriod::PickRange toRange() const override { return period().toRange(true); }

protected:
    void take(const Json &answer) override;
    Printout printout(const ReportPeriod &shown) const override;

private:
    std::optional<salessummary::SalesSummaryModel> m_report;
};
