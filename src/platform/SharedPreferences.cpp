#include "platform/SharedPreferences.h"

#include "platform/AppPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

QString SharedPreferences::filePath() { return QDir(AppPaths::appSupportDir()).filePath(QString::fromLatin1(kFileName)); }

void SharedPreferences::reload()
{
    m_values.clear();
    QFile file(filePath());
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "shared preferences not read:" << file.errorString();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        qWarning().noquote() << "shared preferences not read: not a JSON object" << error.errorString();
        return;
    }
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().isString()) m_values.insert(it.key(), it.value().toString());
}

std::optional<QString> SharedPreferences::getString(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) return std::nullopt;
    return *it;
}

void SharedPreferences::remove(const QString &key)
{
    if (m_values.remove(key) == 0) return;
    write();
}

void SharedPreferences::setString(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    write();
}

void SharedPreferences::write() const
{
    QJsonObject object;
    for (auto it = m_values.begin(); it != m_values.end(); ++it) object.insert(it.key(), it.value());
    QDir().mkpath(AppPaths::appSupportDir());
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        qWarning().noquote() << "shared preferences not written:" << file.errorString();
}
