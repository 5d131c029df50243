#pragma once
// Pieces the order-entry dialogs share: closing with an answer, the tick and
// close icons on their bars, a field that shows and edits a keypad target,
// and the size of the screen a dialog opens on.
#include "shell/DialogHost.h"

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QVariant>

class QDialog;
class QLineEdit;
class QScrollArea;
class TextInputController;
class TouchButton;
class QWidget;

namespace EntryDialogParts {
// Closes `dialog` with `answer` when it is still on its navigator.
void closeWith(QDialog *dialog, const QVariant &answer);
// A check mark in `color`.
QIcon tick(const QColor &color, int size = 32);
// A flat button showing only `icon`, named `name`.
TouchButton *iconButton(QWidget *parent, const QString &name, const QIcon &icon, const QColor &background);
// The field shows the target's text and writes what is typed into it.
void bind(QLineEdit *field, TextInputController *target);
// A borderless vertical scroller named `name` over a see-through content
// widget, which it returns (the caller lays it out).
QWidget *scroller(QWidget *parent, const QString &name, QScrollArea **area = nullptr);
}  // namespace EntryDialogParts
