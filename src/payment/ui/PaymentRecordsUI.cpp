#include "payment/ui/PaymentRecordsUI.h"

#include "payment/PaymentDialogTexts.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "store/ShortestDecimal.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 460;
const QString kRecordsName = QStringLiteral("dlg.paymentRecords");

DisplayText recordText(const QString &value, int pixels, const QColor &ink, Qt::Alignment align = Qt::AlignLeft)
{
    DisplayText shown(value, pixels, ink);
    shown.alignment = align | Qt::AlignVCenter;
    return shown;
}
}  // namespace

PaymentRecordsUI::PaymentRecordsUI(const QList<PaymentRecordObject> &records, QWidget *parent)
    : DialogCard(kRecordsName, parent)
{
    const ThemeColors &t = colors();
    setCornerRadius(12);
    setEdged();
    setFixedWidth(kWidth);
    column()->setContentsMargins(16, 8, 16, 16);
    column()->setSpacing(6);
    widthStrut(kWidth);

    auto *top = new QHBoxLayout();
    top->addStretch(1);
    TouchButton *close = closeIcon(t.closeIcon, 26);
    close->setPadding(QMargins(6, 6, 6, 6));
    close->setFixedSize(40, 40);
    top->addWidget(close);
    column()->addLayout(top);

    column()->addWidget(
        text(QStringLiteral("title"), recordText(PaymentDialogTexts::paymentRecords, 21, t.text, Qt::AlignHCenter), 21));
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(t.edge.name()));
    column()->addWidget(divider);

    for (int i = 0; i < records.size(); ++i) {
        const PaymentRecordObject &r = records[i];
        const QString part = QStringLiteral("record.") + QString::number(i);
        auto *entry = new QGridLayout();
        entry->setContentsMargins(8, 6, 8, 6);
        entry->setHorizontalSpacing(12);
        QLabel *name = text(part + QStringLiteral(".name"), recordText(r.name, 17, t.text), 17);
        QLabel *amount = text(part + QStringLiteral(".amount"),
            recordText(utils::shortestDecimal(r.amount), 14, withOpacity(t.text.rgba(), 0.7)), 14);
        entry->addWidget(name, 0, 0);
        entry->addWidget(amount, 1, 0);
        // A record without a date shows none rather than the epoch's first day.
        if (r.date) {
            const QString day = QDateTime::fromMSecsSinceEpoch(*r.date).toString(QStringLiteral("dd/MM/yyyy"));
            QLabel *date = text(part + QStringLiteral(".date"), recordText(day, 15, t.text, Qt::AlignRight), 15);
            entry->addWidget(date, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
        }
        entry->setColumnStretch(0, 1);
        column()->addLayout(entry);
    }
}

CardDialog *PaymentRecordsUI::build(const PaymentRecordsAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new PaymentRecordsUI(ask.records);
}
