#pragma once
// The terminal report screen's state: the period, this terminal's figures and
// every listed terminal's panel from one computation, the sales summary and
// the five section switches. Only the latest period's answer is shown; a
// period the store cannot read shows why and keeps the last good one.
#include "reports/Report.h"
#include "reports/TerminalReportPrint.h"
#include "shell/ScreenController.h"
#include "store/TerminalObject.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <functional>
#include <optional>
#include <vector>

class DatabaseController;

namespace TerminalReportTexts {
inline const QString route = QStringLiteral("/TerminalReport");
inline const QString salesSummaryRoute = QStringLiteral("/SalesSummary");
inline const QString title = QStringLiteral("Terminal Report");
inline const QString loading = QStringLiteral("Cooking Report please wait...");
inline const QString startAfterEnd = QStringLiteral("start date must be lower than end date");
inline const QString olderPeriod = QStringLiteral(
    "Terminal Report is not accurate for previous date. Check Sales Summary for accurate report for previous dates.");
}  // namespace TerminalReportTexts

// The five sections: setting key, label in the dialog, heading on the screen, list of the summary.
struct ReportSectionInfo {
    QString key;
    QString label;
    QString heading;
    QString list;
};
const std::vector<ReportSectionInfo> &reportSections();

// Money on the report screens: "$" and two decimals, the sign after the "$" ("$-5.00").
QString reportMoney(double amount);

class TerminalReportController : public ScreenController {
    Q_OBJECT
public:
    // {terminalId, from, to}: the times in epoch microseconds, local; any may be absent.
    explicit TerminalReportController(const QJsonObject &arguments = {}, DatabaseController *db = nullptr,
        QObject *parent = nullptr);

    qint64 terminalId() const { return m_terminalId; }
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    bool loading() const { return m_loading; }
    // A computation of the shown period is still out.
    bool computing() const { return m_computing; }
    const ReportFigures &figures() const { return m_figures; }
    // This terminal's name, as its registration stored it and the printout names it.
    static QString terminalName();
    const std::vector<TerminalObject> &terminals() const { return m_terminals; }
    // The panel figures of terminals()[i]; zero figures until they arrive.
    const ReportFigures &panel(std::size_t i) const;
    const SalesSummaryMap &summary() const { return m_summary; }
    const ReportSections &sections() const { return m_sections; }

    // Loads the terminal list, then computes the period it was opened with, or one picked meanwhile.
    QCoro::Task<void> loadData();
    // A new bound picked: refused (with the message, the bound unchanged)
    // when the start would lie after the end; a start 48 hours or more before
    // today's 03:00 asks first and may leave for the sales summary.
    QCoro::Task<void> setStart(QDateTime start);
    QCoro::Task<void> setEnd(QDateTime end);
    // Prints the figures shown; while they are being computed, once they are in.
    void printReport();
    // Stores a section switch at once.
    void setSection(const QString &key, bool on);

    // Whether a route is on this terminal (the screen gives the navigator's).
    void setRouteCheck(std::function<bool(const QString &)> check) { m_hasRoute = std::move(check); }

    // The default period's bounds at now.
    static QDateTime defaultStart();
    static QDateTime defaultEnd();

private:
    QCoro::Task<void> compute();
    void print();

    DatabaseController *m_db = nullptr;
    qint64 m_terminalId = 0;
    std::optional<QDateTime> m_from;
    std::optional<QDateTime> m_to;
    QDateTime m_start;
    QDateTime m_end;
    QDateTime m_goodStart;
    QDateTime m_goodEnd;
    bool m_loading = false;
    bool m_computing = false;
    bool m_printPending = false;
    quint64 m_generation = 0;
    std::vector<TerminalObject> m_terminals;
    ReportFigures m_figures;
    std::vector<ReportFigures> m_panels;
    SalesSummaryMap m_summary;
    ReportSections m_sections;
    std::function<bool(const QString &)> m_hasRoute;
};
