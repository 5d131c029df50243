#pragma once
// What the shared screens need of subsystems built elsewhere, each behind a
// small interface found in the locator (Get::put<ConnectionStatus>(...)).
// With none registered, the screens say so in the log and fall back.
#include <QCoro/QCoroTask>
#include <QObject>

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
};

// The operating system's touch keyboard.
class TouchKeyboard {
public:
    virtual ~TouchKeyboard() = default;
    virtual void show() = 0;
};
