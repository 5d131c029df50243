#include "reports/CloudReportController.h"

#include "reports/CloudReportTexts.h"
#include "reports/TerminalReportPrint.h"
#include "shell/DialogLink.h"
#include "shell/Toast.h"
#include "shell/dialogs.h"
#include "sync/NetworkUtil.h"

#include <QDebug>

CloudReportController::CloudReportController(Endpoint endpoint, ReportPeriod period, QObject *parent)
    : ScreenController(parent), m_endpoint(endpoint), m_period(period), m_shown(std::move(period))
{
}

QCoro::Task<void> CloudReportController::getReports()
{
    const auto alive = this->alive();
    const ReportPeriod asked = m_period;
    const QString url = m_endpoint() + asked.query();
    const std::shared_ptr<DialogLink> busy = utils::showLoadingDialog();
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    busy->close();
    // A closed screen, or an answer for a period no longer shown: dropped.
    if (!alive || !asked.sameBounds(m_period)) co_return;
    if (answer.ok()) {
        try {
            take(answer.value());
            m_hasReport = true;
            m_shown = m_period;
            notifyChanged();
            co_return;
        } catch (const JsonConversionError &e) {
            qWarning().noquote() << "cloud report: unreadable answer:" << e.what();
        }
    } else {
        qWarning().noquote() << "cloud report: no answer:" << answer.error().message;
    }
    // The figures stay; so does the period they are for.
    if (m_hasReport) m_period = m_shown;
    notifyChanged();
    Toast::show(CloudReportTexts::tryAgain);
}

QCoro::Task<void> CloudReportController::changeDates()
{
    m_period.changeDates();
    notifyChanged();
    co_await getReports();
}

QCoro::Task<void> CloudReportController::toggle(ReportPeriod::Switch which)
{
    m_period.toggle(which);
    notifyChanged();
    co_await getReports();
}

QCoro::Task<void> CloudReportController::next()
{
    m_period.next();
    notifyChanged();
    co_await getReports();
}

QCoro::Task<void> CloudReportController::prev()
{
    m_period.prev();
    notifyChanged();
    co_await getReports();
}

QCoro::Task<void> CloudReportController::pickFrom(QDate date, std::optional<QTime> time)
{
    m_period.setFrom(ReportPeriod::picked(date, time, m_period.zone()));
    notifyChanged();
    co_await getReports();
}

QCoro::Task<void> CloudReportController::pickTo(QDate date, std::optional<QTime> time)
{
    m_period.setTo(ReportPeriod::picked(date, time, m_period.zone()));
    notifyChanged();
    co_await getReports();
}

// While a new period loads the bar already shows it, over the figures of the
// one before: the printout heads those figures with their own period.
void CloudReportController::printReport() { spawn(TerminalReportPrint::printOnReceiptPrinter(printout(m_shown)), QStringLiteral("printReport")); }
