#pragma once
// The add-on features page without its widgets: the switches of optional
// equipment and modules, the customer display's code, and the A0 scale's
// start when it is switched on.
#include "settings/SettingsRow.h"

class AddOnnFeaturesController : public SettingsRowsController {
    Q_OBJECT
public:
    explicit AddOnnFeaturesController(QObject *parent = nullptr);
    static const QList<SettingsRow> &addOnRows();

    static constexpr int kCustomerDisplay = 7;
    static constexpr int kA0Scale = 10;
    static inline const QString picturesRoute = QStringLiteral("/ImageUploadingScreen");

    QCoro::Task<bool> toggle(int number, bool position) override;

    // "Customer Display": no question asked.
    bool customerDisplay() const;
    QCoro::Task<void> setCustomerDisplay(bool on);
    // The display's code, digits only or nothing; true when it was stored.
    QString displayCode() const;
    QString displayCodeMessage() const { return m_codeMessage; }
    QCoro::Task<bool> setDisplayCode(QString code);
    // The code the pictures page opens for; none (and "Invalid customer id"
    // shown) while it is empty.
    std::optional<QString> picturesFor();
    // Tells the display to fetch its pictures again.
    void refreshDisplay();

private:
    QString m_codeMessage;
};
