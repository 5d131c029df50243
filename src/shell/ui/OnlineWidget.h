#pragma once
// Shows one element while the terminal is connected to the event server and
// the other while it is not, switching by itself when the connection changes.
// Without a connection flag registered (ConnectionStatus), it shows offline.
#include <QPointer>
#include <QWidget>

class ConnectionStatus;
class QStackedLayout;

class OnlineWidget : public QWidget {
    Q_OBJECT
public:
    OnlineWidget(QWidget *whenConnected, QWidget *whenDisconnected, QWidget *parent = nullptr);
    bool isShowingConnected() const;

private:
    void show(bool connected);
    QStackedLayout *m_stack;
    QPointer<ConnectionStatus> m_status;
};
