#include "cart/ui/PictureTile.h"

#include "platform/Spawn.h"
#include "shell/PictureLoader.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
constexpr qreal kRadius = 10;
}

PictureTile::PictureTile(const QColor &background, QWidget *parent) : PressArea(parent), m_background(background) {}

void PictureTile::showPicture(const QString &address)
{
    QPointer<PictureTile> self(this);
    spawn([](QString address, QPointer<PictureTile> self) -> QCoro::Task<void> {
        QImage picture = co_await PictureLoader::shared().load(address);
        if (!self || picture.isNull()) co_return;
        self->setPicture(picture);
    }(address, self),
        QStringLiteral("PictureTile.showPicture"));
}

void PictureTile::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(shape);
    p.fillPath(shape, m_background);
    if (!m_picture.isNull()) {
        // Cover the tile, cropping what sticks out.
        const QSize scaled = m_picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        p.drawImage(target, m_picture);
    }
}
