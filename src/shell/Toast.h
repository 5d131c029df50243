#pragma once
#include <QString>

// A message that closes itself.
class Toast {
public:
    static constexpr int kDefaultSeconds = 3;
    // Shows the standard alert dialog with `text` and no buttons; does not wait.
    // After `duration` seconds it closes, if it is still open; it never closes
    // another dialog.
    static void show(const QString &text, int duration = kDefaultSeconds);
};
