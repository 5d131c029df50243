#include "platform/ui/TouchButton.h"

#include "platform/Timing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kMinTouchHeight = 48;
constexpr int kIconGap = 8;
}  // namespace

TouchButton::TouchButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    m_pressTimer.setSingleShot(true);
    connect(&m_pressTimer, &QTimer::timeout, this, [this] {
        if (!isDown()) return;
        m_longPressFired = true;
        setDown(false);  // the release that follows is not a tap
        emit longPressed();
    });
}

void TouchButton::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void TouchButton::setLabelColor(const QColor &color)
{
    m_labelColor = color;
    update();
}

void TouchButton::setBorder(const QColor &color, qreal width)
{
    m_borderColor = color;
    m_borderWidth = width;
    update();
}

void TouchButton::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void TouchButton::setFontPixelSize(int pixels)
{
    m_fontPixels = pixels;
    updateGeometry();
    update();
}

void TouchButton::setBold(bool bold)
{
    m_bold = bold;
    updateGeometry();
    update();
}

void TouchButton::setShrinkToFit(bool on)
{
    m_shrink = on;
    update();
}

void TouchButton::setLineHeight(qreal factor)
{
    m_lineHeight = factor;
    updateGeometry();
    update();
}

void TouchButton::setPadding(const QMargins &padding)
{
    m_padding = padding;
    updateGeometry();
}

void TouchButton::setPreferredSize(const QSize &size)
{
    m_preferred = size;
    updateGeometry();
}

QFont TouchButton::labelFont(int pixels) const
{
    QFont f = font();
    f.setPixelSize(qMax(1, pixels));
    f.setBold(m_bold);
    return f;
}

QSize TouchButton::labelSize(const QFont &f) const
{
    const QFontMetrics fm(f);
    const QStringList lines = text().split(QLatin1Char('\n'));
    int w = 0;
    for (const QString &line : lines) w = qMax(w, fm.horizontalAdvance(line));
    const int lineStep = qRound(fm.height() * m_lineHeight);
    int h = text().isEmpty() ? 0 : lineStep * (static_cast<int>(lines.size()) - 1) + fm.height();
    if (!icon().isNull()) {
        w += iconSize().width() + (text().isEmpty() ? 0 : kIconGap);
        h = qMax(h, iconSize().height());
    }
    return {w, h};
}

QSize TouchButton::sizeHint() const
{
    if (m_preferred.isValid()) return m_preferred;
    const QSize label = labelSize(labelFont(m_fontPixels));
    return QSize(label.width() + m_padding.left() + m_padding.right(),
        qMax(kMinTouchHeight, label.height() + m_padding.top() + m_padding.bottom()));
}

QSize TouchButton::minimumSizeHint() const
{
    if (m_shrink) return {kMinTouchHeight, kMinTouchHeight};
    return sizeHint().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TouchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    applySpring(painter);
    const qreal inset = m_borderWidth > 0 ? m_borderWidth / 2 : 0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal r = m_radius < 0 ? qMin(box.width(), box.height()) / 2 : m_radius;
    QPainterPath path;
    path.addRoundedRect(box, r, r);

    QColor fill = m_background;
    if (isDown() && !m_spring) {
        // A pressed key darkens (or, when see-through, gets a shade of its own).
        fill = fill.alpha() < 40 ? QColor(0, 0, 0, 50) : fill.darker(125);
    }
    painter.fillPath(path, fill);
    if (m_borderWidth > 0 && m_borderColor.isValid()) {
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.drawPath(path);
    }

    const QRect content = rect().marginsRemoved(m_padding);
    int pixels = m_fontPixels;
    QFont f = labelFont(pixels);
    if (m_shrink) {
        const QRect room = rect().adjusted(4, 2, -4, -2);
        while (pixels > 6) {
            const QSize s = labelSize(f);
            if (s.width() <= room.width() && s.height() <= room.height()) break;
            f = labelFont(--pixels);
        }
    }
    const QSize block = labelSize(f);
    QRect area(QPoint(0, 0), block);
    area.moveCenter((m_shrink ? rect() : content).center());

    int x = area.left();
    if (!icon().isNull()) {
        const QSize is = iconSize();
        icon().paint(&painter, QRect(QPoint(x, area.center().y() - is.height() / 2), is));
        x += is.width() + kIconGap;
    }
    if (text().isEmpty()) return;
    QColor ink = m_labelColor;
    if (!isEnabled()) ink.setAlphaF(ink.alphaF() * 0.5);
    painter.setPen(ink);
    painter.setFont(f);
    const QFontMetrics fm(f);
    const QStringList lines = text().split(QLatin1Char('\n'));
    const int lineStep = qRound(fm.height() * m_lineHeight);
    const int textHeight = lineStep * (static_cast<int>(lines.size()) - 1) + fm.height();
    int y = area.center().y() - textHeight / 2;
    const int textWidth = area.right() - x + 1;
    for (const QString &line : lines) {
        painter.drawText(QRect(x, y, textWidth, fm.height()), Qt::AlignCenter, line);
        y += lineStep;
    }
}

void TouchButton::mousePressEvent(QMouseEvent *event)
{
    m_longPressFired = false;
    QPushButton::mousePressEvent(event);
    if (m_longPress && isDown()) m_pressTimer.start(Timing::scaled(kLongPressMs));
}

void TouchButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_longPressFired) {
        event->accept();
        return;
    }
    QPushButton::mouseMoveEvent(event);
}

void TouchButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressTimer.stop();
    QPushButton::mouseReleaseEvent(event);
    m_longPressFired = false;
}

void TouchButton::setSpringPress(bool on)
{
    m_spring = on;
    update();
}

void TouchButton::applySpring(QPainter &painter) const
{
    if (!m_spring || !isDown()) return;
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(0.75, 0.75);
    painter.translate(-centre);
    painter.setOpacity(0.6);
}
