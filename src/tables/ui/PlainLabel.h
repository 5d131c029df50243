#pragma once
// A label for names from the store or a peer: always plain text, never markup.
#include <QColor>
#include <QLabel>

QLabel *plainLabel(const QString &text, int pixelSize, int weight, const QColor &colour, QWidget *parent);
