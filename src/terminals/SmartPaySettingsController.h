#pragma once
// The SmartPay pairing page's logic: the key typed, its check, the pairing
// and the dialog that tells how it went. The page follows the answer's way
// on (the settings hub after an empty key, the table plan after a pairing).
#include "shell/ScreenController.h"

#include <QString>

namespace terminals {
class SmartConnectController;
}

class SmartPaySettingsController : public ScreenController {
    Q_OBJECT
public:
    enum class Next {
        Stay,         // the page stays as it is
        SettingsHub,  // the settings hub as the only page
        Table,        // the table plan over the page
    };

    explicit SmartPaySettingsController(QObject *parent = nullptr);

    bool isPairing() const { return m_pairing; }
    // Pairs with `key` and shows the outcome; a second tap while one pairing
    // runs does nothing.
    QCoro::Task<Next> pair(QString key);

private:
    // The page's own client: pairing needs none of a sale's state.
    terminals::SmartConnectController *m_client = nullptr;
    bool m_pairing = false;
};
