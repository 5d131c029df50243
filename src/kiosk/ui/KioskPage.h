#pragma once
// The base of every customer-facing kiosk page: a Page without its title bar,
// lying on the picture "assets/images/kiosk_background.png" in the light
// theme and on black in the dark one, in the kiosk's colours (the theme's
// kiosk roles). Pages opened by type are named "/" + their class name by the
// navigator.
//
//     class KioskHome : public KioskPage {
//         KioskHome() : KioskPage(QStringLiteral("kioskHome")) { ... }
//
// An ordering page puts its own widgets inside a BackNav (BackNav.h).
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"

class KioskPage : public Page {
    Q_OBJECT
public:
    explicit KioskPage(const QString &screen, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
