#pragma once
// Full screen that also holds on an X display without a window manager (a
// common kiosk set-up): the window takes its screen's whole geometry itself
// before it is shown, and going back gives it its earlier place, or four
// fifths of the screen, centred, when it started full screen.
#include <QRect>

class QWidget;

namespace FullScreen {
// `normal` keeps the window's place before full screen; empty when none.
void set(QWidget &window, bool on, QRect &normal);
}  // namespace FullScreen
