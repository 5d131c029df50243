#include "platform/ui/FullScreen.h"

#include <QScreen>
#include <QWidget>

namespace FullScreen {

void set(QWidget &window, bool on, QRect &normal)
{
    QScreen *where = window.screen();
    if (on) {
        if (window.isVisible() && window.windowState() == Qt::WindowNoState) normal = window.geometry();
        // Before showing, so a window that nothing manages is mapped at its full size.
        if (where) window.setGeometry(where->geometry());
        window.showFullScreen();
        return;
    }
    window.showNormal();
    if (!where) return;
    const QRect room = where->availableGeometry();
    QRect back = normal;
    if (!back.isValid() || !room.intersects(back)) {
        back = QRect(QPoint(), room.size() * 4 / 5);
        back.moveCenter(room.center());
    }
    window.setGeometry(back);
}

}  // namespace FullScreen
