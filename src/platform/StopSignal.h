#pragma once
// The operating system's request to stop (SIGTERM, what a service manager
// sends): handed to the event loop through a socket pair, so the program ends
// the way it ends when its window is closed instead of where it stands.
//
// One at a time per process; the default action comes back when it goes.
#include <QObject>

class QSocketNotifier;

class StopSignal : public QObject {
    Q_OBJECT
public:
    explicit StopSignal(QObject *parent = nullptr);
    ~StopSignal() override;

Q_SIGNALS:
    // On the event loop after a stop arrived (stops that come together count once).
    void requested();

private:
    void drain();
    QSocketNotifier *m_notifier = nullptr;
};
