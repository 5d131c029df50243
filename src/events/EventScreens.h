#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include "shell/DialogLink.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

// The screens the event channels and the connectivity watch open; the widget
// side registers the real ones at start-up. Without them nothing opens.
class EventScreens {
public:
    virtual ~EventScreens() = default;
    // The top-level navigator exists.
    virtual bool isMounted() = 0;
    // "Alert", the message and one button, "Cancel"; completes when the dialog
    // has closed: true when "Cancel" was pressed. link->close() closes it.
    virtual QCoro::Task<bool> commandPrompt(QString message, std::shared_ptr<DialogLink> link) = 0;
    // The no-network dialog, dismissible; completes when it has closed.
    virtual QCoro::Task<void> noNetworkDialog(std::shared_ptr<DialogLink> link) = 0;
    // Replaces the whole navigation stack with "/login".
    virtual void openLogin() = 0;

    static EventScreens &current();
};
