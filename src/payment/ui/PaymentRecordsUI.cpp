#include "payment/ui/PaymentRecordsUI.h"

#include "payment/PaymentDialogTexts.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "store/ShortestDecimal.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 460;
const QString kName = QStringLiteral("dlg.paymentRecords");

QLabel *text(const QString &value, int pixels, const QColor &ink, QWidget *parent, Qt::Alignment align = Qt::AlignLeft)
{
    DisplayText shown(value, pixels, ink);
    shown.alignment = align | Qt::AlignVCenter;
    return createLabel(shown, pixels, ink, parent);
}
}  // namespace

PaymentRecordsUI::PaymentRecordsUI(const QList<PaymentRecordObject> &records, QWidget *parent) : CardDialog(parent)
{
    const ThemeColors t = theme();
    setObjectName(kName);
    setCardColor(t.dialogBackground);
    setCornerRadius(12);
    setEdge(color(Colors::grey), 1);
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(6);
    column->addItem(new QSpacerItem(kWidth - 32, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));  // the hint's width

    auto *top = new QHBoxLayout();
    top->addStretch(1);
    auto *close = new TouchButton(QString(), this);
    close->setObjectName(kName + QStringLiteral(".close"));
    close->setIcon(Icons::cross(t.closeIcon, 26));
    close->setIconSize(QSize(26, 26));
    close->setBackground(Qt::transparent);
    close->setPadding(QMargins(6, 6, 6, 6));
    close->setFixedSize(40, 40);
    connect(close, &QPushButton::clicked, this, [this] { Navigator::close(this, QVariant()); });
    top->addWidget(close);
    column->addLayout(top);

    QLabel *title = text(PaymentDialogTexts::paymentRecords, 21, t.text, this, Qt::AlignHCenter);
    title->setObjectName(kName + QStringLiteral(".title"));
    column->addWidget(title);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(color(Colors::grey).name()));
    column->addWidget(divider);

    for (int i = 0; i < records.size(); ++i) {
        const PaymentRecordObject &r = records[i];
        const QString part = kName + QStringLiteral(".record.") + QString::number(i);
        auto *entry = new QGridLayout();
        entry->setContentsMargins(8, 6, 8, 6);
        entry->setHorizontalSpacing(12);
        QLabel *name = text(r.name, 17, t.text, this);
        name->setObjectName(part + QStringLiteral(".name"));
        QLabel *amount = text(utils::shortestDecimal(r.amount), 14, withOpacity(t.text.rgba(), 0.7), this);
        amount->setObjectName(part + QStringLiteral(".amount"));
        entry->addWidget(name, 0, 0);
        entry->addWidget(amount, 1, 0);
        // A record without a date shows none rather than the epoch's first day.
        if (r.date) {
            const QString day = QDateTime::fromMSecsSinceEpoch(*r.date).toString(QStringLiteral("dd/MM/yyyy"));
            QLabel *date = text(day, 15, t.text, this, Qt::AlignRight);
            date->setObjectName(part + QStringLiteral(".date"));
            entry->addWidget(date, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
        }
        entry->setColumnStretch(0, 1);
        column->addLayout(entry);
    }
}

CardDialog *PaymentRecordsUI::build(const PaymentRecordsAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new PaymentRecordsUI(ask.records);
}
