#include "shell/ui/PickerCard.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ShellTexts.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QCoro/QCoroSignal>
#include <QHBoxLayout>

DialogCard *PickerCard::make(QWidget *context, const QString &objectName, QVBoxLayout **column)
{
    auto *card = new DialogCard(objectName, context);
    card->setCornerRadius(4);
    card->setPadding(20, -1);
    if (column) *column = card->column();
    return card;
}

void PickerCard::addButtons(DialogCard *card)
{
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    for (const auto &[id, label, accept] : {std::tuple{"cancel", ShellTexts::cancel, false}, std::tuple{"ok", ShellTexts::ok, true}}) {
        TouchButton *button = card->button(QLatin1String(id), label);
        UiUtil::getButtonStyle().applyTo(button);
        QObject::connect(button, &QPushButton::clicked, card, accept ? &QDialog::accept : &QDialog::reject);
        row->addWidget(button);
    }
    card->column()->addLayout(row);
}

QCoro::Task<bool> PickerCard::show(QPointer<QWidget> context, QPointer<CardDialog> card)
{
    Navigator *nav = nullptr;
    for (QWidget *w = context; w && !nav; w = w->parentWidget()) nav = qobject_cast<Navigator *>(w);
    if (nav) {
        co_await nav->showDialog(card);
    } else {
        card->open();
        co_await qCoro(card.data(), &QDialog::finished);
    }
    co_return context &&card && card->result() == QDialog::Accepted;
}
