#pragma once
// One WebSocket connection to the cluster head with its own automatic retry:
// after a lost connection or a failed first attempt it tries again at once,
// then waits 0, 1, 2, 3, 4 and from then on 5 s between failed attempts; an
// attempt that has not connected after 60 s counts as failed. The key the head
// made goes in every upgrade; a head that refuses it is retried like any other
// failure, and keyRefused() says why the link stays down.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>

class QWebSocket;

class RelaySocket : public QObject {
    Q_OBJECT
public:
    enum class State {
        Connecting,
        Connected,  // the socket's first connection
        Disconnecting,
        Disconnected,  // after a close, a lost connection or a failed first attempt
        Reconnecting,  // each automatic retry
        Reconnected,   // a connection made by a retry
    };
    Q_ENUM(State)

    static constexpr std::chrono::milliseconds kAttemptLimit{60'000};
    static constexpr std::chrono::milliseconds kBackOffStep{1'000};
    static constexpr std::chrono::milliseconds kBackOffMax{5'000};
    // Far above a real wake-up answer (a busy day is a few MB).
    static constexpr quint64 kMaxIncomingMessage = quint64(64) * 1024 * 1024;

    // Starts connecting at once. key: sent as a bearer token when not empty.
    RelaySocket(QUrl url, QString key, QObject *parent = nullptr);
    ~RelaySocket() override;

    // The wait before retry number `failures` (1 = the first failure).
    static std::chrono::milliseconds backOff(int failures);

    State state() const { return m_state; }
    bool isOpen() const;
    bool keyRefused() const { return m_keyRefused; }
    // Connection attempts made so far.
    int attempts() const { return m_attempts; }

    // False when there is no open connection.
    bool sendText(const QString &text);
    // Closes and stops the retry for good.
    void close();

Q_SIGNALS:
    void stateChanged(RelaySocket::State state);
    void textMessageReceived(const QString &message);
    void keyRefusedChanged(bool refused);

private:
    void attempt();
    void onOpened();
    void onLost();
    void onError();
    void setState(State state);
    void scheduleRetry();

    QUrl m_url;
    QString m_key;
    QWebSocket *m_socket = nullptr;
    QTimer m_attemptLimit;
    QTimer m_retry;
    State m_state = State::Connecting;
    int m_failures = 0;
    int m_attempts = 0;
    bool m_everConnected = false;
    bool m_closed = false;
    bool m_keyRefused = false;
    bool m_refusalLogged = false;
    bool m_attemptOver = true;
    bool m_lostHandled = false;
};
