#include "payment/ui/paymentUi.h"

#include <QLabel>

namespace paymentui {

QLabel *text(const QString &value, int pixelSize, const QColor &colour, QWidget *parent, bool medium)
{
    auto *l = new QLabel(value, parent);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    if (medium) f.setWeight(QFont::Medium);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QColor dimmed(const QColor &text)
{
    QColor c = text;
    c.setAlphaF(0.6);
    return c;
}

}  // namespace paymentui
