#pragma once
// What the cart's order-entry dialogs share: the card, answering from a
// button, the close and done icons of their top bars, and their fields.
#include <QColor>
#include <QIcon>
#include <QString>
#include <QVariant>

class CardDialog;
class QDialog;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class TouchButton;

namespace CartDialogParts {
// A card with rounded corners and a grey border, named `name`, with a column layout.
CardDialog *card(const QString &name, const QColor &background);
QVBoxLayout *column(QDialog *dialog);
// Closes `dialog` with `value` if it is still on its navigator.
void answer(QDialog *dialog, const QVariant &value);
// A button named "<dialog>.<id>" that closes the dialog with `value`.
TouchButton *answerButton(QDialog *dialog, const QString &id, const QString &label, const QVariant &value);
// An icon-only button named "<dialog>.<id>" on `ground`.
TouchButton *iconButton(QDialog *dialog, const QString &id, const QIcon &icon, const QColor &ground, int iconSize);
QIcon checkIcon(const QColor &color, int size);
QIcon timerIcon(const QColor &color, int size);
// An outlined text field named "<dialog>.<id>" with `label` as its hint.
QLineEdit *field(QDialog *dialog, const QString &id, const QString &label, bool numeric);
// The field (or the `wrapper` that holds it) under a small caption of its
// label, which stays readable once the field is filled.
QWidget *labelled(QLineEdit *field, QWidget *wrapper = nullptr);
}  // namespace CartDialogParts
