#pragma once
// The platform's own small key store beside the settings: what the system
// leaves for the terminal outside the app (the order of a tapped order
// notification). A JSON object of texts in the app-support folder, read
// afresh on reload().
#include <QMap>
#include <QString>
#include <optional>

class SharedPreferences {
public:
    static constexpr const char *kFileName = "shared_preferences.json";
    static QString filePath();

    // Reads the file again; a missing or unreadable file holds nothing.
    void reload();
    std::optional<QString> getString(const QString &key) const;
    // Also from the file, at once.
    void remove(const QString &key);
    // For whoever writes the key: stores it in the file at once.
    void setString(const QString &key, const QString &value);

private:
    void write() const;
    QMap<QString, QString> m_values;
};
