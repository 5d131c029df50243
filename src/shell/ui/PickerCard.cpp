#include "shell/ui/PickerCard.h"

#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ShellTexts.h"
#include "shell/ui/UiUtil.h"

#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QVBoxLayout>

CardDialog *PickerCard::make(QWidget *context, const QString &objectName, QVBoxLayout **column)
{
    auto *card = new CardDialog(context);
    card->setObjectName(objectName);
    card->setCardColor(UiUtil::theme().dialogBackground);
    *column = new QVBoxLayout(card);
    (*column)->setContentsMargins(20, 20, 20, 20);
    return card;
}

void PickerCard::addButtons(CardDialog *card, QVBoxLayout *column, const QString &objectName)
{
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    for (const auto &[name, label, accept] : {std::tuple{".cancel", ShellTexts::cancel, false}, std::tuple{".ok", ShellTexts::ok, true}}) {
        auto *button = new TouchButton(label, card);
        button->setObjectName(objectName + QLatin1String(name));
        UiUtil::getButtonStyle().applyTo(button);
        QObject::connect(button, &QPushButton::clicked, card, accept ? &QDialog::accept : &QDialog::reject);
        row->addWidget(button);
    }
    column->addLayout(row);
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
