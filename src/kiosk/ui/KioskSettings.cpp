#include "kiosk/ui/KioskSettings.h"

#include "kiosk/KioskSettingsController.h"
#include "kiosk/KioskTexts.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/SearchWrapper.h"

#include <QHBoxLayout>

KioskSettings::KioskSettings(QWidget *parent)
    : KioskRowsPage(QStringLiteral("kioskSettings"), KioskTexts::kioskSettingsTitle, new KioskSettingsController(), parent)
{
    build();
}

QWidget *KioskSettings::special(const KioskSettingRow &row, QWidget *line)
{
    if (row.control != KioskSettingRow::Control::SelfKiosk) return nullptr;
    auto *box = new QWidget(line);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    const QString base = QStringLiteral("row.%1").arg(row.number);
    auto *toggle = new SettingsSwitch(box);
    toggle->setObjectName(nameOf(base + QStringLiteral(".switch")));
    KioskRowsController *c = controller();
    const int number = row.number;
    connect(toggle, &QAbstractButton::clicked, c, [c, toggle, number] { c->spawn(c->toggle(number, !toggle->isOn()), QStringLiteral("toggle")); });
    TouchButton *landing = button(KioskTexts::openLanding, base + QStringLiteral(".selfKiosk"), box);
    TouchButton *settings = button(KioskTexts::openSettings, base + QStringLiteral(".settings"), box);
    // The settings close first: a customer at the landing must find no way back into them.
    connect(landing, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            ::spawn(nav->removeAllAndPushNamed(KioskTexts::landingRoute), QStringLiteral("KioskSettings.landing"));
    });
    const QString route = row.route;
    connect(settings, &QPushButton::clicked, this, [this, route] { open(route); });
    h->addWidget(toggle);
    h->addWidget(landing);
    h->addWidget(settings);
    return box;
}

void KioskSettings::renderSpecial(const KioskSettingRow &row, SearchWrapper *wrapper)
{
    // The landing is a screen of its own: no button while this terminal lacks it.
    if (row.control != KioskSettingRow::Control::SelfKiosk) return;
    auto *landing = wrapper->findChild<QWidget *>(wrapper->objectName() + QStringLiteral(".selfKiosk"));
    Navigator *nav = Navigator::of(this);
    if (landing) landing->setVisible(nav && nav->hasRoute(KioskTexts::landingRoute));
}
