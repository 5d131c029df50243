#include "reports/ui/CloudReportPage.h"

#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "reports/CloudReportController.h"
#include "reports/CloudReportTexts.h"
#include "shell/DatePattern.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/SearchWrapper.h"
#include "shell/ui/TimePicker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using Switch = ReportPeriod::Switch;
constexpr Switch kSwitches[3] = {Switch::Day, Switch::Week, Switch::Month};
const QString &switchText(int i)
{
    static const QString texts[3] = {CloudReportTexts::day, CloudReportTexts::week, CloudReportTexts::month};
    return texts[i];
}
}  // namespace

CloudReportPage::CloudReportPage(const QString &screen, const QString &title, CloudReportController *controller,
    QWidget *parent)
    : Page(screen, parent), m_controller(controller)
{
    m_controller->setParent(this);
    setTitle(title);
    for (int i = 0; i < 3; ++i) {
        auto *holder = new QWidget(titleBar());
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(6, 0, 6, 0);
        row->addWidget(label(switchText(i), 16, {}, holder));
        m_switches[i] = name(new SettingsSwitch(holder), QStringLiteral("switch.") + switchText(i));
        row->addWidget(m_switches[i]);
        addTrailing(holder);
        connect(m_switches[i], &QAbstractButton::clicked, m_controller, [c = m_controller, i] {
            c->spawn(c->toggle(kSwitches[i]), QStringLiteral("toggle"));
        });
    }
    TouchButton *print = button(QStringLiteral("\U0001F5A8 ") + CloudReportTexts::print, QStringLiteral("print"), titleBar());
    print->setMinimumHeight(kTouchHeight - 8);
    addTrailing(print);
    connect(print, &QPushButton::clicked, m_controller, &CloudReportController::printReport);

    auto *column = new QVBoxLayout(content());
    m_waiting = label(CloudReportTexts::waiting, 26, QStringLiteral("waiting"));
    m_waiting->setAlignment(Qt::AlignCenter);
    column->addWidget(m_waiting, 1);

    m_body = new QWidget(content());
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout();
    TouchButton *prev = button(QStringLiteral("\u2039 ") + CloudReportTexts::prev, QStringLiteral("prev"), m_body);
    TouchButton *next = button(CloudReportTexts::next + QStringLiteral(" \u203A"), QStringLiteral("next"), m_body);
    m_from = button(QString(), QStringLiteral("from"), m_body);
    m_to = button(QString(), QStringLiteral("to"), m_body);
    bar->addWidget(prev);
    bar->addStretch(1);
    bar->addWidget(m_from);
    bar->addWidget(label(CloudReportTexts::to, 18, {}, m_body));
    bar->addWidget(m_to);
    bar->addStretch(1);
    bar->addWidget(next);
    body->addLayout(bar);
    connect(prev, &QPushButton::clicked, m_controller, [c = m_controller] { c->spawn(c->prev(), QStringLiteral("prev")); });
    connect(next, &QPushButton::clicked, m_controller, [c = m_controller] { c->spawn(c->next(), QStringLiteral("next")); });
    connect(m_from, &QPushButton::clicked, this, [this] { pickBound(true); });
    connect(m_to, &QPushButton::clicked, this, [this] { pickBound(false); });

    auto *scroll = new QScrollArea(m_body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_report = new QWidget();
    m_report->setStyleSheet(QStringLiteral("background:transparent;"));
    scroll->setWidget(m_report);
    body->addWidget(scroll, 1);
    column->addWidget(m_body, 1);

    connect(m_controller, &CloudReportController::changed, this, &CloudReportPage::render);
    render();
    // The first read once the page is on screen.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->spawn(c->getReports(), QStringLiteral("getReports")); });
}

QString CloudReportPage::periodText(const QDateTime &when) { return DatePattern::format(when, u"dd MMM yy hh:mm aa"); }

void CloudReportPage::render()
{
    const CloudReportController &c = *m_controller;
    const ReportPeriod &period = c.period();
    for (int i = 0; i < 3; ++i) m_switches[i]->setOn(period.on() == kSwitches[i]);
    m_waiting->setVisible(!c.hasReport());
    m_body->setVisible(c.hasReport());
    m_from->setText(periodText(period.from()));
    m_to->setText(periodText(period.to()));
    m_from->setEnabled(c.datesEnabled());
    m_to->setEnabled(c.datesEnabled());
    if (!c.hasReport()) return;
    // The rows are drawn afresh from the state.
    delete m_report->layout();
    for (QObject *child : m_report->children())
        if (child->isWidgetType()) delete child;
    auto *column = new QVBoxLayout(m_report);
    report(column);
}

void CloudReportPage::pickBound(bool from)
{
    spawn([](QPointer<CloudReportPage> self, bool from) -> QCoro::Task<void> {
        QPointer<CloudReportController> c = self->m_controller;
        const ReportPeriod::PickRange range = from ? c->fromRange() : c->toRange();
        const QString picker = self->nameOf(from ? QStringLiteral("fromPicker") : QStringLiteral("toPicker"));
        const std::optional<QDate> date = co_await DatePicker::pick(self, range.start, range.first, range.last, picker + QStringLiteral(".date"));
        if (!self || !c) co_return;
        // A cancelled day leaves the bound; the report is read again all the same.
        if (!date) {
            co_await c->getReports();
            co_return;
        }
        const std::optional<QTime> time = co_await TimePicker::pick(self, range.time, picker + QStringLiteral(".time"));
        if (!self || !c) co_return;
        if (from)
            co_await c->pickFrom(*date, time);
        else
            co_await c->pickTo(*date, time);
    }(this, from),
        QStringLiteral("CloudReportPage.pickBound"));
}
