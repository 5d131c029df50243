#pragma once
// What the date and time pickers share: a themed card with "Cancel" and "Ok"
// under its content, shown over the context's navigator.
#include "shell/ui/DialogCard.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace PickerCard {
// The card named `objectName`; the picker's own control goes into its column
// (also handed out in `column`).
DialogCard *make(QWidget *context, const QString &objectName, QVBoxLayout **column = nullptr);
// "<objectName>.cancel" and "<objectName>.ok" at the bottom right.
void addButtons(DialogCard *card);
// Shows the card over the navigator the context lies in (a screen shown on
// its own gets a window of its own); true when "Ok" closed it and the context
// and the card still stand. The caller deletes the card.
QCoro::Task<bool> show(QPointer<QWidget> context, QPointer<CardDialog> card);
}  // namespace PickerCard
