#pragma once
// What the shared screens need of subsystems built elsewhere, and what logic
// needs of the window, each behind a small interface found in the locator
// (Get::put<ConnectionStatus>(...)). With none registered, the callers say so
// in the log and fall back.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QtGlobal>

// The event-server connection flag (the event client's "isConnected").
class ConnectionStatus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isConnected() const = 0;
Q_SIGNALS:
    void isConnectedChanged(bool connected);
};

// The alert-sound player.
class AlertSound {
public:
    virtual ~AlertSound() = default;
    // Plays the payment-success sound once.
    virtual QCoro::Task<void> successAlert() = 0;
    // Plays the error sound once (a declined or failed payment).
    virtual QCoro::Task<void> errorAlert()
    {
        qWarning("errorAlert: this alert-sound player has no error sound");
        co_return;
    }
    // Plays "audio/failed.mp3" once (a search that found no single product).
    virtual QCoro::Task<void> failed()
    {
        qWarning("failed: this alert-sound player has no failure sound");
        co_return;
    }
    // The new-order alert, repeating until it is stopped or 30 s have passed.
    virtual void playNotification() { qWarning("playNotification: this alert-sound player has no new-order alert"); }
    // The short alert: the same sound, repeating for 5 s.
    virtual void playNotificationSingle() { qWarning("playNotificationSingle: this alert-sound player has no short alert"); }
    // Stops whatever plays.
    virtual void stopNotification() {}
    // The kitchen sound, once.
    virtual void platKds() { qWarning("platKds: this alert-sound player has no kitchen sound"); }
};

// The alert sounds as the screens and controllers play them, on the
// registered player. While none is registered each sound says so once in the
// log and plays nothing.
namespace AlertSounds {
QCoro::Task<void> errorAlert();
QCoro::Task<void> failed();
void playNotification();
void playNotificationSingle();
void stopNotification();
void platKds();
}  // namespace AlertSounds

// The operating system's touch keyboard.
class TouchKeyboard {
public:
    virtual ~TouchKeyboard() = default;
    virtual void show() = 0;
    virtual void close() = 0;
};

// The window's route stack, as logic may touch it: closing what it opened.
class WindowRoutes {
public:
    virtual ~WindowRoutes() = default;
    // A dialog is on top of the window.
    virtual bool isDialogOpen() const = 0;
    // One back step, unless the route beneath the current one is "/Home".
    virtual void closeOnce() = 0;
    // Closes dialogs while one is on top, stopping at one directly over "/Home".
    virtual void closeGetDialog() = 0;
};
