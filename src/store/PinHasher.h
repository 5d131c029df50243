#pragma once
// Staff PINs never rest in the clear: the store keeps HMAC-SHA256 of the PIN's
// integer value (decimal digits, so leading zeros carry no meaning) under a
// random key of this install, cut to the 64-bit `pin` property. The key lives
// in its own owner-only file beside the settings, not in the store, so a copy
// of the store alone gives no PIN away.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class PinHasher {
public:
    static constexpr int kKeyBytes = 32;

    // Reads the key file, or makes a new key when it is missing or damaged and
    // writes it (0600). A key that cannot be written still serves this run.
    static PinHasher open(const QString &keyPath);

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
