#include "sync/ui/LoopedApi.h"

#include "shell/ui/DatePicker.h"

#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "sync/LoopedController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace {
constexpr int kBarHeight = 56;  // the title bar
constexpr int kTextSize = 20;

QLabel *text(const QString &content, QWidget *parent, const QString &name = {})
{
    auto *label = new QLabel(content, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(kTextSize);
    label->setFont(font);
    return label;
}

QProgressBar *bar(const QString &name, QWidget *parent)
{
    auto *progress = new QProgressBar(parent);
    progress->setObjectName(name);
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    progress->setFixedHeight(10);
    return progress;
}

}  // namespace

LoopedApi::LoopedApi(LoopedController *controller, QWidget *parent)
    : QWidget(parent), m_controller(controller ? controller : Get::find<LoopedController>())
{
    setObjectName(QStringLiteral("loopedApi"));
    const UiUtil::ThemeColors theme = UiUtil::theme();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme.pageBackground);
    pal.setColor(QPalette::WindowText, theme.text);
    setPalette(pal);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The title bar holds no title, only the way back.
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("loopedApi.titleBar"));
    titleBar->setFixedHeight(kBarHeight);
    titleBar->setAutoFillBackground(true);
    QPalette barPalette = titleBar->palette();
    barPalette.setColor(QPalette::Window, theme.appBar);
    titleBar->setPalette(barPalette);
    auto *barLayout = new QHBoxLayout(titleBar);
    barLayout->setContentsMargins(8, 0, 8, 0);
    auto *back = new QToolButton(titleBar);
    back->setObjectName(QStringLiteral("loopedApi.back"));
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    back->setIconSize(QSize(28, 28));
    back->setAutoRaise(true);
    connect(back, &QToolButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this); nav && nav->contains(this)) nav->removeRoute(this);
    });
    barLayout->addWidget(back);
    barLayout->addStretch(1);
    outer->addWidget(titleBar);

    // A centred panel half the screen wide.
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 24, 0, 24);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("loopedApi.panel"));
    row->addStretch(1);
    row->addWidget(panel, 2);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    auto *column = new QVBoxLayout(panel);
    column->setSpacing(12);
    auto *stageRow = new QHBoxLayout();
    m_stage = text(LoopedApiTexts::data, panel, QStringLiteral("loopedApi.stage"));
    m_pickDate = new TouchButton(LoopedApiTexts::pickDate, panel);
    m_pickDate->setObjectName(QStringLiteral("loopedApi.pickDate"));
    UiUtil::getButtonStyle().applyTo(m_pickDate);
    stageRow->addWidget(m_stage);
    stageRow->addStretch(1);
    stageRow->addWidget(m_pickDate);
    column->addLayout(stageRow);

    column->addWidget(text(LoopedApiTexts::totalProgress, panel));
    m_total = bar(QStringLiteral("loopedApi.totalProgress"), panel);
    column->addWidget(m_total);
    column->addWidget(text(LoopedApiTexts::stageProgress, panel));
    m_individual = bar(QStringLiteral("loopedApi.stageProgress"), panel);
    column->addWidget(m_individual);
    m_remaining = text(QString(), panel, QStringLiteral("loopedApi.remaining"));
    m_pages = text(QString(), panel, QStringLiteral("loopedApi.pages"));
    column->addWidget(m_remaining);
    column->addWidget(m_pages);

    m_start = new TouchButton(LoopedApiTexts::start, panel);
    m_start->setObjectName(QStringLiteral("loopedApi.start"));
    UiUtil::getButtonStyle().applyTo(m_start);
    column->addWidget(m_start, 0, Qt::AlignHCenter);

    connect(m_pickDate, &QPushButton::clicked, this, &LoopedApi::pickDate);
    connect(m_start, &QPushButton::clicked, this, &LoopedApi::startRun);
    // The time left runs down between pages too.
    m_tick.setInterval(Timing::scaled(kRemainingTick));
    connect(&m_tick, &QTimer::timeout, this, &LoopedApi::render);
    if (m_controller) connect(m_controller, &LoopedController::changed, this, &LoopedApi::render);
    render();
}

QDate LoopedApi::pickerStart(QDate today) { return qBound(firstSelectableDay(), today, lastSelectableDay()); }

double LoopedApi::totalProgressOf(const QString &stage)
{
    if (stage == LoopedController::kTicket) return 0.25;
    if (stage == LoopedController::kOrders) return 0.5;
    if (stage == LoopedController::kPayment) return 0.75;
    if (stage == LoopedController::kOrderModifier) return 0.8;
    return 0.0;
}

void LoopedApi::render()
{
    const QString stage = m_controller ? m_controller->stage() : LoopedController::kCompleted;
    m_stage->setText(LoopedApiTexts::data + (stage == LoopedController::kCompleted ? QString() : stage));
    m_pickDate->setText(m_picked ? m_picked->toString(LoopedApiTexts::pickedDateFormat) : LoopedApiTexts::pickDate);
    m_total->setValue(qRound(totalProgressOf(stage) * 1000));
    const int percent = m_controller ? m_controller->stagePercent() : 0;
    m_individual->setValue(qBound(0, percent, 100) * 10);

    const qint64 end = m_controller ? m_controller->estimatedEnd() : 0;
    const bool estimated = end != 0;
    m_remaining->setVisible(estimated);
    m_pages->setVisible(estimated);
    if (estimated) {
        m_remaining->setText(LoopedApiTexts::remaining + LoopedController::remainingText(end - Clock::nowMs()));
        m_pages->setText(LoopedApiTexts::pages + QString::number(m_controller->currentPage()) + '/' + QString::number(m_controller->pageCount()));
        if (!m_tick.isActive()) m_tick.start();
    } else {
        m_tick.stop();
    }
}

void LoopedApi::startRun()
{
    if (!m_controller) return;
    std::optional<QDateTime> from;
    if (m_picked) from = QDateTime(*m_picked, QTime(0, 0), Qt::LocalTime);
    spawn(m_controller->start(from), QStringLiteral("LoopedApi.start"));
}

void LoopedApi::pickDate()
{
    spawn([](QPointer<LoopedApi> self) -> QCoro::Task<void> {
        const QDate start = pickerStart(QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date());
        const std::optional<QDate> date =
            co_await DatePicker::pick(self, start, firstSelectableDay(), lastSelectableDay(), QStringLiteral("loopedApi.datePicker"));
        // Cancelling leaves the earlier pick.
        if (!self || !date) co_return;
        self->m_picked = date;
        self->render();
    }(this),
          QStringLiteral("LoopedApi.pickDate"));
}
