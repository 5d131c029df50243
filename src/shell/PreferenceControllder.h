#pragma once
#include "platform/SettingsFile.h"

#include <QObject>
#include <memory>

// Holds the opened settings container for the life of the process; Pref reaches
// the container through it.
class PreferenceControllder : public QObject {
    Q_OBJECT
public:
    explicit PreferenceControllder(std::unique_ptr<SettingsFile> store);
    void onInit() {}
    SettingsFile &store() { return *m_store; }

    // The terminal's container: "settings.json" under the application-support folder.
    static QString defaultPath();

private:
    std::unique_ptr<SettingsFile> m_store;
};
