#pragma once
// What the date and time pickers share: a themed card with "Cancel" and "Ok"
// under its content, shown over the context's navigator.
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class CardDialog;
class QVBoxLayout;
class QWidget;

namespace PickerCard {
// The card named `objectName`; the picker's own control goes into `column`.
CardDialog *make(QWidget *context, const QString &objectName, QVBoxLayout **column);
// "<objectName>.cancel" and "<objectName>.ok" at the bottom right.
void addButtons(CardDialog *card, QVBoxLayout *column, const QString &objectName);
// Shows the card over the navigator the context lies in (a screen shown on
// its own gets a window of its own); true when "Ok" closed it and the context
// and the card still stand. The caller deletes the card.
QCoro::Task<bool> show(QPointer<QWidget> context, QPointer<CardDialog> card);
}  // namespace PickerCard
