#pragma once
// Pieces shared by the unsynced-data screens.
#include <QString>

class QLabel;
class QWidget;
class TouchButton;

namespace UnSyncWidgets {
// The title bar: the theme's bar colour, the title (may be empty) on the left.
QWidget *titleBar(const QString &title, const QString &objectName, QWidget *parent);
// A label in the theme's text colour.
QLabel *label(const QString &text, int size, const QString &objectName, QWidget *parent);
// The standard grey button.
TouchButton *button(const QString &text, const QString &objectName, QWidget *parent);
}  // namespace UnSyncWidgets
