#pragma once
// A member's entry of the key its cluster head asks for: where the relay is
// (the stored endpoint, shown only), the key typed by staff, stored in its
// normal form, and whether the head refused the key this terminal presents.
// Saving a key reconnects at once, so staff see the outcome on the spot.
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class GlobalStateController;

namespace LocalSyncKeyTexts {
inline const QString title = QStringLiteral("Local Sync Key");
inline const QString save = QStringLiteral("Save");
inline const QString notAKey = QStringLiteral("This is not a Local Sync Key");
inline const QString refused = QStringLiteral("The cluster head refused this key");
}  // namespace LocalSyncKeyTexts

class LocalSyncKeyModel : public ScreenController {
    Q_OBJECT
public:
    // Follows the given central state's relay link, else the locator's.
    explicit LocalSyncKeyModel(GlobalStateController *state = nullptr, QObject *parent = nullptr);

    // The stored "local_sync_endpoint", as it is.
    QString endpoint() const;
    // "This is not a Local Sync Key" after a save of no key, else "The cluster
    // head refused this key" while the head refuses it, else "".
    QString message() const;
    bool keyRefused() const;

    // Stores the key's normal form and reopens the relay link; a text that is
    // no key stores nothing. True when stored.
    QCoro::Task<bool> save(QString text);

    static inline const QString kKeyKey = QStringLiteral("local_sync_key");
    static inline const QString kEndpointKey = QStringLiteral("local_sync_endpoint");

private:
    void follow(GlobalStateController *state);

    QPointer<GlobalStateController> m_state;
    bool m_notAKey = false;
};
