#include "kiosk/ui/CartTile.h"
#include "kiosk/ui/CartTileParts.h"

#include "cart/ui/ComboTiles.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/ui/KioskPicture.h"
#include "shell/ui/UiUtil.h"
#include "platform/Money.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace cartTileParts {
// First letter upper case, the rest lower case.
QString capitalised(const QString &text)
{
    if (text.isEmpty()) return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

TouchButton *stepBox(const QString &sign, const QString &name, bool dark, QWidget *parent)
{
    auto *b = new TouchButton(sign, parent);
    b->setObjectName(name);
    b->setFixedSize(34, 34);
    b->setRadius(5);
    b->setFontPixelSize(22);
    b->setBold(true);
    const UiUtil::ThemeColors k = UiUtil::themeFor(dark);
    b->setBackground(k.kioskAccent);
    b->setLabelColor(k.kioskOnAccent);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace cartTileParts
using namespace cartTileParts;

CartTile::CartTile(const QString &name, const OrderModel &line, std::optional<QString> price, bool editable,
    Actions actions, QWidget *parent)
    : QFrame(parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    const QColor ink = k.text;
    frameTile(this, name, k.kioskTile);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(4);
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    auto *picture = new KioskPicture(line.menu.photo.value_or(QString()), QColor(0, 0, 0, 51), 8, this);
    picture->setObjectName(name + QStringLiteral(".picture"));
    picture->setFixedSize(80, 60);
    row->addWidget(picture);
    row->addSpacing(20);
    auto *about = new QVBoxLayout();
    about->setSpacing(2);
    QLabel *title = tileText(line.menu.name, 16, ink, 300, this);
    title->setObjectName(name + QStringLiteral(".name"));
    title->setWordWrap(true);
    about->addWidget(title);
    if (price) {
        QLabel *amount = tileText(Config::currency() + *price, 16, k.kioskPrice, 500, this);
        amount->setObjectName(name + QStringLiteral(".price"));
        about->addWidget(amount);
    }
    if (line.size && !line.size->isEmpty()) about->addWidget(tileText(*line.size, 12, ink, 700, this));
    row->addLayout(about, 1);
    row->addSpacing(20);
    const QString count = QString::number(static_cast<qint64>(line.count));
    if (editable) {
        TouchButton *minus = stepBox(QStringLiteral("−"), name + QStringLiteral(".minus"), k.dark, this);
        QLabel *quantity = tileText(count, 20, ink, 400, this);
        quantity->setObjectName(name + QStringLiteral(".count"));
        quantity->setAlignment(Qt::AlignCenter);
        quantity->setMinimumWidth(44);
        TouchButton *plus = stepBox(QStringLiteral("+"), name + QStringLiteral(".plus"), k.dark, this);
        TouchButton *change = outlined(KioskTexts::change, name + QStringLiteral(".change"), k.kioskAccent, this);
        row->addWidget(minus);
        row->addWidget(quantity);
        row->addWidget(plus);
        row->addSpacing(20);
        row->addWidget(change);
        if (actions.onRemove) connect(minus, &QPushButton::clicked, this, actions.onRemove);
        if (actions.onAdd) connect(plus, &QPushButton::clicked, this, actions.onAdd);
        if (actions.onChange) connect(change, &QPushButton::clicked, this, actions.onChange);
    } else {
        QLabel *quantity = tileText(count, 14, ink, 400, this);
        quantity->setObjectName(name + QStringLiteral(".count"));
        quantity->setAlignment(Qt::AlignCenter);
        quantity->setFixedSize(30, 30);
        quantity->setStyleSheet(quantity->styleSheet()
            + QStringLiteral("background:%1;border-radius:15px;").arg(UiUtil::withOpacity(k.onColour, 0.1).name(QColor::HexArgb)));
        row->addWidget(quantity);
    }
    column->addLayout(row);
    if (line.modifiers.isEmpty()) return;
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color:%1;").arg(UiUtil::withAlpha(k.cardEdge, 90).name(QColor::HexArgb)));
    column->addWidget(divider);
    // Chips, flowing over as many rows as they need.
    auto *chipHolder = new QWidget(this);
    chipHolder->setObjectName(name + QStringLiteral(".modifiers"));
    auto *chips = new FlowLayout(chipHolder, 5);
    for (const ModifierModel &m : line.modifiers) {
        const QString text = capitalised(m.name) + QStringLiteral("  ") + Config::currency() + Money::text(m.price)
            + QStringLiteral(" x ") + QString::number(m.quantity) + QStringLiteral("  ") + Config::currency()
            + Money::text(m.price * double(m.quantity));
        QLabel *chip = tileText(text, 13, k.kioskOnAccent, 400, this);
        chip->setStyleSheet(chip->styleSheet() + QStringLiteral("background:%1;border-radius:10px;padding:2px 6px;")
                                                     .arg(k.kioskAccent.name()));
        chips->addWidget(chip);
    }
    column->addWidget(chipHolder);
}
