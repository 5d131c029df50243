#pragma once
// Small drawing helpers the payment screen's panes share.
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace paymentui {
// Plain text at a pixel size in a colour; `medium` for the big amounts.
QLabel *text(const QString &value, int pixelSize, const QColor &colour, QWidget *parent, bool medium = false);
// The theme's text colour, dimmed for headings.
QColor dimmed(const QColor &text);
}  // namespace paymentui
