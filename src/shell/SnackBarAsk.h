#pragma once
// The snack bar: a short message at the bottom of the screen.
#include "platform/DisplayText.h"

#include <QColor>

// A short message at the bottom of the screen that goes by itself after
// `durationSeconds`: the title and the text, in `textColor` when the message
// brings no colour of its own. Gives no answer.
struct SnackBarAsk {
    static constexpr const char *name = "SnackBar";
    DisplayText title{};
    DisplayText message{};
    QColor textColor{};
    int durationSeconds = 3;
    using Answer = void;
};
