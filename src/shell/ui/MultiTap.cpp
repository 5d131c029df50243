#include "shell/ui/MultiTap.h"

#include "platform/Clock.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <optional>

namespace {
int g_counter = 0;
std::optional<qint64> g_lastTap;  // taken on its first read
}  // namespace

bool MultiTap::countTap(int taps, qint64 nowMs)
{
    if (!g_lastTap) g_lastTap = nowMs;
    bool fire = false;
    if (nowMs - *g_lastTap >= kRunGapMs) {
        g_counter = 0;
    } else {
        ++g_counter;
        fire = g_counter > taps;
    }
    g_lastTap = nowMs;
    return fire;
}

void MultiTap::resetRun()
{
    g_counter = 0;
    g_lastTap.reset();
}

MultiTap::MultiTap(QWidget *child, int taps, std::function<void()> onMultiTap, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), m_child(child), m_taps(taps), m_onMultiTap(std::move(onMultiTap)), m_onTap(std::move(onTap))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    // The child's own presses also count as taps on the area.
    child->installEventFilter(this);
    for (QWidget *inner : child->findChildren<QWidget *>()) inner->installEventFilter(this);
}

bool MultiTap::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool repeat = m_seenOne && mouse->timestamp() == m_lastStamp;
        if (widget && !repeat && widget->rect().contains(mouse->position().toPoint())) {
            m_seenOne = true;
            m_lastStamp = mouse->timestamp();
            tapped();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MultiTap::tapped()
{
    if (m_onTap) m_onTap();
    if (countTap(m_taps, Clock::nowMs()) && m_onMultiTap) m_onMultiTap();
}
