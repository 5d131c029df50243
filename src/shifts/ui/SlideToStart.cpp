#include "shifts/ui/SlideToStart.h"

#include "shell/ui/UiUtil.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

SlideToStart::SlideToStart(const QString &caption, QWidget *parent)
    : QWidget(parent), m_caption(caption), m_primary(UiUtil::theme().link)
{
    setFixedHeight(kHeight);
    setMinimumWidth(kKnob * 3);
}

void SlideToStart::setPrimary(const QColor &color)
{
    m_primary = color;
    update();
}

QRectF SlideToStart::knob() const { return QRectF(kMargin + m_offset, (height() - kKnob) / 2.0, kKnob, kKnob); }

void SlideToStart::reset()
{
    m_dragging = false;
    m_offset = 0;
    m_captionShown = true;
    update();
}

void SlideToStart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    const UiUtil::ThemeColors t = UiUtil::theme();
    p.setBrush(t.track);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    if (m_captionShown) {
        QFont f = font();
        f.setPixelSize(18);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(m_primary);
        p.drawText(track.adjusted(kKnob + 2 * kMargin, 0, 0, 0), Qt::AlignCenter, m_caption);
    } else {
        // The target the knob is dragged to.
        QPen dotted(m_primary, 2);
        dotted.setDashPattern({3.0, 1.5});
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(width() - kMargin - kKnob, (height() - kKnob) / 2.0, kKnob, kKnob));
    }
    const QRectF k = knob();
    p.setPen(Qt::NoPen);
    p.setBrush(m_primary);
    p.drawEllipse(k);
    p.setPen(QPen(t.onColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = k.center();
    const qreal s = k.height() / 5;
    p.drawLine(QPointF(c.x() - s, c.y()), QPointF(c.x() + s, c.y()));
    p.drawPolyline(QPolygonF({QPointF(c.x(), c.y() - s), QPointF(c.x() + s, c.y()), QPointF(c.x(), c.y() + s)}));
}

void SlideToStart::mousePressEvent(QMouseEvent *event) { m_dragging = knob().contains(event->position()); }

void SlideToStart::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) return;
    const qreal x = event->position().x();
    if (x >= width() - kReach) {
        reset();
        Q_EMIT completed();
        return;
    }
    // At or left of the knob's start nothing moves and nothing runs.
    if (x <= kMargin) return;
    m_offset = std::min<qreal>(x - kMargin, width() - 2 * kMargin - kKnob);
    m_captionShown = false;
    update();
}

void SlideToStart::mouseReleaseEvent(QMouseEvent *) { reset(); }
