#include "kiosk/ui/KioskPage.h"

#include "kiosk/ui/KioskArt.h"

#include <QPainter>

KioskPage::KioskPage(const QString &screen, QWidget *parent) : Page(screen, parent)
{
    titleBar()->hide();
    setBackVisible(false);
    // The ground is painted here, under the picture, not by the palette.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KioskPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors().kioskGround);
    if (!colors().dark) KioskArt::drawCover(painter, rect(), KioskArt::picture(KioskArt::background));
}
