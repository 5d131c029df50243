#include "shifts/ui/LandscapeClock.h"

#include "platform/Clock.h"
#include "platform/Timing.h"
#include "shell/ui/UiUtil.h"
#include "shifts/LockScreenController.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

LandscapeClock::LandscapeClock(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QColor ink = UiUtil::theme().text;
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("lock.clock.time"));
    QFont timeFont = m_time->font();
    timeFont.setPixelSize(30);
    timeFont.setWeight(QFont::Medium);
    timeFont.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    m_time->setFont(timeFont);
    m_date = new QLabel(this);
    m_date->setObjectName(QStringLiteral("lock.clock.date"));
    QFont dateFont = m_date->font();
    dateFont.setPixelSize(20);
    dateFont.setWeight(QFont::Normal);
    m_date->setFont(dateFont);
    for (QLabel *l : {m_time, m_date}) {
        l->setAlignment(Qt::AlignCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ink);
        l->setPalette(pal);
        column->addWidget(l);
    }
    // The timer is the widget's: it goes when the clock does.
    connect(&m_tick, &QTimer::timeout, this, &LandscapeClock::refresh);
    m_tick.start(Timing::scaled(LockScreenController::kClockTick));
    refresh();
}

void LandscapeClock::refresh()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toLocalTime();
    m_time->setText(LockScreenController::clockTime(now));
    m_date->setText(LockScreenController::clockDate(now));
}
