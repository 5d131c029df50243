#pragma once
// Staff PINs never rest in the clear: the store keeps HMAC-SHA256 of the PIN's
// integer value (decimal digits, so leading zeros carry no meaning) under a
// random key of this install, cut to the 64-bit `pin` property. The key lives
// in its own owner-only file beside the settings, not in the store, so a copy
// of the store alone gives no PIN away.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace objectstore {
class Store;
}

class PinHasher {
public:
    static constexpr int kKeyBytes = 32;

    // "pin.key" beside the settings file.
    static QString defaultKeyPath();

    // Reads the key file, or makes a new key when it is missing or damaged and
    // writes it (0600). A key that cannot be written still serves this run.
    static PinHasher open(const QString &keyPath = defaultKeyPath());

    // Opens the hasher for the open store. When the key is new, every stored
    // PIN hash is useless: the staff box is cleared and "STAFF_TIME" reset to
    // "0", so the next staff download brings every member again. The data
    // gateway calls this once after opening the store.
    static PinHasher openForStore(objectstore::Store &store, const QString &keyPath = defaultKeyPath());

    // A hasher over a given key (tests, and the one that open() builds).
    explicit PinHasher(QByteArray key, bool keyCreated = false);

    // True when open() had to make a new key.
    bool keyCreated() const { return m_created; }
    // The stored form of a PIN.
    qint64 hash(qint64 pin) const;

private:
    QByteArray m_key;
    bool m_created = false;
};
