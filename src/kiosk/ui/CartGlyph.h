#pragma once
// The cart glyph with the number of lines on it: the menu's bottom bar and
// the cart screen's.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "shell/ui/UiUtil.h"

// The cart glyph of the bottom bar with the number of lines on it.
class CartGlyph : public QWidget {
public:
    CartGlyph(const QColor &ink, const QColor &badge, QWidget *parent) : QWidget(parent), m_ink(ink), m_badge(badge)
    {
        setFixedSize(54, 44);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setColours(const QColor &ink, const QColor &badge)
    {
        m_ink = ink;
        m_badge = badge;
        update();
    }
    void setCount(int count)
    {
        m_count = count;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath basket;
        basket.moveTo(4, 12);
        basket.lineTo(11, 12);
        basket.lineTo(16, 32);
        basket.lineTo(38, 32);
        basket.lineTo(42, 17);
        basket.lineTo(13, 17);
        p.drawPath(basket);
        p.setBrush(m_ink);
        p.drawEllipse(QPointF(19, 38), 2.5, 2.5);
        p.drawEllipse(QPointF(35, 38), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(m_badge);
        p.drawEllipse(QRectF(32, 0, 22, 22));
        QFont f = font();
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        const UiUtil::ThemeColors t = UiUtil::theme();
        p.setPen(m_badge.lightness() > 140 ? t.onLight : t.onColour);
        p.drawText(QRectF(32, 0, 22, 22), Qt::AlignCenter, QString::number(m_count));
    }

private:
    QColor m_ink;
    QColor m_badge;
    int m_count = 0;
};
