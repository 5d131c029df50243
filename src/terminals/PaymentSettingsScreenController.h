#pragma once
// The payment terminal page without its widgets: the provider's connection
// settings as they were when the page opened, the terminal's settlement, and
// "Save", which stores them back trimmed. Only settings that were stored are
// written back: the page has no fields to type them, so an unset key stays
// unset and an unset provider is not turned into "".
#include "state/SettingsPageController.h"

#include <QList>
#include <QString>

class PaymentSettingsScreenController : public SettingsPageController {
    Q_OBJECT
public:
    explicit PaymentSettingsScreenController(QObject *parent = nullptr);

    // Fills the state from the settings.
    void loadValues();
    // PAYMENT_TYPE as stored; "" when it is not.
    const QString &provider() const { return m_provider; }
    // A loaded setting's text; "" for one the page does not hold.
    QString value(const QString &key) const;

    // Starts the terminal's settlement through the driver service, without waiting.
    void settlement();
    // Stores what the page holds; the page closes itself after.
    void save();

private:
    struct Value {
        QString key;
        QString text;
        bool stored = false;
        bool saved = false;  // MERCHAT_ID is shown, never written
    };
    QString m_provider;
    bool m_providerStored = false;
    QList<Value> m_values;
};
