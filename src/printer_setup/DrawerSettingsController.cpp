#include "printer_setup/DrawerSettingsController.h"

#include "print/PrintTexts.h"
#include "shell/Pref.h"

namespace {
// What the page shows before the first "Save"; the drawer kick has its own defaults.
const QString kShownIp = QStringLiteral("192.168.1.87");
const QString kShownPort = QStringLiteral("9100");
}  // namespace

DrawerSettingsController::DrawerSettingsController(QObject *parent)
    : ScreenController(parent), m_ip(Pref::getPrefDef(PrintTexts::drawerIp, kShownIp)),
      m_port(Pref::getPrefDef(PrintTexts::drawerPort, kShownPort)),
      m_inBuilt(Pref::getPrefBool(PrintTexts::drawerType, false)), m_usb(Pref::getPrefBool(PrintTexts::drawerUsb, false))
{
}

QString DrawerSettingsController::keyOf(Switch which)
{
    switch (which) {
    case Switch::IminCash: return PrintTexts::iminCash;
    case Switch::IminCashV2: return PrintTexts::iminCashV2;
    case Switch::ViaReceiptPrinter: return PrintTexts::drawerViaReceipt;
    }
    return QString();
}

bool DrawerSettingsController::isOn(Switch which) const
{
    return Pref::getPrefBool(keyOf(which), which == Switch::ViaReceiptPrinter);
}

void DrawerSettingsController::discover()
{
    for (const DiscoveredPrinter &d : PrinterDiscovery::usb(PrinterDiscovery::current())) m_devices.append(d);
    notifyChanged();
}

void DrawerSettingsController::setInBuilt(bool on)
{
    m_inBuilt = on;
    if (on) m_usb = false;
    notifyChanged();
}

void DrawerSettingsController::setUsb(bool on)
{
    m_usb = on;
    if (on) m_inBuilt = false;
    notifyChanged();
}

void DrawerSettingsController::chooseDevice(int index)
{
    if (index < 0 || index >= m_devices.size()) return;
    m_chosen = index;
    m_ip.clear();
    notifyChanged();
}

QCoro::Task<void> DrawerSettingsController::setSwitch(Switch which, bool on)
{
    const auto alive = this->alive();
    const QString key = keyOf(which);
    co_await Pref::setPrefBool(key, on);
    if (alive) notifyChanged();
}

QCoro::Task<void> DrawerSettingsController::save()
{
    const QString ip = m_ip.trimmed();
    const QString port = m_port.trimmed();
    const bool inBuilt = m_inBuilt;
    const bool usb = m_usb;
    co_await Pref::setPref(PrintTexts::drawerIp, ip);
    co_await Pref::setPref(PrintTexts::drawerPort, port);
    co_await Pref::setPrefBool(PrintTexts::drawerType, inBuilt);
    co_await Pref::setPrefBool(PrintTexts::drawerUsb, usb);
}
