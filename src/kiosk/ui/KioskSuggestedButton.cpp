#include "kiosk/ui/KioskSuggestedButton.h"

#include "kiosk/ui/KioskPicture.h"
#include "shell/ui/UiUtil.h"
#include "platform/Decimals.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
QLabel *label(const QString &text, const QString &style, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(style + QStringLiteral("background:transparent;"));
    return l;
}
}  // namespace

KioskSuggestedButton::KioskSuggestedButton(const OrderModel &line, bool isSelected, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), m_selected(isSelected), m_onTap(std::move(onTap))
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    const ProductObject &product = line.menu;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    auto *picture = new KioskPicture(product.photo.value_or(QString()), QColor(0, 0, 0, 31), 10, this);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setGrowIn(true);
    column->addWidget(picture, 1);
    column->addSpacing(7);

    // As high as the count circle whether or not it shows: the photos line up.
    auto *tagRow = new QHBoxLayout();
    QLabel *tags = label(product.tags.value_or(QString()), QStringLiteral("color:%1;font-size:12px;").arg(k.text.name()), this);
    tags->setFixedHeight(20);
    tagRow->addWidget(tags, 1);
    if (product.selectedCount > 0) {
        QLabel *count = label(QString::number(product.selectedCount), QString(), this);
        count->setStyleSheet(QStringLiteral("color:white;font-size:11px;border-radius:10px;background:black;"));
        count->setObjectName(QStringLiteral("count"));
        count->setFixedSize(20, 20);
        count->setAlignment(Qt::AlignCenter);
        tagRow->addWidget(count);
    }
    column->addLayout(tagRow);

    auto *nameRow = new QHBoxLayout();
    nameRow->setSpacing(6);
    m_name = label(product.name, QString(), this);
    m_name->setWordWrap(true);
    nameRow->addWidget(m_name, 1);
    m_price = label(Config::currency() + QLatin1Char(' ') + utils::fixed2(product.salePrice), QString(), this);
    nameRow->addWidget(m_price, 0, Qt::AlignTop);
    column->addLayout(nameRow);
    setSelected(isSelected);
}

void KioskSuggestedButton::setSelected(bool selected)
{
    m_selected = selected;
    const UiUtil::ThemeColors k = UiUtil::theme();
    const QColor ink = selected ? k.kioskPicked : k.text;
    m_name->setStyleSheet(QStringLiteral("color:%1;font-size:16px;font-weight:700;background:transparent;").arg(ink.name()));
    m_price->setStyleSheet(QStringLiteral("color:%1;font-size:16px;background:transparent;").arg(ink.name()));
    update();
}

void KioskSuggestedButton::mousePressEvent(QMouseEvent *event) { event->accept(); }

void KioskSuggestedButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_onTap && rect().contains(event->position().toPoint())) m_onTap();
}

void KioskSuggestedButton::paintEvent(QPaintEvent *)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor edge;
    qreal width = 0.5;
    if (m_selected) {
        edge = k.kioskSelected;
        width = 1.5;  // drawn a little wider than the unchosen one's half pixel
    } else {
        edge = k.kioskEdge;
    }
    p.setPen(QPen(edge, width));
    p.setBrush(k.kioskPanel);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
}
