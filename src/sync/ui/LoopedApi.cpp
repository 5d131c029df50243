#include "sync/ui/LoopedApi.h"

#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DatePicker.h"
#include "sync/LoopedController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
constexpr int kLoopedApiTextSize = 20;

QProgressBar *bar(QWidget *parent)
{
    auto *progress = new QProgressBar(parent);
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    progress->setFixedHeight(10);
    return progress;
}
}  // namespace

LoopedApi::LoopedApi(LoopedController *controller, QWidget *parent)
    : Page(QStringLiteral("loopedApi"), parent), m_controller(controller ? controller : Get::find<LoopedController>())
{
    // The title bar holds no title, only the way back. Below it, a centred
    // panel half the screen wide.
    auto *row = new QHBoxLayout(content());
    row->setContentsMargins(0, 24, 0, 24);
    QWidget *panel = name(new QWidget(content()), QStringLiteral("panel"));
    row->addStretch(1);
    row->addWidget(panel, 2, Qt::AlignTop);
    row->addStretch(1);

    auto *column = new QVBoxLayout(panel);
    column->setSpacing(12);
    auto *stageRow = new QHBoxLayout();
    m_stage = label(LoopedApiTexts::data, kLoopedApiTextSize, QStringLiteral("stage"), panel);
    m_pickDate = button(LoopedApiTexts::pickDate, QStringLiteral("pickDate"), panel);
    stageRow->addWidget(m_stage);
    stageRow->addStretch(1);
    stageRow->addWidget(m_pickDate);
    column->addLayout(stageRow);

    column->addWidget(label(LoopedApiTexts::totalProgress, kLoopedApiTextSize, {}, panel));
    m_total = name(bar(panel), QStringLiteral("totalProgress"));
    column->addWidget(m_total);
    column->addWidget(label(LoopedApiTexts::stageProgress, kLoopedApiTextSize, {}, panel));
    m_individual = name(bar(panel), QStringLiteral("stageProgress"));
    column->addWidget(m_individual);
    m_remaining = label(QString(), kLoopedApiTextSize, QStringLiteral("remaining"), panel);
    m_pages = label(QString(), kLoopedApiTextSize, QStringLiteral("pages"), panel);
    column->addWidget(m_remaining);
    column->addWidget(m_pages);

    m_start = button(LoopedApiTexts::start, QStringLiteral("start"), panel);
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
    // The run belongs to the controller: it goes on when this page closes.
    m_controller->spawn(m_controller->start(from), QStringLiteral("start"));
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
