#include "kiosk/ui/CartTileParts.h"

#include "kiosk/ui/KioskStyle.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/TouchButton.h"

#include <QFrame>
#include <QLabel>

namespace cartTileParts {
void frameTile(QFrame *tile, const QString &name, const QColor &fill)
{
    tile->setObjectName(name);
    tile->setStyleSheet(QStringLiteral("%1{background:%2;border-radius:8px;}")
                            .arg(KioskStyle::idSelector(QStringLiteral("QFrame"), name), fill.name(QColor::HexArgb)));
}

TouchButton *outlined(const QString &text, const QString &name, const QColor &ink, QWidget *parent)
{
    auto *b = new TouchButton(text, parent);
    b->setObjectName(name);
    b->setFixedSize(110, 40);
    b->setRadius(6);
    b->setFontPixelSize(17);
    b->setBackground(Qt::transparent);
    b->setBorder(ink, 1);
    b->setLabelColor(ink);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *tileText(const QString &text, int size, const QColor &ink, int weight, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:%2pt;font-weight:%3;background:transparent;")
                         .arg(ink.name(QColor::HexArgb))
                         .arg(size)
                         .arg(weight));
    return l;
}
}  // namespace cartTileParts
