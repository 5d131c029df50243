#pragma once
// "Drawer": how the cash drawer opens. Names: "drawerSettings.ip",
// ".usbDevices", ".port", ".inBuilt", ".usb", ".iminCash", ".iminCashV2",
// ".viaReceipt", ".save".
#include "shell/ui/Page.h"

class DrawerSettingsController;
class QCheckBox;
class QComboBox;
class QLineEdit;
class SettingsSwitch;

class DrawerSettings : public Page {
    Q_OBJECT
public:
    explicit DrawerSettings(QWidget *parent = nullptr);
    DrawerSettingsController *controller() const { return m_controller; }

private:
    void render();

    DrawerSettingsController *m_controller;
    QLineEdit *m_ip = nullptr;
    QLineEdit *m_port = nullptr;
    QComboBox *m_devices = nullptr;
    QCheckBox *m_inBuilt = nullptr;
    QCheckBox *m_usb = nullptr;
    SettingsSwitch *m_switches[3] = {};
};
