#pragma once
// The drawer page without its widgets: the address and port fields and the
// two exclusive checkboxes, stored on "Save"; three switches stored at once;
// the USB printers found, of which choosing one empties the address.
#include "printer_setup/PrinterDiscovery.h"
#include "shell/ScreenController.h"

#include <QList>
#include <QString>
#include <optional>

class DrawerSettingsController : public ScreenController {
    Q_OBJECT
public:
    enum class Switch { IminCash, IminCashV2, ViaReceiptPrinter };

    explicit DrawerSettingsController(QObject *parent = nullptr);

    const QString &ip() const { return m_ip; }
    const QString &port() const { return m_port; }
    bool inBuilt() const { return m_inBuilt; }
    bool usb() const { return m_usb; }
    const QList<DiscoveredPrinter> &devices() const { return m_devices; }
    std::optional<int> chosenDevice() const { return m_chosen; }
    bool isOn(Switch which) const;

    // The USB printers of the system, once.
    void discover();
    void setIp(const QString &text) { m_ip = text; }
    void setPort(const QString &text) { m_port = text; }
    // Ticking one unticks the other.
    void setInBuilt(bool on);
    void setUsb(bool on);
    void chooseDevice(int index);
    QCoro::Task<void> setSwitch(Switch which, bool on);
    // Stores the fields (trimmed) and the checkboxes; the page then closes.
    QCoro::Task<void> save();

    static QString keyOf(Switch which);

private:
    QString m_ip;
    QString m_port;
    bool m_inBuilt = false;
    bool m_usb = false;
    QList<DiscoveredPrinter> m_devices;
    std::optional<int> m_chosen;
};
