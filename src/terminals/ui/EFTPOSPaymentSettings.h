#pragma once
// The settings page "EFTPOS / PAYMENT": the card provider, its connection
// details, the Verifone-type terminal's log-on and receipt switch, and the
// payment screens' switches. It renders EFTPOSPaymentSettingsController and
// saves through it when it leaves, however it leaves. Names: "eftposSettings",
// ".search", ".row.<n>" (".control", ".number", ".info"), ".row.1.settings",
// ".address", ".port", ".logOn", ".verifone.<n>", ".station", ".deviceId",
// ".key", ".user", ".verifonePanel", ".windcavePanel".
#include "shell/ui/Page.h"
#include "terminals/EFTPOSPaymentSettingsController.h"

#include <QList>
#include <utility>

class QComboBox;
class QLineEdit;
class SearchWrapper;
class SettingsSwitch;

class EFTPOSPaymentSettings : public Page {
    Q_OBJECT
public:
    explicit EFTPOSPaymentSettings(QWidget *parent = nullptr);
    ~EFTPOSPaymentSettings() override;

    EFTPOSPaymentSettingsController *controller() const { return m_controller; }

private:
    QWidget *typeRow();
    QWidget *panelRow();
    QWidget *switchRow(const EFTPOSPaymentSettingsController::Switch &s, const QString &rowName);
    QLineEdit *fieldEdit(int field, const QString &hint, const QString &element, QWidget *parent);
    void render();

    EFTPOSPaymentSettingsController *m_controller;
    QLineEdit *m_search = nullptr;
    QComboBox *m_type = nullptr;
    QWidget *m_verifone = nullptr;
    QWidget *m_windcave = nullptr;
    QList<SearchWrapper *> m_rows;
    QList<QLineEdit *> m_fields;
    QList<std::pair<SettingsSwitch *, EFTPOSPaymentSettingsController::Switch>> m_switches;
};
