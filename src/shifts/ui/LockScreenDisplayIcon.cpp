#include "shifts/ui/LockScreenDisplayIcon.h"

#include "shell/ui/UiUtil.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

LockScreenDisplayIcon::LockScreenDisplayIcon(QWidget *parent) : QWidget(parent) {}

void LockScreenDisplayIcon::setCharacter(const QString &character)
{
    if (m_character == character) return;
    m_character = character;
    update();
}

void LockScreenDisplayIcon::setRevealed(bool revealed)
{
    m_revealed = revealed;
    update();
}

void LockScreenDisplayIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = UiUtil::theme().text;
    const QPointF c = QRectF(rect()).center();
    if (m_revealed) {
        if (m_character.isEmpty()) return;
        QFont f = font();
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(rect(), Qt::AlignCenter, m_character);
        return;
    }
    const qreal r = 8;  // 16 px
    if (m_character.isEmpty()) {
        p.setPen(QPen(ink, 1.5));
        p.drawEllipse(c, r - 1, r - 1);
        return;
    }
    if (m_mark == Mark::Dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(c, r - 1, r - 1);
        return;
    }
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? r : r * 0.45;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.fillPath(star, ink);
}
