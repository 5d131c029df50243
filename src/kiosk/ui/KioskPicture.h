#pragma once
// A kiosk tile's picture: the image at an address through the shared
// picture loader, covering a rounded box and fading in; without an address,
// or when it cannot be loaded, a drawn food placeholder.
#include <QImage>
#include <QWidget>

class QVariantAnimation;

class KioskPicture : public QWidget {
    Q_OBJECT
public:
    KioskPicture(const QString &address, const QColor &background, int radius, QWidget *parent = nullptr);
    bool hasPicture() const { return !m_picture.isNull(); }
    // The picture also grows to its full size as it fades in (500 ms).
    void setGrowIn(bool grow) { m_growIn = grow; }
    // True while the picture fades or grows in.
    bool animating() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setPicture(const QImage &picture);
    QVariantAnimation *animation(qreal from, int ms, qreal *value);

    QImage m_picture;
    QColor m_background;
    int m_radius;
    qreal m_opacity = 0;
    QVariantAnimation *m_fade = nullptr;
    bool m_growIn = false;
    qreal m_scale = 1;
    QVariantAnimation *m_grow = nullptr;
};
