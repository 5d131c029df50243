#pragma once
// A tile of the catalogue area: a picture filling it when one is given and
// loads, else a plain background; its own widgets (name, price, stepper)
// stand on top. A tap and a long press reach the owner. The tiles of the
// till's grid and of both combo panels share it.
#include "cart/ui/OrderList.h"

#include <QColor>
#include <QImage>

class PictureTile : public PressArea {
    Q_OBJECT
public:
    explicit PictureTile(const QColor &background, QWidget *parent = nullptr);

    // Loads the picture through the shared loader; no picture keeps the background.
    void showPicture(const QString &address);
    void setPicture(const QImage &picture);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QImage m_picture;
};
