#include "reports/TerminalReportController.h"

#include "data/DatabaseController.h"
#include "data/ReportStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "reports/BusinessDay.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"

#include <QJsonValue>

namespace {
std::optional<QDateTime> fromMicros(const QJsonValue &value)
{
    if (!value.isDouble()) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(value.toDouble()) / 1000);
}
}  // namespace

QString reportMoney(double amount) { return QStringLiteral("$") + utils::fixed2(amount); }

const std::vector<ReportSectionInfo> &reportSections()
{
    static const std::vector<ReportSectionInfo> sections{
        {"TOTAL_SALES_BY_CATEGORY_REPORT", "Total Sales by Category", "Total Sales by Category", "categoryGrouped"},
        {"TOTAL_SALES_BY_PRODUCTS_REPORT", "Total Sales by Prodyct", "Total Sales by Products", "productGrouped"},
        {"HOURLY_SALES_REPORT", "Hourly Sales", "Hourly Sales", "hourlyGrouped"},
        {"VOID_SALES_REPORT", "Void Sales", "Void Sales", "voidsGrouped"},
        {"DISCOUNT_SALES_REPORT", "Discount Sales", "Disocunt Sales", "discountsGrouped"},
    };
    return sections;
}

namespace {
bool *sectionFlag(ReportSections &s, const QString &key)
{
    bool *flags[] = {&s.category, &s.product, &s.hourly, &s.voids, &s.discounts};
    const auto &all = reportSections();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].key == key) return flags[i];
    return nullptr;
}
}  // namespace

TerminalReportController::TerminalReportController(const QJsonObject &arguments, DatabaseController *db, QObject *parent)
    : ScreenController(parent), m_db(db ? db : Get::find<DatabaseController>())
{
    const QJsonValue id = arguments.value(QStringLiteral("terminalId"));
    m_terminalId = id.isDouble() ? qint64(id.toDouble())
                                 : Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")).toLongLong();
    m_from = fromMicros(arguments.value(QStringLiteral("from")));
    m_to = fromMicros(arguments.value(QStringLiteral("to")));
    m_start = m_goodStart = defaultStart();
    m_end = m_goodEnd = defaultEnd();
    for (const ReportSectionInfo &s : reportSections()) *sectionFlag(m_sections, s.key) = Pref::getPrefBool(s.key, false);
}

QDateTime TerminalReportController::defaultStart() { return BusinessDay::today().start(); }
QDateTime TerminalReportController::defaultEnd() { return BusinessDay::today().end(); }

const ReportFigures &TerminalReportController::panel(std::size_t i) const
{
    static const ReportFigures none;
    return i < m_panels.size() ? m_panels[i] : none;
}

QCoro::Task<void> TerminalReportController::loadData()
{
    const auto alive = this->alive();
    m_loading = true;
    notifyChanged();
    const quint64 generation = m_generation;
    std::vector<TerminalObject> terminals;
    if (auto *state = Get::find<GlobalStateController>()) terminals = co_await state->loadTerminals();
    if (!alive) co_return;
    m_terminals = TerminalReportPrint::listedTerminals(std::move(terminals));
    // A period picked while the list was read stands over the one the screen was opened with.
    if (generation == m_generation) {
        if (m_from) m_start = *m_from;
        if (m_to) m_end = *m_to;
    }
    m_loading = false;
    notifyChanged();
    co_await compute();
}

QCoro::Task<void> TerminalReportController::compute()
{
    const auto alive = this->alive();
    if (!m_db) co_return;
    const quint64 generation = ++m_generation;
    const QDateTime start = m_start;
    const QDateTime end = m_end;
    m_computing = true;
    notifyChanged();
    std::vector<std::optional<qint64>> ids{m_terminalId};
    for (const TerminalObject &t : m_terminals) ids.emplace_back(t.id);
    ReportSet set = co_await Report(m_db).getRecordsFor(start, end, std::move(ids));
    // A newer period was asked for meanwhile: its answer is the one shown.
    if (!alive || generation != m_generation) co_return;
    if (!set.ok()) {
        m_computing = false;
        m_printPending = false;
        m_start = m_goodStart;
        m_end = m_goodEnd;
        notifyChanged();
        co_await AlertBox::notify(this, DisplayText(set.error));
        co_return;
    }
    SalesSummaryMap summary = m_db->reports().salesSummary(start, end);
    m_figures = std::move(set.figures.front());
    m_panels.assign(std::make_move_iterator(set.figures.begin() + 1), std::make_move_iterator(set.figures.end()));
    m_summary = std::move(summary);
    m_goodStart = start;
    m_goodEnd = end;
    m_computing = false;
    notifyChanged();
    if (m_printPending) {
        m_printPending = false;
        print();
    }
}

QCoro::Task<void> TerminalReportController::setStart(QDateTime start)
{
    const auto alive = this->alive();
    if (start > m_end) {
        Toast::show(TerminalReportTexts::startAfterEnd, 3);
        co_return;
    }
    // More than one whole day before today's start: 48 hours or more.
    if (start.secsTo(BusinessDay::today().start()) >= 48 * 3600) {
        const bool summaryHere = m_hasRoute && m_hasRoute(TerminalReportTexts::salesSummaryRoute);
        std::optional<bool> answer;
        if (summaryHere) answer = co_await AlertBox::confirmAlert(this, DisplayText(TerminalReportTexts::olderPeriod));
        if (!alive) co_return;
        if (answer == true) {
            if (auto *nav = Get::find<RootNavigation>()) {
                QJsonObject arguments;
                arguments.insert(QStringLiteral("from"), double(start.toMSecsSinceEpoch()) * 1000);
                nav->replace(TerminalReportTexts::salesSummaryRoute, arguments);
            }
            co_return;
        }
    }
    m_start = start;
    notifyChanged();
    co_await compute();
}

QCoro::Task<void> TerminalReportController::setEnd(QDateTime end)
{
    if (m_start > end) {
        Toast::show(TerminalReportTexts::startAfterEnd, 3);
        co_return;
    }
    m_end = end;
    notifyChanged();
    co_await compute();
}

void TerminalReportController::printReport()
{
    if (m_computing || m_loading) {
        m_printPending = true;
        return;
    }
    print();
}

void TerminalReportController::print()
{
    TerminalReportInput input{m_start, m_end, m_figures, m_summary, m_sections};
    spawn(TerminalReportPrint::printComputed(std::move(input), m_terminals, m_panels), QStringLiteral("printReport"));
}

void TerminalReportController::setSection(const QString &key, bool on)
{
    bool *flag = sectionFlag(m_sections, key);
    if (!flag) return;
    *flag = on;
    spawn(Pref::setPrefBool(key, on), QStringLiteral("setSection"));
    notifyChanged();
}

QString TerminalReportController::terminalName() { return Pref::getPref(QStringLiteral("termoinal_name"), QString()); }
