#pragma once
// What the two cloud report screens share: the period with its switches, the
// read of the report for it, and printing what is shown. Each read carries
// its period: an answer for a period no longer shown is dropped, so the bar
// and the figures always agree. A failed or unreadable read puts back the
// period of the report shown and says "Please try again".
#include "reports/ReportPeriod.h"
#include "shell/ScreenController.h"
#include "store/RecordJson.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

struct PrinterObject;

class CloudReportController : public ScreenController {
    Q_OBJECT
public:
    const ReportPeriod &period() const { return m_period; }
    // Until the first report is read the screen shows only the waiting text.
    bool hasReport() const { return m_hasReport; }
    // Whether the date buttons take a tap.
    virtual bool datesEnabled() const = 0;

    // Reads the report of the current period and shows it.
    QCoro::Task<void> getReports();
    // Applies the switch that is on, then reads.
    QCoro::Task<void> changeDates();
    QCoro::Task<void> toggle(ReportPeriod::Switch which);
    QCoro::Task<void> next();
    QCoro::Task<void> prev();
    // The date buttons' days and start; `fromOnwards` for `to` on the sales summary.
    ReportPeriod::PickRange fromRange() const { return m_period.fromRange(); }
    virtual ReportPeriod::PickRange toRange() const = 0;
    // A day picked (and its time, none when that picker was cancelled); then reads.
    QCoro::Task<void> pickFrom(QDate date, std::optional<QTime> time);
    QCoro::Task<void> pickTo(QDate date, std::optional<QTime> time);

    // The printout of what is shown (zero figures before any report), not awaited.
    void printReport();

protected:
    // `endpoint` is read at each request (it stays empty until the back-end is configured).
    using Endpoint = const QString &(*)();
    CloudReportController(Endpoint endpoint, ReportPeriod period, QObject *parent);
    ReportPeriod &periodRef() { return m_period; }

    // Reads an answer into the report shown; throws JsonConversionError (and
    // keeps the old one) when it is not one.
    virtual void take(const Json &answer) = 0;
    // Makes the printout's bytes for a printer from the figures shown now and
    // `shown`, the period they were read for, held by value.
    using Printout = std::function<QByteArray(const PrinterObject &)>;
    virtual Printout printout(const ReportPeriod &shown) const = 0;

private:
    Endpoint m_endpoint;
    ReportPeriod m_period;
    // The period of the report shown, switches included.
    ReportPeriod m_shown;
    bool m_hasReport = false;
};
