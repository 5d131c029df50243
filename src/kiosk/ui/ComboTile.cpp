#include "kiosk/ui/ComboTile.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/CartTile.h"
#include "kiosk/ui/CartTileParts.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace cartTileParts;

ComboTile::ComboTile(const QString &name, const QString &title, const QString &price, const QList<OrderModel> &lines,
    std::function<void()> onDelete, std::function<void()> onChange, QWidget *parent)
    : QFrame(parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    const QColor ink = k.text;
    frameTile(this, name, k.kioskPanel);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);
    auto *row = new QHBoxLayout();
    auto *about = new QVBoxLayout();
    about->setSpacing(5);
    QLabel *heading = tileText(title, 18, ink, 300, this);
    heading->setObjectName(name + QStringLiteral(".name"));
    QLabel *amount = tileText(Config::currency() + price, 18, k.kioskPrice, 500, this);
    amount->setObjectName(name + QStringLiteral(".price"));
    about->addWidget(heading);
    about->addWidget(amount);
    row->addLayout(about, 1);
    TouchButton *remove = outlined(KioskTexts::deleteCombo, name + QStringLiteral(".delete"),
        k.kioskBanner, this);
    TouchButton *change = outlined(KioskTexts::change, name + QStringLiteral(".change"), k.kioskAccent, this);
    row->addWidget(remove);
    row->addSpacing(10);
    row->addWidget(change);
    column->addLayout(row);
    for (int i = 0; i < lines.size(); ++i)
        column->addWidget(new CartTile(name + QStringLiteral(".line.") + QString::number(i), lines[i], std::nullopt, false, {}, this));
    if (onDelete) connect(remove, &QPushButton::clicked, this, onDelete);
    if (onChange) connect(change, &QPushButton::clicked, this, onChange);
}
