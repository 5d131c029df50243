#pragma once
// The keys of a four-digit pad: a digit is appended while fewer than four are
// entered, `removeKey` takes the last one off, `checkKey` asks for the check,
// which also follows the fourth digit at once.
#include <QString>

struct PinKeyEffect {
    bool changed = false;  // the entry changed
    bool check = false;    // run the check now
};

PinKeyEffect pressPinKey(QString &entered, const QString &caption, QLatin1String removeKey, QLatin1String checkKey);
