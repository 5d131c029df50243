#include "kiosk/ui/KioskPage.h"

#include "kiosk/ui/KioskArt.h"

#include <QPainter>

KioskPage::KioskPage(const QString &screen, QWidget *parent) : Page(screen, parent), m_kiosk(UiUtil::kioskColors())
{
    titleBar()->hide();
    setBackVisible(false);
    // The ground is painted here, under the picture, not by the palette.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_kiosk.text);
    setPalette(p);
}

void KioskPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_kiosk.ground);
    if (!m_kiosk.dark) KioskArt::drawCover(painter, rect(), KioskArt::picture(KioskArt::background));
}
