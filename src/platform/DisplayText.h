#pragma once
// A text as a caller hands it to a shared dialog: the words together with the
// caller's own style. The dialog places it unchanged; what the caller left
// unset (size 0, invalid colour) takes the place's default.
#include <QColor>
#include <QString>

struct DisplayText {
    QString text;
    int fontSize = 0;  // logical pixels
    QColor color;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignCenter;

    DisplayText() = default;
    DisplayText(QString t) : text(std::move(t)) {}              // NOLINT: plain texts convert
    DisplayText(const char *t) : text(QString::fromUtf8(t)) {}  // NOLINT
    DisplayText(QString t, int size, QColor c = QColor(), bool isBold = false)
        : text(std::move(t)), fontSize(size), color(std::move(c)), bold(isBold) {}
};
