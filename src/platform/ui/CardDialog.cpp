#include "platform/ui/CardDialog.h"

#include <QPainter>
#include <QPainterPath>

CardDialog::CardDialog(QWidget *parent) : QDialog(parent) {}

void CardDialog::setCardColor(const QColor &color)
{
    m_color = color;
    update();
}

void CardDialog::setCornerRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void CardDialog::setEdge(const QColor &color, qreal width)
{
    m_edgeColor = color;
    m_edgeWidth = width;
    update();
}

void CardDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = m_edgeWidth > 0 ? m_edgeWidth / 2 : 0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(box, m_radius, m_radius);
    painter.fillPath(path, m_color);
    if (m_edgeWidth > 0 && m_edgeColor.isValid()) {
        painter.setPen(QPen(m_edgeColor, m_edgeWidth));
        painter.drawPath(path);
    }
}
