#include "reports/ui/TerminalReport.h"

#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reports/ReportAsks.h"
#include "reports/TerminalReportController.h"
#include "reports/ui/PerTerminalTerminalReport.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/TimePicker.h"
#include "store/ShortestDecimal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kRowSize = 18;

QString magnitude(double amount) { return reportMoney(std::abs(amount)); }
QString whole(double value) { return QString::number(std::round(value), 'f', 0); }
}  // namespace

TerminalReport::TerminalReport(const QJsonObject &arguments, QWidget *parent)
    : Page(QStringLiteral("terminalReport"), parent), m_controller(new TerminalReportController(arguments, nullptr, this))
{
    setTitle(TerminalReportTexts::title);
    TouchButton *advanced = name(new TouchButton(QStringLiteral("Advanced Report"), titleBar()), QStringLiteral("advanced"));
    TouchButton *print = name(new TouchButton(QStringLiteral("Print"), titleBar()), QStringLiteral("print"));
    addTrailing(advanced);
    addTrailing(print);
    connect(advanced, &QPushButton::clicked, this, &TerminalReport::openAdvanced);
    connect(print, &QPushButton::clicked, m_controller, &TerminalReportController::printReport);

    auto *column = new QVBoxLayout(content());
    m_loading = name(new QWidget(content()), QStringLiteral("loading"));
    auto *waiting = new QVBoxLayout(m_loading);
    waiting->addStretch(1);
    waiting->addWidget(new BusyIndicator(colors().text, m_loading), 0, Qt::AlignCenter);
    QLabel *text = label(TerminalReportTexts::loading, 20, {}, m_loading);
    text->setAlignment(Qt::AlignCenter);
    waiting->addWidget(text);
    waiting->addStretch(1);
    column->addWidget(m_loading, 1);

    m_body = new QWidget(content());
    auto *body = new QVBoxLayout(m_body);
    auto *bar = new QHBoxLayout();
    m_start = button(QString(), QStringLiteral("start"), m_body);
    m_end = button(QString(), QStringLiteral("end"), m_body);
    bar->addStretch(1);
    bar->addWidget(m_start);
    bar->addWidget(label(QStringLiteral("To"), kRowSize, {}, m_body));
    bar->addWidget(m_end);
    bar->addStretch(1);
    body->addLayout(bar);
    auto *scroll = new QScrollArea(m_body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    auto *holder = new QWidget();
    holder->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *centred = new QHBoxLayout(holder);
    centred->addStretch(1);
    m_report = new QWidget(holder);
    m_report->setMinimumWidth(420);
    m_report->setMaximumWidth(640);
    centred->addWidget(m_report, 4);
    centred->addStretch(1);
    scroll->setWidget(holder);
    body->addWidget(scroll, 1);
    column->addWidget(m_body, 1);

    connect(m_start, &QPushButton::clicked, this, [this] { pickBound(true); });
    connect(m_end, &QPushButton::clicked, this, [this] { pickBound(false); });
    m_controller->setRouteCheck([](const QString &route) {
        const Navigator *nav = Navigator::root();
        return nav && nav->hasRoute(route);
    });
    connect(m_controller, &TerminalReportController::changed, this, &TerminalReport::render);
    render();
    // The first frame shows the default period with zero figures; loading starts after it.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->spawn(c->loadData(), QStringLiteral("loadData")); });
}

TerminalReport::~TerminalReport() = default;

QString TerminalReport::periodText(const QDateTime &when) { return DatePattern::format(when, u"dd MMM yy hh:mm aa"); }

void TerminalReport::addHeading(const QString &text)
{
    QLabel *l = label(text, 20, {}, m_report);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setAlignment(Qt::AlignCenter);
    m_column->addWidget(l);
}

void TerminalReport::addRow(const QString &text, const QString &value)
{
    auto *line = new QHBoxLayout();
    line->addWidget(label(text, kRowSize, {}, m_report), 1);
    QLabel *v = label(value, kRowSize, QStringLiteral("row.") + text, m_report);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(v, 1);
    m_column->addLayout(line);
}

void TerminalReport::render()
{
    const TerminalReportController &c = *m_controller;
    m_loading->setVisible(c.loading());
    m_body->setVisible(!c.loading());
    m_start->setText(periodText(c.start()));
    m_end->setText(periodText(c.end()));

    // The report column is drawn afresh from the state.
    delete m_column;
    for (QObject *child : m_report->children())
        if (child->isWidgetType()) delete child;
    m_column = new QVBoxLayout(m_report);
    m_column->setSpacing(6);

    const ReportFigures &f = c.figures();
    addHeading(QStringLiteral("***Terminal Report***"));
    addRow(QStringLiteral("Terminal Name"), TerminalReportController::terminalName());
    addRow(QStringLiteral("Start Date"), DatePattern::format(c.start(), u"dd-MM-yyy"));
    addRow(QStringLiteral("End Date"), DatePattern::format(c.end(), u"dd-MM-yyy"));
    addHeading(QStringLiteral("Total Sales ( All Terminal )"));
    addRow(QStringLiteral("Gross Sales"), reportMoney(f.grossSales));
    addRow(QStringLiteral("Discount"), reportMoney(f.discount));
    addRow(QStringLiteral("Combo Discount"), reportMoney(f.comboDiscount));
    addRow(QStringLiteral("Total Unpaid"), reportMoney(f.openDue));
    addRow(QStringLiteral("Total Paylater"), reportMoney(f.laterDue));
    addRow(QStringLiteral("Surcharge"), reportMoney(f.surcharge));
    addRow(QStringLiteral("Gratuity"), reportMoney(f.gratuity));
    addRow(QStringLiteral("Refunds"), magnitude(f.refunds));
    addRow(QStringLiteral("Voids"), magnitude(f.voidAmount));
    addRow(QStringLiteral("Cash In"), utils::fixed2(f.cashIn));
    addRow(QStringLiteral("Cash Out"), utils::fixed2(f.cashOut));
    // A net loss reads as one.
    addRow(QStringLiteral("Net sales"), reportMoney(f.netSales));
    addRow(QStringLiteral("Voucher Sales"), magnitude(f.voucherSales));
    addHeading(QStringLiteral("Total Payments"));
    addRow(QStringLiteral("Cash"), reportMoney(f.cash));
    addRow(QStringLiteral("EFTPOS"), reportMoney(f.eftpos));
    addRow(QStringLiteral("EFTPOS Cash Out"), reportMoney(f.eftposCashOut));
    for (const auto &[tender, amount] : f.tenders) addRow(tender, reportMoney(amount));
    addRow(QStringLiteral("Total Payment Sum"), reportMoney(f.payments));
    addRow(QStringLiteral("Deffered Payments (Deffered Tickets)"), reportMoney(f.grossSalesWithoutVoids - f.grossSales));

    for (std::size_t i = 0; i < c.terminals().size(); ++i)
        m_column->addWidget(new PerTerminalTerminalReport(c.terminals()[i], c.panel(i), colors(), m_report));

    addHeading(QStringLiteral("General"));
    addRow(QStringLiteral("Ticket Count"), QString::number(f.ticketCount));
    addRow(QStringLiteral("Average Heads"), f.terminalTicketCount == 0
            ? QStringLiteral("0")
            : QString::number(f.guests / double(f.terminalTicketCount), 'f', 1));
    addRow(QStringLiteral("Void Count"), utils::shortestDecimal(f.voidCount));
    addRow(QStringLiteral("Void Totals"), Config::currency() + utils::fixed2(f.terminalVoidAmount));
    addRow(QStringLiteral("Refund count"), QString::number(f.terminalRefundedTickets));
    addRow(QStringLiteral("Open Drawer Count"), QString::number(f.drawers.size()));
    addSections();
    QLabel *footer = label(QStringLiteral("Powered by ") + Config::poweredBy(), 14, {}, m_report);
    footer->setAlignment(Qt::AlignCenter);
    m_column->addWidget(footer);
    m_column->addStretch(1);
}

void TerminalReport::addSections()
{
    const TerminalReportController &c = *m_controller;
    const ReportSections &s = c.sections();
    const bool on[] = {s.category, s.product, s.hourly, s.voids, s.discounts};
    const auto &sections = reportSections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!on[i]) continue;
        auto *rule = new QFrame(m_report);
        rule->setFixedHeight(1);
        rule->setStyleSheet(QStringLiteral("background:%1;").arg(colors().divider.name()));
        m_column->addWidget(rule);
        addHeading(sections[i].heading);
        const auto list = c.summary().constFind(sections[i].list);
        if (list == c.summary().cend()) continue;
        for (const AdvancedReportMap &r : *list) {
            QStringList cells{r.name};
            switch (i) {
            case 0: cells << whole(r.percentage) + QStringLiteral("%") << reportMoney(r.amount); break;
            case 1: cells << QStringLiteral("X ") + whole(r.count) << reportMoney(r.amount); break;
            case 2: cells << QStringLiteral(" ") << reportMoney(r.amount); break;
            case 3: cells << QStringLiteral("x ") + whole(r.count) << reportMoney(r.amount) << r.note.value_or(QString()) << r.detail.value_or(QString()); break;
            default: cells << QStringLiteral("x ") + whole(r.count) << reportMoney(r.amount) << r.note.value_or(QString()); break;
            }
            auto *box = new QFrame(m_report);
            box->setStyleSheet(QStringLiteral("QFrame{border:1px solid %1;border-radius:8px;}").arg(colors().edge.name()));
            auto *line = new QHBoxLayout(box);
            for (const QString &cell : cells) {
                QLabel *l = label(cell, 16, {}, box);
                l->setStyleSheet(l->styleSheet() + QStringLiteral("border:none;"));
                line->addWidget(l, 1);
            }
            m_column->addWidget(box);
        }
    }
}

void TerminalReport::pickBound(bool start)
{
    spawn([](QPointer<TerminalReport> self, bool start) -> QCoro::Task<void> {
        const QDateTime current = start ? self->m_controller->start() : self->m_controller->end();
        const std::optional<QDate> date = co_await DatePicker::pick(self, current.date(), QDate(1900, 1, 1),
            QDate(2100, 1, 1), QStringLiteral("terminalReport.datePicker"));
        if (!self) co_return;
        QDateTime picked = current;
        if (date) {
            const std::optional<QTime> time =
                co_await TimePicker::pick(self, QTime(current.time().hour(), current.time().minute()), QStringLiteral("terminalReport.timePicker"));
            if (!self) co_return;
            picked = QDateTime(*date, time ? QTime(time->hour(), time->minute()) : QTime(0, 0));
        }
        TerminalReportController *c = self->m_controller;
        if (start)
            co_await c->setStart(picked);
        else
            co_await c->setEnd(picked);
    }(this, start),
        QStringLiteral("TerminalReport.pickBound"));
}

void TerminalReport::openAdvanced()
{
    spawn([](QPointer<TerminalReport> self) -> QCoro::Task<void> {
        QPointer<TerminalReportController> c = self->m_controller;
        AdvancedReportAsk ask{c->sections(), [c](const QString &key, bool on) {
                                  if (c) c->setSection(key, on);
                              }};
        (void)co_await DialogHost::current().ask(std::move(ask), DialogPlace(self.data()));
        if (self) self->render();
    }(this),
        QStringLiteral("TerminalReport.openAdvanced"));
}
