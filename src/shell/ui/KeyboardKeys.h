#pragma once
// What the on-screen keyboards share: the rows of digits and letters, and the
// key itself, in the theme's key colours and never taking the focus, so the
// field being typed into keeps the focus and its outline.
#include <QStringList>

class QString;
class QWidget;
class TouchButton;

namespace KeyboardKeys {

// Top to bottom, as the keys stand (letters in capitals).
inline const QStringList &rows()
{
    static const QStringList r{QStringLiteral("1234567890"), QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"),
        QStringLiteral("ZXCVBNM")};
    return r;
}

inline constexpr int kTextSize = 20;

TouchButton *key(const QString &label, const QString &objectName, QWidget *parent);

}  // namespace KeyboardKeys
