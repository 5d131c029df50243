#include "shell/ui/DragScroll.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QScrollBar>

namespace {
// Below this distance a press is still a tap.
constexpr int kDragStart = 8;

class DragScroller : public QObject {
public:
    explicit DragScroller(QAbstractScrollArea *area) : QObject(area), m_area(area) { setObjectName(QStringLiteral("dragScroll")); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton || !drags(e)) return false;
            m_pressed = true;
            m_dragging = false;
            m_last = e->globalPosition().toPoint();
            m_start = m_last;
            return false;
        }
        case QEvent::MouseMove: {
            auto *e = static_cast<QMouseEvent *>(event);
            if (!m_pressed) return false;
            const QPoint now = e->globalPosition().toPoint();
            if (!m_dragging && (now - m_start).manhattanLength() < kDragStart) return false;
            m_dragging = true;
            const QPoint delta = now - m_last;
            m_last = now;
            m_area->horizontalScrollBar()->setValue(m_area->horizontalScrollBar()->value() - delta.x());
            m_area->verticalScrollBar()->setValue(m_area->verticalScrollBar()->value() - delta.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const bool dragged = m_dragging;
            m_pressed = m_dragging = false;
            // A drag is not a click on the row it ended on.
            return dragged;
        }
        default:
            return false;
        }
    }

private:
    static bool drags(const QMouseEvent *e)
    {
        const QInputDevice *device = e->device();
        if (!device) return true;
        switch (device->type()) {
        case QInputDevice::DeviceType::Stylus:
        case QInputDevice::DeviceType::Airbrush:
        case QInputDevice::DeviceType::Puck:
            return false;
        default:
            return true;  // mouse, touch screen, touch pad, unknown
        }
    }

    QPointer<QAbstractScrollArea> m_area;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_start;
    QPoint m_last;
};
}  // namespace

namespace DragScroll {
void enable(QAbstractScrollArea *area)
{
    if (!area || area->findChild<QObject *>(QStringLiteral("dragScroll"), Qt::FindDirectChildrenOnly)) return;
    area->viewport()->installEventFilter(new DragScroller(area));
}
}  // namespace DragScroll
