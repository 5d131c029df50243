#pragma once
// The label a shared dialog makes of a DisplayText.
#include "platform/DisplayText.h"

class QLabel;
class QWidget;

// A word-wrapping label for `text`; colour in WindowText of its palette.
QLabel *createLabel(const DisplayText &text, int defaultSize, const QColor &defaultColor, QWidget *parent = nullptr);
