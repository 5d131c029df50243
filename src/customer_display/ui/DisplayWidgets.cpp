#include "customer_display/ui/DisplayWidgets.h"

#include <QHBoxLayout>
#include <QPainter>

namespace customer_display {

void Card::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

CheckCircle::CheckCircle(int size, QWidget *parent) : QWidget(parent) { setFixedSize(size, size); }

void CheckCircle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    p.setPen(QPen(QColor(0, 0, 0, 179), w / 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawEllipse(QRectF(w * 0.1, w * 0.1, w * 0.8, w * 0.8));
    p.drawPolyline(QPolygonF({QPointF(w * 0.3, w * 0.52), QPointF(w * 0.44, w * 0.66), QPointF(w * 0.7, w * 0.38)}));
}

QLabel *textLabel(const QString &text, int pixels, const QColor &color, int weight, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Inter"));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(weight));
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new Card(QColor(0, 0, 0, 31), parent);
    line->setFixedHeight(1);
    return line;
}

QWidget *figureRow(const QString &label, const QString &value, int labelPixels, int valuePixels, bool bold,
    const QString &objectName, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const int weight = bold ? QFont::Bold : QFont::Normal;
    layout->addWidget(textLabel(label, labelPixels, Qt::black, weight, row));
    layout->addStretch(1);
    QLabel *shown = textLabel(value, valuePixels, Qt::black, weight, row);
    shown->setObjectName(objectName);
    layout->addWidget(shown);
    return row;
}

}  // namespace customer_display
