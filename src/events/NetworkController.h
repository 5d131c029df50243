#pragma once
// Watches the operating system's connectivity: with no network left it shows
// the no-network dialog; when a connection is reported again it closes the
// dialog and starts a down-sync, so what happened elsewhere arrives unasked.
// No timers: it reacts only to change events.
#include "events/ConnectivitySource.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>

class DialogLink;

class NetworkController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dialogShown READ dialogShown NOTIFY dialogShownChanged)
public:
    // source: none takes the system's.
    explicit NetworkController(std::unique_ptr<ConnectivitySource> source = {});
    ~NetworkController() override;
    // Subscribes to the changes (the locator runs it at registration).
    void onInit();

    bool dialogShown() const { return m_dialogShown; }
    // One change event; each runs on its own, and one waiting for the dialog
    // does not hold up the next.
    QCoro::Task<void> updateConnectionStatus(QList<ConnectionKind> kinds);

Q_SIGNALS:
    void dialogShownChanged(bool shown);

private:
    void setDialogShown(bool shown);

    std::unique_ptr<ConnectivitySource> m_source;
    std::shared_ptr<DialogLink> m_dialog;  // the open no-network dialog
    bool m_dialogShown = false;
    bool m_started = false;
};
