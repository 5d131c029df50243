#include "shell/ui/TextCircle.h"

#include <QPainter>

TextCircle::TextCircle(QString text, int radius, int textSize, QColor fill, QColor ink, QWidget *parent)
    : QWidget(parent), m_text(std::move(text)), m_textSize(textSize), m_fill(std::move(fill)), m_ink(std::move(ink))
{
    setFixedSize(radius * 2, radius * 2);
    setAccessibleName(m_text);
}

void TextCircle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    p.drawEllipse(rect());
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(m_textSize);
    // The inner square of the circle holds the text.
    const int inset = width() / 7;
    const int room = width() - 2 * inset;
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(m_text) > room) f.setPixelSize(f.pixelSize() - 2);
    p.setFont(f);
    p.setPen(m_ink);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}
