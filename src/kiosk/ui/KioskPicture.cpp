#include "kiosk/ui/KioskPicture.h"

#include "platform/Spawn.h"
#include "shell/PictureLoader.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>

namespace {
// A plate with a cloche: the picture of a dish not photographed.
void drawPlaceholder(QPainter &p, const QRectF &box)
{
    const qreal side = std::min(box.width(), box.height()) * 0.5;
    const QRectF art(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    p.setPen(Qt::NoPen);
    // Artwork: the dish's browns are the picture's own in either theme.
    p.setBrush(QColor(0xC8, 0x8A, 0x3D));
    QPainterPath dome;
    dome.moveTo(art.left() + side * 0.1, art.top() + side * 0.72);
    dome.arcTo(QRectF(art.left() + side * 0.1, art.top() + side * 0.22, side * 0.8, side * 1.0), 180, -180);
    dome.closeSubpath();
    p.drawPath(dome);
    p.drawEllipse(QPointF(art.center().x(), art.top() + side * 0.18), side * 0.07, side * 0.07);
    p.setBrush(QColor(0x8A, 0x5A, 0x22));
    p.drawRoundedRect(QRectF(art.left(), art.top() + side * 0.74, side, side * 0.09), side * 0.04, side * 0.04);
}
}  // namespace

KioskPicture::KioskPicture(const QString &address, const QColor &background, int radius, QWidget *parent)
    : QWidget(parent), m_background(background), m_radius(radius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fade = animation(0.0, 600, &m_opacity);
    if (address.isEmpty()) return;
    QPointer<KioskPicture> self(this);
    spawn([](QString address, QPointer<KioskPicture> self) -> QCoro::Task<void> {
        QImage picture = co_await PictureLoader::shared().load(address);
        if (self && !picture.isNull()) self->setPicture(picture);
    }(address, self),
        QStringLiteral("KioskPicture.load"));
}

// From `from` to 1, decelerating, into `value`, redrawing as it goes.
QVariantAnimation *KioskPicture::animation(qreal from, int ms, qreal *value)
{
    auto *a = new QVariantAnimation(this);
    a->setStartValue(from);
    a->setEndValue(1.0);
    a->setDuration(ms);
    a->setEasingCurve(QEasingCurve::OutCubic);
    connect(a, &QVariantAnimation::valueChanged, this, [this, value](const QVariant &v) {
        *value = v.toReal();
        update();
    });
    return a;
}

void KioskPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_fade->start();
    if (!m_growIn) return;
    if (!m_grow) m_grow = animation(0.5, 500, &m_scale);
    m_grow->start();
}

bool KioskPicture::animating() const
{
    const auto running = [](const QVariantAnimation *a) { return a && a->state() == QAbstractAnimation::Running; };
    return running(m_fade) || running(m_grow);
}

void KioskPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.setClipPath(shape);
    p.fillPath(shape, m_background);
    if (m_picture.isNull() || m_opacity < 1) drawPlaceholder(p, QRectF(rect()));
    if (m_picture.isNull()) return;
    p.setOpacity(m_opacity);
    if (m_scale < 1) {
        // The rounded box grows with the picture, about the centre.
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(m_scale, m_scale);
        p.translate(-width() / 2.0, -height() / 2.0);
        p.setClipPath(shape);
    }
    const QSize scaled = m_picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    p.drawImage(target, m_picture);
}
