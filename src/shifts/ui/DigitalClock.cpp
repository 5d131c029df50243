#include "shifts/ui/DigitalClock.h"

#include "platform/Clock.h"
#include "platform/Timing.h"
#include "shell/ui/UiUtil.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
constexpr std::chrono::milliseconds kLongPress{600};
QDateTime now() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toLocalTime(); }
}  // namespace

DigitalClock::DigitalClock(const QColor &text, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("digitalClock"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("digitalClock.time"));
    m_date = new QLabel(this);
    m_date->setObjectName(QStringLiteral("digitalClock.date"));
    for (QLabel *l : {m_time, m_date}) {
        l->setAlignment(Qt::AlignCenter);
        UiUtil::setInk(l, text);
        column->addWidget(l);
    }
    QFont big = m_time->font();
    big.setPixelSize(31);
    m_time->setFont(big);
    QFont small = m_date->font();
    small.setPixelSize(15);
    m_date->setFont(small);
    connect(&m_timer, &QTimer::timeout, this, &DigitalClock::redraw);
    m_press.setSingleShot(true);
    connect(&m_press, &QTimer::timeout, this, &DigitalClock::longPressed);
    redraw();
}

QString DigitalClock::timeText() const { return QLocale::c().toString(now(), QStringLiteral("hh.mm AP")); }
// The day of the month, as on the lock screen: a two-digit year after the
// month's name reads as a day ("December 26" on the 18th).
QString DigitalClock::dateText() const { return QLocale::c().toString(now(), QStringLiteral("ddd, MMMM dd")); }

void DigitalClock::redraw()
{
    m_time->setText(timeText());
    m_date->setText(dateText());
}

void DigitalClock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    redraw();
    if (!m_timer.isActive()) m_timer.start(Timing::scaled(kPeriod));
}

void DigitalClock::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void DigitalClock::mousePressEvent(QMouseEvent *) { m_press.start(Timing::scaled(kLongPress)); }
void DigitalClock::mouseReleaseEvent(QMouseEvent *) { m_press.stop(); }
