#include "settings/ui/WeightDialog.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/WeightDialogState.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString tareText = QStringLiteral("Tare");
const QString recheckText = QStringLiteral("Recheck");
const QString weightTitle = QStringLiteral("Weight");
const QString okText = QStringLiteral("OK");

QLabel *text(DialogCard *dialog, const QString &id, const QString &value, int size, const QColor &ink)
{
    auto *label = new QLabel(value, dialog);
    label->setObjectName(dialog->nameOf(id));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size:%1px;color:%2;background:transparent;").arg(size).arg(ink.name()));
    return label;
}

TouchButton *textButton(DialogCard *dialog, const QString &id, const QString &label, int size)
{
    auto *b = new TouchButton(label, dialog);
    b->setObjectName(dialog->nameOf(id));
    b->setBackground(Qt::transparent);
    b->setLabelColor(theme().onColour);
    b->setFontPixelSize(size);
    return b;
}
}  // namespace

namespace WeightDialog {

CardDialog *build(const WeightAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.weight"));
    dialog->setCardColor(dialog->colors().scrim);
    dialog->setCornerRadius(4);
    dialog->setFixedWidth(300);
    auto *state = new WeightDialogState(ask.price, dialog);
    QVBoxLayout *layout = dialog->column();
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout();
    TouchButton *tare = textButton(dialog, QStringLiteral("tare"), tareText, 25);
    tare->setLongPressEnabled(true);
    QObject::connect(tare, &QPushButton::clicked, state, &WeightDialogState::tare);
    QObject::connect(tare, &TouchButton::longPressed, state, &WeightDialogState::resetScale);
    TouchButton *recheck = textButton(dialog, QStringLiteral("recheck"), recheckText, 25);
    QObject::connect(recheck, &QPushButton::clicked, state, &WeightDialogState::start);
    top->addWidget(tare);
    top->addStretch(1);
    top->addWidget(recheck);
    layout->addLayout(top);

    layout->addWidget(text(dialog, QStringLiteral("title"), weightTitle, 21, dialog->colors().onColour));
    QLabel *weight = text(dialog, QStringLiteral("value"), state->weightText(), 64, dialog->colors().onColour);
    QLabel *price = text(dialog, QStringLiteral("price"), state->priceText(), 35, dialog->colors().success);
    layout->addWidget(weight);
    layout->addWidget(price);
    QObject::connect(state, &ScreenController::changed, dialog, [state, weight, price] {
        weight->setText(state->weightText());
        price->setText(state->priceText());
    });

    TouchButton *ok = textButton(dialog, QStringLiteral("ok"), okText, 40);
    ok->setBorder(withOpacity(dialog->colors().highlight, 0.3), 1);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, state] { dialog->answer(state->ok()); });
    layout->addWidget(ok, 0, Qt::AlignRight);

    state->start();
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace WeightDialog
