#pragma once
// "Printer Setting": the printer form, the connection section and the
// layout section side by side in landscape (the layout first, above, in
// portrait), "Save" or "Update" under both and "Test" in the title bar.
// Names: "printerSetting.<field>" for the fields ("name", "address", "hr",
// "pw", "port", "header", "footer"), ".mech", ".type", ".enable",
// ".device.<n>", ".bluetooth", ".categories", ".products", ".fontSize",
// ".copies.minus|value|plus", ".beepCount.minus|value|plus", ".logo.top",
// ".logo.bottom", ".flag.<name>", ".save", ".test".
#include "printer_setup/PrinterSetupAsks.h"
#include "printer_setup/PrinterSettingController.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/Page.h"

#include <QHash>
#include <QJsonObject>

class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class SettingsSwitch;
struct RouteOptions;

class PrinterSetting : public Page {
    Q_OBJECT
public:
    explicit PrinterSetting(const QJsonObject &arguments, QWidget *parent = nullptr);
    PrinterSettingController *controller() const { return m_controller; }
    // The font dialog on the form's values.
    void openFontDialog();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *connectionSection();
    QWidget *layoutSection();
    QWidget *stepper(const QString &element, PrinterSettingController::Step step, QWidget *parent);
    QLineEdit *field(const QString &element, PrinterSettingController::Text which, QWidget *parent);
    QWidget *labelledField(const QString &caption, QLineEdit *field, QWidget *parent);
    void render();
    void placeSections();

    PrinterSettingController *m_controller;
    QBoxLayout *m_sections = nullptr;
    QFrame *m_divider = nullptr;
    QHash<int, QLineEdit *> m_fields;
    QPlainTextEdit *m_header = nullptr;
    QPlainTextEdit *m_footer = nullptr;
    QComboBox *m_mech = nullptr;
    QComboBox *m_type = nullptr;
    SettingsSwitch *m_enable = nullptr;
    QVBoxLayout *m_devices = nullptr;
    QWidget *m_bluetooth = nullptr;
    QWidget *m_kitchen = nullptr;
    QWidget *m_products = nullptr;
    QWidget *m_logos = nullptr;
    TouchButton *m_topLogo = nullptr;
    TouchButton *m_bottomLogo = nullptr;
    TouchButton *m_save = nullptr;
    QHash<int, SettingsSwitch *> m_flags;
    QHash<int, QLabel *> m_steps;
    int m_shownDevices = -1;
};

// "Font Size Settings": a stepper a size, each step at once on the form.
// Names: "dlg.fontSize", ".<step>.minus|value|plus".
class FontSizeDialog : public DialogCard {
    Q_OBJECT
public:
    explicit FontSizeDialog(PrinterSettingController *form, QWidget *parent = nullptr);
    static QString stepName(PrinterSettingController::Step step);

private:
    void render();
    PrinterSettingController *m_form;
    QHash<int, QLabel *> m_values;
};

// The paired Bluetooth devices. Names: "dlg.bluetooth", ".device.<n>".
class BluetoothDeviceDialog : public DialogCard {
    Q_OBJECT
public:
    explicit BluetoothDeviceDialog(const BluetoothDeviceAsk &ask, QWidget *parent = nullptr);
    static QDialog *build(const BluetoothDeviceAsk &ask, RouteOptions *options);
};
