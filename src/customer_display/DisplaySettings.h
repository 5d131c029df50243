#pragma once
// The display's own settings container "cus_dis" (a JSON file beside the
// till's settings, never the till's): its code, the account whose pictures it
// shows, the relay address typed last, and the deployment settings it shares
// with the till under the till's names.
#include <QString>
#include <memory>

class SettingsFile;

namespace customer_display {

namespace Keys {
inline constexpr char kCode[] = "KEY";
inline constexpr char kAccount[] = "RES_ID";
inline constexpr char kAddress[] = "ADDRESS";
inline constexpr char kRelayKey[] = "local_sync_key";
inline constexpr char kEventServer[] = "HOST_EVENT_SERVER";
inline constexpr char kNode[] = "HOST_NODE";
}  // namespace Keys

class DisplaySettings {
public:
    // The container at `path`; empty: "cus_dis.json" in the application-support folder.
    explicit DisplaySettings(const QString &path = QString());
    ~DisplaySettings();

    static QString defaultPath();
    // The one registered in the locator.
    static DisplaySettings &current();

    // The stored text; a missing value or one that is not a text reads as "".
    QString text(const char *key) const;
    // Written at once in memory; the file follows in the background.
    void setText(const char *key, const QString &value);
    void flushNow();
    SettingsFile &file() const { return *m_file; }

private:
    std::unique_ptr<SettingsFile> m_file;
};

}  // namespace customer_display
