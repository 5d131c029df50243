#include "platform/ui/Carousel.h"

#include "platform/Timing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

Carousel::Carousel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Carousel::next);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toReal();
        update();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_incoming < 0) return;
        m_current = m_incoming;
        m_incoming = -1;
        m_progress = 0;
        update();
        emit currentChanged(m_current);
    });
}

void Carousel::setPeriod(std::chrono::milliseconds period)
{
    m_period = period;
    restartTimer();
}

void Carousel::setSlideDuration(std::chrono::milliseconds slide) { m_slide = slide; }

void Carousel::setLoop(bool loop)
{
    m_loop = loop;
    restartTimer();
}

void Carousel::setImages(QList<QImage> images)
{
    m_animation.stop();
    m_images = std::move(images);
    m_current = 0;
    m_incoming = -1;
    m_progress = 0;
    restartTimer();
    update();
}

void Carousel::next()
{
    if (m_images.size() < 2 || m_pressed || m_incoming >= 0) return;
    int following = m_current + 1;
    if (following >= m_images.size()) {
        if (!m_loop) {
            m_timer.stop();
            return;
        }
        following = 0;
    }
    m_incoming = following;
    m_animation.setDuration(std::max(1, Timing::scaled(m_slide)));
    m_animation.start();
}

void Carousel::restartTimer()
{
    m_timer.stop();
    if (m_period < kShortestPeriod || m_images.size() < 2 || m_pressed) return;
    m_timer.start(Timing::scaled(m_period));
}

void Carousel::setPressed(bool pressed)
{
    if (m_pressed == pressed) return;
    m_pressed = pressed;
    restartTimer();
}

void Carousel::drawCover(QPainter &painter, const QImage &image, const QRect &area) const
{
    if (image.isNull() || area.isEmpty()) return;
    const QSize scaled = image.size().scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(area.x() + (area.width() - scaled.width()) / 2, area.y() + (area.height() - scaled.height()) / 2,
        scaled.width(), scaled.height());
    painter.save();
    painter.setClipRect(area);
    painter.drawImage(target, image);
    painter.restore();
}

void Carousel::paintEvent(QPaintEvent *)
{
    if (m_images.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int shift = m_incoming >= 0 ? int(m_progress * width()) : 0;
    drawCover(painter, m_images.value(m_current), rect().translated(-shift, 0));
    if (m_incoming >= 0) drawCover(painter, m_images.value(m_incoming), rect().translated(width() - shift, 0));
}

void Carousel::mousePressEvent(QMouseEvent *event)
{
    setPressed(true);
    event->accept();
}

void Carousel::mouseReleaseEvent(QMouseEvent *event)
{
    setPressed(false);
    event->accept();
}

void Carousel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleTapped();
}

bool Carousel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin: setPressed(true); break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: setPressed(false); break;
    default: break;
    }
    return QWidget::event(event);
}
