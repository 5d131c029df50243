#include "shifts/ui/SlideControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

SlideControl::SlideControl(QWidget *parent) : QWidget(parent) { setMinimumHeight(56); }

QRectF SlideControl::knob() const
{
    const qreal d = height() - 8;
    const qreal travel = width() - 8 - d;
    return QRectF(4 + travel * m_position, 4, d, d);
}

void SlideControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const QRectF k = knob();
    p.setBrush(Qt::white);
    p.drawEllipse(k);
    // A chevron on the knob says which way to slide.
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = k.center();
    const qreal s = k.height() / 6;
    p.drawPolyline(QPolygonF({QPointF(c.x() - s / 2, c.y() - s), QPointF(c.x() + s / 2, c.y()), QPointF(c.x() - s / 2, c.y() + s)}));
}

void SlideControl::mousePressEvent(QMouseEvent *event)
{
    if (knob().contains(event->position())) {
        m_dragging = true;
        m_grab = event->position().x() - knob().left();
    }
}

void SlideControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) return;
    const qreal d = height() - 8;
    const qreal travel = std::max<qreal>(1, width() - 8 - d);
    m_position = std::clamp((event->position().x() - m_grab - 4) / travel, 0.0, 1.0);
    update();
}

void SlideControl::mouseReleaseEvent(QMouseEvent *event)
{
    mouseMoveEvent(event);
    const bool done = m_dragging && m_position >= 0.95;
    m_dragging = false;
    m_position = 0;
    update();
    if (done) Q_EMIT completed();
}
