#include "kiosk/ui/ComboTile.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/CartTile.h"
#include "kiosk/ui/KioskStyle.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace comboTileParts {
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
}  // namespace comboTileParts
using namespace comboTileParts;

ComboTile::ComboTile(const QString &name, const QString &title, const QString &price, const QList<OrderModel> &lines,
    std::function<void()> onDelete, std::function<void()> onChange, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    const KioskStyle::Colors k = KioskStyle::colors();
    const QColor ink = k.dark ? QColor(Qt::white) : QColor(Qt::black);
    const QColor gold(0xFFF2B126);
    setStyleSheet(QStringLiteral("%1{background:%2;border-radius:8px;}")
                      .arg(KioskStyle::idSelector(QStringLiteral("QFrame"), name), k.dark ? QStringLiteral("#222222") : QStringLiteral("white")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);
    auto *row = new QHBoxLayout();
    auto *about = new QVBoxLayout();
    about->setSpacing(5);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(name + QStringLiteral(".name"));
    heading->setTextFormat(Qt::PlainText);
    heading->setStyleSheet(QStringLiteral("color:%1;font-size:18pt;font-weight:300;background:transparent;").arg(ink.name()));
    auto *amount = new QLabel(Config::currency() + price, this);
    amount->setObjectName(name + QStringLiteral(".price"));
    amount->setTextFormat(Qt::PlainText);
    amount->setStyleSheet(QStringLiteral("color:%1;font-size:18pt;font-weight:500;background:transparent;")
                              .arg(k.dark ? QStringLiteral("#F3F8A9") : QStringLiteral("#7C001F")));
    about->addWidget(heading);
    about->addWidget(amount);
    row->addLayout(about, 1);
    TouchButton *remove = outlined(KioskTexts::deleteCombo, name + QStringLiteral(".delete"),
        k.dark ? gold : QColor(0xFF7C001F), this);
    TouchButton *change = outlined(KioskTexts::change, name + QStringLiteral(".change"), k.dark ? gold : QColor(Qt::black), this);
    row->addWidget(remove);
    row->addSpacing(10);
    row->addWidget(change);
    column->addLayout(row);
    for (int i = 0; i < lines.size(); ++i)
        column->addWidget(new CartTile(name + QStringLiteral(".line.") + QString::number(i), lines[i], std::nullopt, false, {}, this));
    if (onDelete) connect(remove, &QPushButton::clicked, this, onDelete);
    if (onChange) connect(change, &QPushButton::clicked, this, onChange);
}
