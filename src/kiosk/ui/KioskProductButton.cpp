#include "kiosk/ui/KioskProductButton.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/KioskPicture.h"
#include "shell/ui/UiUtil.h"
#include "kiosk/ui/ProductBanner.h"
#include "kiosk/ui/ProductTag.h"
#include "platform/Decimals.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/ui/UnavailableWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kTextSize = 14;

int nameLines() { return Pref::getPrefBoolDef(QStringLiteral("KIOSK_PRODUCT_TITLE_IN_THREE_LINE"), false) ? 3 : 2; }

QLabel *tileText(const QString &text, const QColor &ink, QWidget *parent, bool medium = true)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;%3background:transparent;")
                         .arg(ink.name())
                         .arg(kTextSize)
                         .arg(medium ? QStringLiteral("font-weight:500;") : QString()));
    return l;
}

// The name, cut (not faded) after its lines.
QLabel *nameText(const QString &name, const QColor &ink, QWidget *parent)
{
    QLabel *l = tileText(KioskProductButton::tileName(name), ink, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int lineHeight = l->fontMetrics().lineSpacing();
    l->setFixedHeight(lineHeight * nameLines() + 6);
    return l;
}
}  // namespace

void KioskTile::mousePressEvent(QMouseEvent *event) { event->accept(); }

void KioskTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (tappable && onTap && rect().contains(event->position().toPoint())) onTap();
    QWidget::mouseReleaseEvent(event);
}

void KioskTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    p.fillPath(shape, m_card);
}

bool KioskProductButton::showsPrices() { return Pref::getPrefBoolDef(QStringLiteral("SHOW_PRODUCT_PRICING_KIOSK"), true); }

QString KioskProductButton::priceText(double price) { return Config::currency() + utils::fixed2(price); }

QString KioskProductButton::comboPriceText(double price) { return Config::currency() + QLatin1Char(' ') + utils::fixed2(price); }

KioskProductButton::KioskProductButton(Options options, QWidget *parent) : KioskTile(parent)
{
    const ProductObject &product = options.product;
    setObjectName(options.prefix + QStringLiteral(".product.") + QString::number(product.id));
    const UiUtil::ThemeColors k = UiUtil::theme();
    m_card = k.kioskGround;
    m_inactive = isInactive(product);
    onTap = std::move(options.onTap);
    tappable = !m_inactive;
    auto *effect = new QGraphicsDropShadowEffect(this);
    effect->setBlurRadius(10);
    effect->setOffset(0, 2);
    effect->setColor(k.kioskShadow);
    setGraphicsEffect(effect);

    auto *stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    body->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(10, 10, 10, 8);
    column->setSpacing(4);
    column->addWidget(new KioskPicture(product.photo.value_or(QString()), QColor(128, 128, 128, 26), 7, body), 1);

    auto *countRow = new QHBoxLayout();
    countRow->addStretch(1);
    auto *badge = new QLabel(QString::number(options.cartCount), body);
    badge->setObjectName(objectName() + QStringLiteral(".count"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(26, 26);
    badge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:13px;font-size:13px;font-weight:600;")
                             .arg(k.kioskAccent.name(), k.dark ? QStringLiteral("black") : QStringLiteral("white")));
    badge->setVisible(options.cartCount > 0);
    countRow->addWidget(badge);
    column->addLayout(countRow);

    auto *nameRow = new QHBoxLayout();
    nameRow->setSpacing(6);
    nameRow->addWidget(nameText(product.name, k.text, body), 3, Qt::AlignTop);
    if (showsPrices()) {
        if (options.extraPrice > 0)
            nameRow->addWidget(tileText(QStringLiteral("+ ") + priceText(options.extraPrice), k.text, body, false), 0,
                Qt::AlignTop);
        if (options.showPrice) {
            QLabel *price = tileText(priceText(product.salePrice), k.kioskPrice, body);
            price->setObjectName(objectName() + QStringLiteral(".price"));
            price->setAlignment(Qt::AlignRight | Qt::AlignTop);
            nameRow->addWidget(price, 2, Qt::AlignTop);
        }
    }
    column->addLayout(nameRow);
    stack->addWidget(body, 0, 0);

    // The marks over the card's top corners.
    auto *marks = new QHBoxLayout();
    marks->setContentsMargins(6, 6, 6, 0);
    if (!options.tags.empty()) marks->addWidget(new ProductTag(product.id, options.tags, true, this), 0, Qt::AlignTop);
    marks->addStretch(1);
    marks->addWidget(new ProductBanner(product, true, this), 0, Qt::AlignTop);
    stack->addLayout(marks, 0, 0, Qt::AlignTop);

    if (m_inactive) {
        auto *unavailable = new QLabel(KioskTexts::currentlyUnavailable, this);
        unavailable->setObjectName(objectName() + QStringLiteral(".unavailable"));
        unavailable->setAlignment(Qt::AlignCenter);
        unavailable->setWordWrap(true);
        unavailable->setAttribute(Qt::WA_TransparentForMouseEvents);
        unavailable->setStyleSheet(QStringLiteral("color:red;font-size:20px;font-weight:bold;background:transparent;"));
        stack->addWidget(unavailable, 0, 0);
        auto *faint = new QGraphicsOpacityEffect(body);
        faint->setOpacity(0.5);
        body->setGraphicsEffect(faint);
    }
}

void KioskProductButton::paintEvent(QPaintEvent *event)
{
    if (!m_inactive) return KioskTile::paintEvent(event);
    QPainter p(this);
    p.setOpacity(0.5);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    p.fillPath(shape, m_card);
}

ComboCoreButton::ComboCoreButton(const QString &prefix, const ComboObject &combo, std::function<void()> tap, QWidget *parent)
    : KioskTile(parent)
{
    setObjectName(prefix + QStringLiteral(".combo.") + QString::number(combo.comboId));
    const UiUtil::ThemeColors k = UiUtil::theme();
    m_card = k.kioskPanel;
    onTap = std::move(tap);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 8);
    column->setSpacing(4);
    column->addWidget(new KioskPicture(combo.image.value_or(QString()), QColor(128, 128, 128, 26), 7, this), 1);
    column->addWidget(nameText(combo.comboName, k.text, this));
    if (KioskProductButton::showsPrices()) {
        QLabel *price = tileText(KioskProductButton::comboPriceText(combo.comboPrice), k.kioskPrice, this);
        price->setObjectName(objectName() + QStringLiteral(".price"));
        column->addWidget(price);
    }
}

QWidget *withAvailability(QWidget *tile, bool available, QWidget *parent)
{
    if (available) return tile;
    return new UnavailableWidget(tile, available, parent);
}
