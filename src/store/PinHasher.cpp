#include "store/PinHasher.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QByteArray readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray key = file.read(PinHasher::kKeyBytes + 1);
    if (key.size() != PinHasher::kKeyBytes) {
        qWarning() << "PIN key file" << path << "is damaged; a new key is made";
        return {};
    }
    if (file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser))
        QFile::setPermissions(path, kOwnerOnly);
    return key;
}

QByteArray newKey()
{
    QByteArray key(PinHasher::kKeyBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(key.data()),
        reinterpret_cast<quint32 *>(key.data() + key.size()));
    return key;
}

bool writeKey(const QString &path, const QByteArray &key)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Owner-only before the key is in it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) return false;
    if (file.write(key) != key.size()) return false;
    if (!file.commit()) return false;
    return QFile::setPermissions(path, kOwnerOnly);
}
}  // namespace

PinHasher::PinHasher(QByteArray key, bool keyCreated) : m_key(std::move(key)), m_created(keyCreated) {}

PinHasher PinHasher::open(const QString &keyPath)
{
    QByteArray key = readKey(keyPath);
    if (!key.isEmpty()) return PinHasher(std::move(key), false);
    key = newKey();
    if (!writeKey(keyPath, key))
        qWarning() << "PIN key file" << keyPath << "could not be written; staff download again at the next start";
    return PinHasher(std::move(key), true);
}

qint64 PinHasher::hash(qint64 pin) const
{
    const QByteArray mac = QMessageAuthenticationCode::hash(QByteArray::number(pin), m_key, QCryptographicHash::Sha256);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | static_cast<quint8>(mac[i]);
    return static_cast<qint64>(value);
}
