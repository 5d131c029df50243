#pragma once
// The EFTPOS settings page without its widgets: which card provider the
// terminal uses, the provider's connection details, the Verifone-type
// terminal's log-on and receipt switch, and the payment screens' switches.
//
// Two types are kept apart: the chosen one, which the drop-down shows, and the
// panel one, which decides the detail panel and what leaving saves. Leaving
// writes only what the page loaded from the settings or the user changed, so
// a visit that changes nothing loses no stored credentials.
#include "state/SettingsPageController.h"

#include <QList>
#include <QString>
#include <array>

class EFTPOSPaymentSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    struct ProviderType {
        QString type;   // stored in PAYMENT_TYPE
        QString label;  // shown in the drop-down
    };
    // In the drop-down's order.
    static const QList<ProviderType> &types();

    struct Switch {
        int row = 0;
        QString title;
        QString key;  // a boolean setting, default false
        QString asked;  // the name the confirmation uses
    };
    // Rows 3 to 13, under the panel.
    static const QList<Switch> &switches();
    // The Verifone panel's own two.
    static const QList<Switch> &verifoneSwitches();
    static inline const QString receiptViaPinPad = QStringLiteral("ReceiptViaPinPad");

    enum class Panel { None, Verifone, Windcave };
    enum class Field { Address, Port, Station, DeviceId, Key, User };
    static constexpr int kFields = 6;

    explicit EFTPOSPaymentSettingsController(QObject *parent = nullptr);

    const QString &chosenType() const { return m_chosen; }
    // The drop-down's text for the chosen type; empty for a type it does not list.
    QString chosenLabel() const;
    const QString &panelType() const { return m_panel; }
    Panel panel() const;

    QString field(Field f) const { return m_fields[index(f)].text; }
    // What the user typed.
    void setField(Field f, const QString &text);

    bool isOn(const Switch &s) const;
    // Asks "Are you sure to change <name> ?"; only a yes stores the new
    // position. "Receipt Via Pinpad" first tells the terminal. True when stored.
    QCoro::Task<bool> toggle(QString key, bool position);
    // Stores the type at once and loads the values again for it.
    QCoro::Task<void> choose(QString type);
    // Starts the terminal's log-on on the stored address, without waiting.
    void logOn();
    // The page the settings button opens.
    QString settingsRoute() const;

    // The page is left: saves what it holds for the panel type.
    void leave();

private:
    struct Value {
        QString text;
        bool touched = false;  // loaded from a stored value, or typed
    };
    static int index(Field f) { return static_cast<int>(f); }
    static bool isVerifoneField(int i) { return i <= index(Field::Port); }
    void load();
    void loadField(int i);

    QString m_chosen;
    QString m_panel;
    bool m_typeKnown = false;  // stored when the page opened, or chosen on it
    std::array<Value, kFields> m_fields;
    bool m_left = false;
};
