#include "customers/ui/CustomerAlert.h"

#include "customers/CustomerAlertController.h"
#include "platform/Assets.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString kAlertName = QStringLiteral("dlg.customerAlert");
const QColor kAlertYellow(0xFF, 0xC1, 0x07);

QLabel *alertBadge(QWidget *parent, const QString &name, int size, const QColor &fill)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedSize(size, size);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:%2px;}").arg(fill.name()).arg(size / 2));
    return l;
}
}  // namespace

CustomerAlert::CustomerAlert(std::shared_ptr<CustomerAlertController> alert, QWidget *parent)
    : DialogCard(kAlertName, parent), m_alert(std::move(alert))
{
    const ThemeColors &t = colors();
    setCornerRadius(12);
    setFixedSize(500, 400);
    setPadding(QMargins(24, 20, 24, 20), 12);

    auto *row = new QHBoxLayout();
    row->setSpacing(24);
    // The table, or the kiosk in a badge twice as large.
    auto *left = new QVBoxLayout();
    left->setAlignment(Qt::AlignCenter);
    const bool kiosk = m_alert->isSelfKiosk();
    if (!kiosk) {
        QLabel *label = text(QStringLiteral("tableLabel"), DisplayText(QStringLiteral("Table")), 22);
        left->addWidget(label, 0, Qt::AlignHCenter);
    }
    const int tableSize = kiosk ? 2 * kBadge : kBadge;
    QLabel *table = alertBadge(this, nameOf(QStringLiteral("table")), tableSize, t.tableBadge);
    table->setText(m_alert->table());
    table->setWordWrap(true);
    setInk(table, t.onColour, kiosk ? 26 : 30, QFont::Bold);
    left->addWidget(table, 0, Qt::AlignHCenter);
    row->addLayout(left, 1);

    auto *right = new QVBoxLayout();
    right->setAlignment(Qt::AlignCenter);
    QLabel *requested = text(QStringLiteral("requested"), DisplayText(m_alert->requested()), 22);
    requested->setWordWrap(true);
    right->addWidget(requested, 0, Qt::AlignHCenter);
    QLabel *item = alertBadge(this, nameOf(QStringLiteral("item")), kBadge, kAlertYellow);
    const QString picture = m_alert->picture();
    item->setProperty("picture", picture);
    if (!picture.isEmpty()) {
        const QPixmap pixmap(Assets::path(picture));
        if (!pixmap.isNull()) item->setPixmap(pixmap.scaled(kPicture, kPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    right->addWidget(item, 0, Qt::AlignHCenter);
    row->addLayout(right, 1);
    column()->addLayout(row, 1);

    column()->addWidget(text(QStringLiteral("at"), DisplayText(m_alert->at()), 20));

    TouchButton *ack = button(QStringLiteral("acknowledge"), QStringLiteral("Acknowledge"));
    ack->setBackground(kAlertYellow);
    ack->setLabelColor(t.onLight);
    ack->setFontPixelSize(22);
    ack->setBold(true);
    ack->setMinimumHeight(56);
    connect(ack, &QPushButton::clicked, this, [this] { m_alert->acknowledge(); });
    column()->addWidget(ack);
}

CardDialog *CustomerAlert::build(const CustomerAlertAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    if (!ask.alert) return nullptr;
    return new CustomerAlert(ask.alert);
}
