#pragma once
// Screen tests save what they show when KOVRA_SCREENSHOTS names a folder.
#include <QString>

class QWidget;

// `widget` as <KOVRA_SCREENSHOTS>/<name>.png, after pending paints; nothing without the variable.
void shoot(QWidget *widget, const QString &name);
